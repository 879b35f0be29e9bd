#pragma once
// A bitmap picture: one picture pixel per screen pixel, covering its whole
// rectangle. Drawn larger (a screen scaled to fill a big display), it is
// scaled smoothly once to the device's pixels and kept at that size, so that
// repainting a screen does not scale it again.

#include "media/Picture.h"

#include <QImage>

class BitmapPicture final : public Picture {
 public:
  explicit BitmapPicture(QImage image) : image_(std::move(image)) {}

  // 15 twips per pixel.
  QSize naturalSizeTwips() const override;
  void draw(QPainter& painter, QPoint topLeft) const override;

  const QImage& image() const { return image_; }

 private:
  // Draws the copy scaled to `devicePixels`, with the painter working in
  // device pixels for that moment.
  void drawScaled(QPainter& painter, const QRect& devicePixels) const;

  QImage image_;
  mutable QImage scaled_;  // the last size drawn at, other than 1:1
};
