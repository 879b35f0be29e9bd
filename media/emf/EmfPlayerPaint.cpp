// The player's paint: the selected pen and brush as Qt pens and brushes
// (GDI's dash patterns, caps, joins, hatches), the binary raster operation,
// and filling and stroking geometry given in reference-device pixels.

#include "media/emf/EmfPlayer.h"

#include "media/gdi/HatchStyle.h"
#include "media/gdi/MonoPattern.h"
#include "media/gdi/PenDashes.h"
#include "media/gdi/PlayerLimits.h"

#include <algorithm>
#include <cmath>

namespace emf {

namespace {

Qt::PenCapStyle capStyle(std::uint32_t style) {
  switch (style & gdi::PS_ENDCAP_MASK) {
    case gdi::PS_ENDCAP_SQUARE: return Qt::SquareCap;
    case gdi::PS_ENDCAP_FLAT: return Qt::FlatCap;
    default: return Qt::RoundCap;
  }
}

Qt::PenJoinStyle joinStyle(std::uint32_t style) {
  switch (style & gdi::PS_JOIN_MASK) {
    case gdi::PS_JOIN_BEVEL: return Qt::BevelJoin;
    case gdi::PS_JOIN_MITER: return Qt::MiterJoin;
    default: return Qt::RoundJoin;
  }
}

QColor ropColour(QColor colour, std::uint32_t rop2) {
  switch (rop2) {
    case gdi::R2_BLACK: return Qt::black;
    case gdi::R2_WHITE: return Qt::white;
    case gdi::R2_NOTCOPYPEN: return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
    default: return colour;
  }
}

}  // namespace

std::optional<QPen> EmfPlayer::qtPen() const {
  const LogicalPen& logical = dc_.pen;
  const std::uint32_t style = logical.style & gdi::PS_STYLE_MASK;
  if (style == gdi::PS_NULL) return std::nullopt;
  const double scale = std::sqrt(std::abs(toDevice_.determinant()));
  const double width = logical.cosmetic ? 1.0 : std::clamp(logical.width * scale, 1.0, gdi::kMaxPenWidth);
  QPen pen(ropColour(logical.color, dc_.rop2), width);
  const bool thin = width <= 1.5;
  pen.setCapStyle(thin ? Qt::SquareCap : capStyle(logical.style));
  pen.setJoinStyle(thin ? Qt::MiterJoin : joinStyle(logical.style));
  pen.setMiterLimit(dc_.miterLimit / 2);
  const bool geometric = (logical.style & gdi::PS_GEOMETRIC) != 0;
  if (!geometric && width > 1.5) return pen;  // wide CreatePen pens are always solid
  std::vector<double> dashes = gdi::standardDashes(style, geometric);
  if (style == gdi::PS_USERSTYLE) {
    for (const double entry : logical.userDashes) dashes.push_back((geometric ? entry * scale : entry) / width);
  }
  if (const QList<qreal> pattern = gdi::usableDashes(std::move(dashes)); !pattern.isEmpty())
    pen.setDashPattern(pattern);
  return pen;
}

std::optional<QBrush> EmfPlayer::qtBrush(const LogicalBrush& brush) const {
  const QColor colour = ropColour(brush.color, dc_.rop2);
  switch (brush.style) {
    case gdi::BS_NULL: return std::nullopt;
    case gdi::BS_HATCHED: return QBrush(colour, gdi::hatchBrushStyle(brush.hatch));
    case gdi::BS_PATTERN:
    case gdi::BS_DIBPATTERN:
    case gdi::BS_DIBPATTERNPT:
      if (brush.pattern.isNull()) return QBrush(colour);
      if (brush.monochrome)
        return QBrush(gdi::colouredMonoPattern(brush.pattern, dc_.textColour, dc_.backgroundColour));
      return QBrush(brush.pattern);
    default: return QBrush(colour);
  }
}

bool EmfPlayer::applyRop2() {
  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
  switch (dc_.rop2) {
    case gdi::R2_NOP: return false;
    case gdi::R2_NOT: mode = QPainter::RasterOp_NotDestination; break;
    case gdi::R2_XORPEN: mode = QPainter::RasterOp_SourceXorDestination; break;
    case gdi::R2_NOTXORPEN: mode = QPainter::RasterOp_NotSourceXorDestination; break;
    case gdi::R2_MASKPEN: mode = QPainter::RasterOp_SourceAndDestination; break;
    case gdi::R2_MERGEPEN: mode = QPainter::RasterOp_SourceOrDestination; break;
    default: break;
  }
  if (mode != QPainter::CompositionMode_SourceOver && !rasterOps_) {
    if (dc_.rop2 == gdi::R2_NOT) return false;  // inverting needs the destination
    mode = QPainter::CompositionMode_SourceOver;
  }
  painter_.setCompositionMode(mode);
  return true;
}

void EmfPlayer::paintShape(const QPainterPath& devicePath, bool fill, bool stroke) {
  if (!applyRop2()) return;
  if (fill) {
    if (const auto brush = qtBrush(dc_.brush)) fillDevicePath(devicePath, *brush);
  }
  if (stroke) strokeDevicePath(devicePath);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void EmfPlayer::fillDevicePath(const QPainterPath& devicePath, const QBrush& brush) {
  QPainterPath path = devicePath;
  path.setFillRule(dc_.polyFillMode == gdi::WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  useDeviceSpace(false);
  // Hatches show the background colour between their lines in opaque mode.
  painter_.setBackgroundMode(dc_.bkMode == gdi::OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
  painter_.setBackground(dc_.backgroundColour);
  painter_.fillPath(path, brush);
}

void EmfPlayer::strokeDevicePath(const QPainterPath& devicePath) {
  const auto pen = qtPen();
  if (!pen) return;
  useDeviceSpace(true);
  if (pen->style() == Qt::CustomDashLine && dc_.bkMode == gdi::OPAQUE) {
    QPen gaps = *pen;  // opaque mode fills the gaps of styled lines
    gaps.setStyle(Qt::SolidLine);
    gaps.setColor(dc_.backgroundColour);
    painter_.strokePath(devicePath, gaps);
  }
  painter_.strokePath(devicePath, *pen);
}

void EmfPlayer::fillDeviceRect(const QRectF& deviceRect, const QBrush& brush) {
  useDeviceSpace(false);
  painter_.fillRect(deviceRect, brush);
}

}  // namespace emf
