#include "media/bitmaps/BitmapPicture.h"

#include "base/Twips.h"

#include <QPainter>

#include <cmath>

namespace {

bool isScaledOnly(const QTransform& transform) {
  return transform.type() == QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

int roundToInt(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

QSize BitmapPicture::naturalSizeTwips() const {
  return image_.size() * kTwipsPerPixel;
}

void BitmapPicture::draw(QPainter& painter, QPoint topLeft) const {
  const QTransform device = painter.deviceTransform();
  if (!isScaledOnly(device) || !painter.testRenderHint(QPainter::SmoothPixmapTransform)) {
    painter.drawImage(topLeft, image_);
    return;
  }
  const QRectF target = device.mapRect(QRectF(topLeft, QSizeF(image_.size())));
  const QPoint from(roundToInt(target.left()), roundToInt(target.top()));
  const QPoint to(roundToInt(target.right()), roundToInt(target.bottom()));
  drawScaled(painter, QRect(from, QSize(to.x() - from.x(), to.y() - from.y())));
}

void BitmapPicture::drawScaled(QPainter& painter, const QRect& devicePixels) const {
  if (devicePixels.isEmpty()) return;
  if (scaled_.size() != devicePixels.size()) {
    scaled_ = image_.scaled(devicePixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  // What lies between the painter's own coordinates and the device (the
  // pixel ratio, a widget's offset in its window), undone for this drawing.
  const QTransform beyondWorld = painter.worldTransform().inverted() * painter.deviceTransform();
  painter.save();
  painter.setWorldTransform(beyondWorld.inverted());
  painter.drawImage(devicePixels.topLeft(), scaled_);
  painter.restore();
}
