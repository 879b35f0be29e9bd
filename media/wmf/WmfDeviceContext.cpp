#include "media/wmf/WmfDeviceContext.h"

#include "media/gdi/PlayerLimits.h"

#include <algorithm>
#include <cmath>

namespace wmf {

namespace {

// "Everything" for a clip that has only had holes cut into it: far beyond
// any painter coordinate a picture reaches.
constexpr int kUnbounded = 10'000'000;

// A rectangle on whole units, its edges rounded as GDI rounds them.
QRect wholeUnits(const QRectF& area) {
  const auto round = [](double v) {
    return static_cast<int>(std::clamp(std::round(v), -1.0 * kUnbounded, 1.0 * kUnbounded));
  };
  const QPoint topLeft(round(area.left()), round(area.top()));
  const QPoint bottomRight(round(area.right()), round(area.bottom()));
  return QRect(topLeft, bottomRight - QPoint(1, 1));
}

double safeScale(double size, double extent) { return extent == 0 ? 0 : size / extent; }

}  // namespace

LogicalMapping::LogicalMapping(const QRectF& target, QPointF windowOrigin, QSizeF windowExtent, bool isotropic)
    : target_(target), origin_(windowOrigin) {
  scaleX_ = safeScale(target.width(), windowExtent.width());
  scaleY_ = safeScale(target.height(), windowExtent.height());
  if (isotropic) {
    const double uniform = std::min(std::abs(scaleX_), std::abs(scaleY_));
    scaleX_ = std::copysign(uniform, scaleX_);
    scaleY_ = std::copysign(uniform, scaleY_);
  }
}

QRectF LogicalMapping::map(const Rect& rect) const {
  return QRectF(map(QPointF(rect.left, rect.top)), map(QPointF(rect.right, rect.bottom))).normalized();
}

QRectF LogicalMapping::mapXywh(const QRect& rect) const {
  const QPointF corner(rect.x(), rect.y());
  const QPointF opposite(static_cast<double>(rect.x()) + rect.width(), static_cast<double>(rect.y()) + rect.height());
  return QRectF(map(corner), map(opposite)).normalized();
}

void ClipArea::intersect(const QRectF& area) {
  const QRegion cut(wholeUnits(area));
  region = active ? region.intersected(cut) : cut;
  active = true;
}

void ClipArea::exclude(const QRectF& area) {
  if (active && region.rectCount() > gdi::kMaxClipRects) return;
  if (!active) region = QRegion(-kUnbounded, -kUnbounded, 2 * kUnbounded, 2 * kUnbounded);
  region = region.subtracted(QRegion(wholeUnits(area)));
  active = true;
}

DeviceContext::DeviceContext() { brush.logBrush.colorRef = gdi::ColorRef{255, 255, 255, 0}; }

void DeviceContextStack::save() {
  if (saved_.size() < gdi::kMaxSavedStates) saved_.push_back(current_);
}

bool DeviceContextStack::restore(int savedDc) {
  const auto depth = depthAfterRestore(static_cast<int>(saved_.size()), savedDc);
  if (!depth) return false;
  current_ = std::move(saved_[static_cast<std::size_t>(*depth)]);
  saved_.resize(static_cast<std::size_t>(*depth));
  return true;
}

}  // namespace wmf
