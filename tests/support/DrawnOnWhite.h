#pragma once
// A metafile picture drawn whole into an image of `size` on white, as the
// corpus and golden tests compare it. `Drawable` has drawInto(painter, rect).

#include <QImage>
#include <QPainter>
#include <QRectF>

template <typename Drawable>
QImage drawnOnWhite(const Drawable& picture, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  picture.drawInto(painter, QRectF(QPointF(0, 0), size));
  return image;
}
