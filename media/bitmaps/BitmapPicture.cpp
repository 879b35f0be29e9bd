#include "media/bitmaps/BitmapPicture.h"

#include "base/Twips.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace {

bool isScaledOnly(const QTransform& transform) {
  return transform.type() == QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

int roundToInt(double value) { return static_cast<int>(std::lround(value)); }

// On paper a photograph needs no more dots than this: a page printed at 1200
// dots an inch would otherwise carry its pictures at 16 times as many pixels,
// a document of many megabytes for nothing the eye sees.
constexpr int kPaperDotsPerInch = 300;

// How large the scaled copy is made: the device's pixels, except on paper
// (a printer's document and a PDF file alike are made by the PDF engine).
QSize scaledCopySize(QPainter& painter, QSize devicePixels, QSize natural) {
  const QPaintEngine* engine = painter.paintEngine();
  if (engine == nullptr || engine->type() != QPaintEngine::Pdf) return devicePixels;
  const int deviceDpi = painter.device()->logicalDpiX();
  if (deviceDpi <= kPaperDotsPerInch) return devicePixels;
  const QSize onPaper = (QSizeF(devicePixels) * kPaperDotsPerInch / deviceDpi).toSize();
  return onPaper.width() < natural.width() || onPaper.height() < natural.height() ? devicePixels : onPaper;
}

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
  const QSize copySize = scaledCopySize(painter, devicePixels.size(), image_.size());
  if (scaled_.size() != copySize) {
    scaled_ = image_.scaled(copySize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  // What lies between the painter's own coordinates and the device (the
  // pixel ratio, a widget's offset in its window), undone for this drawing.
  const QTransform beyondWorld = painter.worldTransform().inverted() * painter.deviceTransform();
  painter.save();
  painter.setWorldTransform(beyondWorld.inverted());
  if (scaled_.size() == devicePixels.size()) {
    painter.drawImage(devicePixels.topLeft(), scaled_);
  } else {
    painter.drawImage(devicePixels, scaled_);  // the printer's dots finish the scaling
  }
  painter.restore();
}
