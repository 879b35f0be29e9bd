#pragma once
// A bitmap picture: one picture pixel per screen pixel, covering its whole
// rectangle. Drawn larger (a screen scaled to fill a big display), it is
// scaled smoothly once to the device's pixels and kept at that size while
// its screen is shown, so that repainting a screen does not scale it again.
// A copy for paper is made for that page and not kept: printed once, at
// 300 dots an inch, it would be ten times the picture for the program's life.

#include "media/Picture.h"

#include <QImage>

#include <cstddef>
#include <span>

class BitmapPicture final : public Picture {
 public:
  explicit BitmapPicture(QImage image) : image_(std::move(image)), size_(image_.size()) {}
  // A bitmap read from `lastingFile` only when first drawn, and let go again
  // with the drawing copies, so that a hidden screen keeps no pixels of its
  // bitmaps: for files that outlast the picture, as the program's built-in
  // items do. The file has passed the decoder's checks; `pixels` is its size.
  BitmapPicture(std::span<const std::byte> lastingFile, QSize pixels) : lastingFile_(lastingFile), size_(pixels) {}

  // 15 twips per pixel.
  QSize naturalSizeTwips() const override;
  void draw(QPainter& painter, QPoint topLeft) const override;
  void releaseDrawingCopies() const override;

  // The pixels, read first where they are read when drawn.
  const QImage& image() const;
  // The size of the copy kept for drawing on a display at another scale;
  // empty while none is kept.
  QSize keptCopySize() const { return scaled_.size(); }

 private:
  // Draws the copy scaled to `devicePixels`, with the painter working in
  // device pixels for that moment.
  void drawScaled(QPainter& painter, const QRect& devicePixels) const;

  std::span<const std::byte> lastingFile_;  // empty where the pixels are held for good
  mutable QImage image_;
  QSize size_;
  mutable QImage scaled_;  // the last size drawn at on a display, other than 1:1
};
