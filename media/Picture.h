#pragma once
// A decoded picture, ready to draw: a bitmap, a metafile, an icon.
//
// Screens draw every picture at its natural size with its top-left corner at
// the control's top-left corner; pixels the picture leaves unpainted show what
// lies beneath.

#include <QPoint>
#include <QSize>

#include <memory>

class QPainter;

class Picture {
 public:
  virtual ~Picture() = default;

  // Natural size in twips (15 twips per screen pixel), exactly as the picture
  // states it: a metafile's size need not be a whole number of pixels.
  virtual QSize naturalSizeTwips() const = 0;

  // Draws the picture with its top-left corner at `topLeft` (device pixels).
  virtual void draw(QPainter& painter, QPoint topLeft) const = 0;

  // The natural size rounded to whole 15-twip pixels: the size an image
  // control takes when it shows this picture.
  QSize sizeInPixels() const;

  // Lets go of what the picture keeps only to draw faster (a bitmap's copy
  // scaled to a large display); the next draw makes it again. A screen
  // calls it as it is hidden, so that hidden screens keep no such copies.
  virtual void releaseDrawingCopies() const {}
};

using SharedPicture = std::shared_ptr<const Picture>;
