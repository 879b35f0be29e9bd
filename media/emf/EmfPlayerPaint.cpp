// The player's paint: the selected pen and brush as Qt pens and brushes
// (GDI's dash patterns, caps, joins, hatches), the binary raster operation,
// and filling and stroking geometry given in reference-device pixels.

#include "media/emf/EmfPlayer.h"

#include "media/gdi/MonoPattern.h"

#include <algorithm>
#include <cmath>

namespace emf {

namespace {

// Wider strokes than this (device pixels) cover any picture anyway.
constexpr double kMaxPenWidth = 1e5;

Qt::BrushStyle hatchStyle(std::uint32_t hatch) {
  switch (hatch) {
    case gdi::HS_HORIZONTAL: return Qt::HorPattern;
    case gdi::HS_VERTICAL: return Qt::VerPattern;
    case gdi::HS_FDIAGONAL: return Qt::FDiagPattern;
    case gdi::HS_BDIAGONAL: return Qt::BDiagPattern;
    case gdi::HS_CROSS: return Qt::CrossPattern;
    default: return Qt::DiagCrossPattern;
  }
}

// GDI's dash lengths in pen widths: the pixel patterns of one-pixel pens,
// and the patterns of geometric pens.
std::vector<qreal> standardDashes(std::uint32_t style, bool geometric) {
  switch (style) {
    case gdi::PS_DASH: return geometric ? std::vector<qreal>{3, 1} : std::vector<qreal>{18, 6};
    case gdi::PS_DOT: return geometric ? std::vector<qreal>{1, 1} : std::vector<qreal>{3, 3};
    case gdi::PS_DASHDOT: return geometric ? std::vector<qreal>{3, 1, 1, 1} : std::vector<qreal>{9, 6, 3, 6};
    case gdi::PS_DASHDOTDOT:
      return geometric ? std::vector<qreal>{3, 1, 1, 1, 1, 1} : std::vector<qreal>{9, 3, 3, 3, 3, 3};
    case gdi::PS_ALTERNATE: return {1, 1};
    default: return {};
  }
}

// Qt wants an even number of positive entries; an odd GDI style repeats.
QList<qreal> usableDashes(std::vector<qreal> dashes) {
  if (dashes.size() % 2 == 1) dashes.insert(dashes.end(), dashes.begin(), dashes.end());
  double total = 0;
  for (qreal& d : dashes) {
    d = std::isfinite(d) ? std::clamp(d, 0.1, 1e6) : 1.0;
    total += d;
  }
  if (total < 1) return {};
  return QList<qreal>(dashes.begin(), dashes.end());
}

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
  const double width = logical.cosmetic ? 1.0 : std::clamp(logical.width * scale, 1.0, kMaxPenWidth);
  QPen pen(ropColour(logical.color, dc_.rop2), width);
  const bool thin = width <= 1.5;
  pen.setCapStyle(thin ? Qt::SquareCap : capStyle(logical.style));
  pen.setJoinStyle(thin ? Qt::MiterJoin : joinStyle(logical.style));
  pen.setMiterLimit(dc_.miterLimit / 2);
  const bool geometric = (logical.style & gdi::PS_GEOMETRIC) != 0;
  if (!geometric && width > 1.5) return pen;  // wide CreatePen pens are always solid
  std::vector<qreal> dashes = standardDashes(style, geometric);
  if (style == gdi::PS_USERSTYLE) {
    for (const double entry : logical.userDashes) dashes.push_back((geometric ? entry * scale : entry) / width);
  }
  if (const QList<qreal> pattern = usableDashes(std::move(dashes)); !pattern.isEmpty()) pen.setDashPattern(pattern);
  return pen;
}

std::optional<QBrush> EmfPlayer::qtBrush(const LogicalBrush& brush) const {
  const QColor colour = ropColour(brush.color, dc_.rop2);
  switch (brush.style) {
    case gdi::BS_NULL: return std::nullopt;
    case gdi::BS_HATCHED: return QBrush(colour, hatchStyle(brush.hatch));
    case gdi::BS_PATTERN:
    case gdi::BS_DIBPATTERN:
    case gdi::BS_DIBPATTERNPT:
      if (brush.pattern.isNull()) return QBrush(colour);
      if (brush.monochrome) return QBrush(gdi::colouredMonoPattern(brush.pattern, dc_.textColour, dc_.backgroundColour));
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
