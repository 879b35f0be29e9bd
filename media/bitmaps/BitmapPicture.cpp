#include "media/bitmaps/BitmapPicture.h"

#include "base/Twips.h"
#include "media/UnneededPages.h"
#include "media/bitmaps/BitmapDecoder.h"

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

// A printer's document and a PDF file alike are made by the PDF engine.
bool isPaper(QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  return engine != nullptr && engine->type() == QPaintEngine::Pdf;
}

// How large the scaled copy is made: the device's pixels, except on paper.
QSize scaledCopySize(QPainter& painter, QSize devicePixels, QSize natural) {
  if (!isPaper(painter)) return devicePixels;
  const int deviceDpi = painter.device()->logicalDpiX();
  if (deviceDpi <= kPaperDotsPerInch) return devicePixels;
  const QSize onPaper = (QSizeF(devicePixels) * kPaperDotsPerInch / deviceDpi).toSize();
  return onPaper.width() < natural.width() || onPaper.height() < natural.height() ? devicePixels : onPaper;
}

}  // namespace

QSize BitmapPicture::naturalSizeTwips() const {
  return size_ * kTwipsPerPixel;
}

const QImage& BitmapPicture::image() const {
  if (image_.isNull() && !lastingFile_.empty()) {
    auto read = decodeBitmapImage(lastingFile_);
    if (read) image_ = std::move(read.value());
  }
  return image_;
}

void BitmapPicture::releaseDrawingCopies() const {
  scaled_ = QImage();
  if (lastingFile_.empty()) return;
  image_ = QImage();
  letPagesGo(lastingFile_);
}

void BitmapPicture::draw(QPainter& painter, QPoint topLeft) const {
  const QTransform device = painter.deviceTransform();
  if (!isScaledOnly(device) || !painter.testRenderHint(QPainter::SmoothPixmapTransform)) {
    painter.drawImage(topLeft, image());
    return;
  }
  const QRectF target = device.mapRect(QRectF(topLeft, QSizeF(image().size())));
  const QPoint from(roundToInt(target.left()), roundToInt(target.top()));
  const QPoint to(roundToInt(target.right()), roundToInt(target.bottom()));
  drawScaled(painter, QRect(from, QSize(to.x() - from.x(), to.y() - from.y())));
}

void BitmapPicture::drawScaled(QPainter& painter, const QRect& devicePixels) const {
  if (devicePixels.isEmpty()) return;
  const QSize copySize = scaledCopySize(painter, devicePixels.size(), image().size());
  QImage forPaper;
  if (isPaper(painter)) {
    forPaper = image().scaled(copySize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  } else if (scaled_.size() != copySize) {
    scaled_ = image().scaled(copySize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  const QImage& copy = isPaper(painter) ? forPaper : scaled_;
  // What lies between the painter's own coordinates and the device (the
  // pixel ratio, a widget's offset in its window), undone for this drawing.
  const QTransform beyondWorld = painter.worldTransform().inverted() * painter.deviceTransform();
  painter.save();
  painter.setWorldTransform(beyondWorld.inverted());
  if (copy.size() == devicePixels.size()) {
    painter.drawImage(devicePixels.topLeft(), copy);
  } else {
    painter.drawImage(devicePixels, copy);  // the printer's dots finish the scaling
  }
  painter.restore();
}
