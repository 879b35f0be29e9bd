#include "media/emf/EmfPicture.h"

#include "base/Twips.h"
#include "media/emf/EmfPlayer.h"

EmfPicture::EmfPicture(emf::EmfDocument document)
    : document_(std::move(document)), naturalSize_(emf::naturalSizeTwips(document_.header)) {}

QSize EmfPicture::naturalSizeTwips() const { return naturalSize_; }

void EmfPicture::draw(QPainter& painter, QPoint topLeft) const {
  const QSizeF pixels(double(naturalSize_.width()) / kTwipsPerPixel, double(naturalSize_.height()) / kTwipsPerPixel);
  drawInto(painter, QRectF(topLeft, pixels));
}

void EmfPicture::drawInto(QPainter& painter, const QRectF& target) const {
  emf::EmfPlayer::play(document_, painter, target);
}
