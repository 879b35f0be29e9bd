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

// The picture at `size`. Made larger (a screen on a large display, a page),
// it is drawn bilinearly by the painter, four times faster than the image's
// own smooth scaling, which averages areas for making pictures smaller; the
// copy is made once and then drawn pixel for pixel, so that every paint of
// it, whole or in parts, gives the same pixels.
QImage scaledCopy(const QImage& image, QSize size) {
  if (size.width() < image.width() || size.height() < image.height()) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  QImage copy(size, QImage::Format_RGB32);
  QPainter painter(&copy);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QRect(QPoint(0, 0), size), image);
  return copy;
}

}  // namespace

QSize BitmapPicture::naturalSizeTwips() const { return size_ * kTwipsPerPixel; }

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
    forPaper = scaledCopy(image(), copySize);
  } else if (scaled_.size() != copySize) {
    scaled_ = scaledCopy(image(), copySize);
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
