#include "media/wmf/WmfPicture.h"

#include "base/Twips.h"
#include "media/wmf/WmfPlayer.h"

#include <QPainter>

WmfPicture::WmfPicture(wmf::WmfDocument document) : document_(std::move(document)) {}

void WmfPicture::draw(QPainter& painter, QPoint topLeft) const {
  const QSize twips = naturalSizeTwips();
  const QSizeF pixels(static_cast<double>(twips.width()) / kTwipsPerPixel,
                      static_cast<double>(twips.height()) / kTwipsPerPixel);
  drawInto(painter, QRectF(topLeft, pixels));
}

void WmfPicture::drawInto(QPainter& painter, const QRectF& target) const { wmf::playWmf(painter, document_, target); }
