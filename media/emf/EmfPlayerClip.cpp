// The player's clipping and path brackets. The clip region is kept in
// reference-device pixels, as GDI keeps it, and handed to the painter on a
// save level of its own, so that RestoreDC and RGN_COPY can widen it again
// without losing the caller's clip.

#include "media/emf/EmfPlayer.h"

#include "media/gdi/PlayerLimits.h"

#include <QPainterPathStroker>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace emf {

namespace {

// Device coordinates are clamped to this far out: beyond any picture, well
// inside QRegion's integers.
constexpr int kRegionLimit = 1 << 22;

int clampedCoordinate(double value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::lround(std::clamp(value, double{-kRegionLimit}, double{kRegionLimit})));
}

QRegion everything() { return QRegion(-kRegionLimit, -kRegionLimit, 2 * kRegionLimit, 2 * kRegionLimit); }

// A device rectangle with exclusive right and bottom edges.
QRect pixelRect(int left, int top, int right, int bottom) {
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The union of rects[first, last), halving, so that the work grows with
// n log n rather than n squared.
QRegion unionOf(const std::vector<RectL>& rects, std::size_t first, std::size_t last) {
  if (last - first == 1) {
    const RectL& r = rects[first];
    return QRegion(pixelRect(clampedCoordinate(r.left), clampedCoordinate(r.top), clampedCoordinate(r.right),
                             clampedCoordinate(r.bottom))
                       .normalized());
  }
  const std::size_t middle = first + (last - first) / 2;
  return unionOf(rects, first, middle) | unionOf(rects, middle, last);
}

QRegion regionOf(const std::vector<RectL>& rects) {
  return rects.empty() ? QRegion() : unionOf(rects, 0, rects.size());
}

QRegion simplified(QRegion region) {
  return region.rectCount() > gdi::kMaxClipRects ? QRegion(region.boundingRect()) : region;
}

QPolygon clampedPolygon(const QPolygonF& polygon) {
  QPolygon result;
  result.reserve(polygon.size());
  for (const QPointF& p : polygon) result.append(QPoint(clampedCoordinate(p.x()), clampedCoordinate(p.y())));
  return result;
}

// QRegion's scan of a polygon grows with the product of its width and
// height (seconds for 30000 x 13000 pixels); wider polygons are scanned at
// a coarser grid and scaled back.
constexpr double kMaxRegionScan = 2048;

// The pixels inside `devicePath` that lie within `box`.
QRegion regionOfPath(const QPainterPath& devicePath, const QRectF& box) {
  QPainterPath area;
  area.addRect(box);
  const QPolygonF polygon = devicePath.intersected(area).toFillPolygon();
  const QRectF bounds = polygon.boundingRect();
  const double extent = std::max(bounds.width(), bounds.height());
  const double scale = extent > kMaxRegionScan ? kMaxRegionScan / extent : 1.0;
  const QRegion region(clampedPolygon(QTransform::fromScale(scale, scale).map(polygon)), Qt::OddEvenFill);
  return scale < 1.0 ? QTransform::fromScale(1 / scale, 1 / scale).map(region) : region;
}

}  // namespace

void EmfPlayer::applyClip() {
  painter_.restore();
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
  if (!dc_.clip) return;
  painter_.setTransform(deviceToTarget_ * base_);
  painter_.setClipRegion(*dc_.clip, Qt::IntersectClip);
}

void EmfPlayer::setClip(std::optional<QRegion> clip) {
  dc_.clip = clip ? std::optional<QRegion>(simplified(*clip)) : std::nullopt;
  applyClip();
}

QRegion EmfPlayer::deviceRegion(const RectL& logical) const {
  const QRectF rect = QRectF(QPointF(logical.left, logical.top), QPointF(logical.right, logical.bottom)).normalized();
  if (!axisAligned()) {
    QPainterPath turned;
    turned.addPolygon(toDevice_.map(QPolygonF(rect)));
    return regionOfPath(turned, clipBox_);
  }
  const QRectF device = toDevice_.mapRect(rect);
  return QRegion(pixelRect(clampedCoordinate(device.left()), clampedCoordinate(device.top()),
                           clampedCoordinate(device.right()), clampedCoordinate(device.bottom())));
}

void EmfPlayer::combineClip(const QRegion& region, std::uint32_t mode) {
  switch (mode) {
    case gdi::RGN_AND: setClip(dc_.clip ? *dc_.clip & region : region); break;
    case gdi::RGN_OR: setClip(dc_.clip ? std::optional<QRegion>(*dc_.clip | region) : std::nullopt); break;
    case gdi::RGN_XOR: setClip((dc_.clip ? *dc_.clip : everything()) ^ region); break;
    case gdi::RGN_DIFF: setClip((dc_.clip ? *dc_.clip : everything()) - region); break;
    case gdi::RGN_COPY: setClip(region); break;
    default: break;
  }
}

void EmfPlayer::operator()(const ClipRect& command) {
  const QRegion region = deviceRegion(command.rect);
  if (command.op == ClipRectOp::Intersect) {
    combineClip(region, gdi::RGN_AND);
  } else {
    combineClip(region, gdi::RGN_DIFF);
  }
}

void EmfPlayer::operator()(const SelectClipRegion& command) {
  if (command.rects.empty()) {
    if (command.mode == gdi::RGN_COPY) setClip(std::nullopt);
    return;
  }
  combineClip(regionOf(command.rects), command.mode);
}

void EmfPlayer::operator()(const OffsetClip& command) {
  if (!dc_.clip) return;
  const QPointF offset = toDevice(command.offset) - toDevice(QPointF(0, 0));
  setClip(dc_.clip->translated(clampedCoordinate(offset.x()), clampedCoordinate(offset.y())));
}

void EmfPlayer::operator()(const PathCommand& command) {
  switch (command.op) {
    case PathOp::Begin:
      pathOpen_ = true;
      figureClosed_ = false;
      path_ = QPainterPath();
      break;
    case PathOp::End: pathOpen_ = false; break;
    case PathOp::Abort:
      pathOpen_ = false;
      path_ = QPainterPath();
      break;
    case PathOp::CloseFigure:
      if (!pathOpen_) break;
      path_.closeSubpath();
      figureClosed_ = true;
      break;
    case PathOp::Flatten: break;  // curves are drawn as curves either way
    case PathOp::Widen:
      if (const auto pen = qtPen()) {
        QPainterPathStroker stroker(*pen);
        path_ = stroker.createStroke(path_);
      }
      break;
    case PathOp::Fill:
    case PathOp::Stroke:
    case PathOp::StrokeAndFill:
      pathOpen_ = false;
      paintShape(path_, command.op != PathOp::Stroke, command.op != PathOp::Fill);
      path_ = QPainterPath();
      break;
  }
}

void EmfPlayer::operator()(const SelectClipPath& command) {
  pathOpen_ = false;
  path_.setFillRule(dc_.polyFillMode == gdi::WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  const QRegion region = regionOfPath(path_, clipBox_);
  path_ = QPainterPath();
  combineClip(region, command.mode);
}

}  // namespace emf
