#include "ui/ClientAreaPlacement.h"

#include <algorithm>
#include <cmath>

ClientAreaPlacement ClientAreaPlacement::fitting(QSize area, QSize design) {
  if (design.isEmpty()) return {};
  const double across = static_cast<double>(area.width()) / design.width();
  const double down = static_cast<double>(area.height()) / design.height();
  const double scale = std::max(1.0, std::min(across, down));
  // A whole-pixel offset keeps the design's pixel grid on the screen's.
  const double left = std::max(0.0, std::round((area.width() - design.width() * scale) / 2));
  return {scale, QPointF(left, 0)};
}

QTransform ClientAreaPlacement::transform() const { return QTransform(scale_, 0, 0, scale_, offset_.x(), offset_.y()); }

QPointF ClientAreaPlacement::toClient(QPointF design) const { return design * scale_ + offset_; }

QPointF ClientAreaPlacement::toDesign(QPointF client) const { return (client - offset_) / scale_; }

QRect ClientAreaPlacement::toClientRounded(const QRect& design) const {
  const QPointF topLeft = toClient(QPointF(design.x(), design.y()));
  const QPointF bottomRight = toClient(QPointF(design.x() + design.width(), design.y() + design.height()));
  const QPoint from(static_cast<int>(std::lround(topLeft.x())), static_cast<int>(std::lround(topLeft.y())));
  const QPoint to(static_cast<int>(std::lround(bottomRight.x())), static_cast<int>(std::lround(bottomRight.y())));
  return {from, QSize(to.x() - from.x(), to.y() - from.y())};
}

QRect ClientAreaPlacement::toClientCovering(const QRectF& design) const {
  const QPointF topLeft = toClient(design.topLeft());
  const QPointF bottomRight = toClient(design.bottomRight());
  const QPoint from(static_cast<int>(std::floor(topLeft.x())), static_cast<int>(std::floor(topLeft.y())));
  const QPoint to(static_cast<int>(std::ceil(bottomRight.x())), static_cast<int>(std::ceil(bottomRight.y())));
  return {from, QSize(to.x() - from.x(), to.y() - from.y())};
}
