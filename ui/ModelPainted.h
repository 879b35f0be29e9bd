#pragma once
// A control that paints itself from the screen model onto any painter: the
// window on screen, an image for review, a page on paper. Painting a page this
// way keeps text as text and metafiles as vectors.
//
// The model works in design pixels. On screen the whole client area is drawn
// at one scale by its root, so a control's widget only stands for it (for
// clicks, the keyboard and the pointer) and its size on screen may differ from
// its designed one.

#include <QRect>

class QPainter;

class ModelPainted {
 public:
  virtual ~ModelPainted() = default;

  // Paints the control in its own design coordinates, at its designed size.
  virtual void paintModel(QPainter& painter) const = 0;

  // Where the control lies in its container, in design pixels.
  QRect designGeometry() const { return designGeometry_; }
  void setDesignGeometry(const QRect& geometry) { designGeometry_ = geometry; }

 protected:
  // The control's own rectangle in design pixels.
  QRect designRect() const { return {QPoint(0, 0), designGeometry_.size()}; }

 private:
  QRect designGeometry_;
};
