#include "media/bitmaps/IconPicture.h"

#include "base/Twips.h"

#include <QPainter>

QSize IconPicture::naturalSizeTwips() const { return {kSidePixels * kTwipsPerPixel, kSidePixels * kTwipsPerPixel}; }

void IconPicture::draw(QPainter& painter, QPoint topLeft) const {
  painter.drawImage(QRect(topLeft, QSize(kSidePixels, kSidePixels)), image_);
}
