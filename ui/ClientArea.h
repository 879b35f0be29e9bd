#pragma once
// The root of a screen's client area. It fills whatever size the window gives
// it: the designed area scaled to fit (ClientAreaPlacement), the bands beside
// it in the screen's back colour. It draws the whole tree of controls in one
// pass, at the one scale, with the same code that renders pages and review
// images, and it places every control's widget where the control is drawn so
// that clicks, the pointer and the keyboard follow the scale.
//
// Every paint draws the whole area into a surface of its own, made for that
// paint and given back after it, and shows the part asked for from there.
// Drawn in pieces, or straight into the window at its offset there, scaled
// lines, text and pictures would fall on slightly different pixels here and
// there; drawn whole at the origin, the window always shows exactly what a
// page or a review image of the same size shows. Between paints the window
// holds no second copy of the screen.

#include "ui/ClientAreaPlacement.h"
#include "ui/PaintedLayer.h"

class QTimer;

class ClientArea final : public PaintedLayer {
  Q_OBJECT

 public:
  ClientArea(EventSink& events, QWidget* parent);

  // The area the screen was designed for, in pixels.
  void setDesignSize(QSize size);
  QSize designSize() const { return designRect().size(); }

  // Where the design lies in the widget as it is now.
  const ClientAreaPlacement& placement() const { return placement_; }

  // Paints an area of `size` pixels: the bands, then the design at
  // `placement`, every visible control in its stacking order.
  void paintArea(QPainter& painter, QSize size, const ClientAreaPlacement& placement) const;

  // A place the book's search found, marked over everything else for a few
  // seconds (design pixels); the mark is part of the area's painting, so a
  // rendered page shows it as the window does.
  void markFound(const QRect& area);
  bool hasFoundMark() const { return !found_.isNull(); }
  // The block being read aloud, marked for as long as it is read; an empty
  // rect takes the mark away. Painted the same way, so renders show it too.
  void markReading(const QRect& area);
  QRect readingMark() const { return reading_; }

  QPointF toDesign(QPointF widgetPoint) const override;
  QRect toWidget(const QRect& area) const override;
  QRect toGlobal(const QRect& area) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeControls();
  void placeChildren(QWidget& layer, QPoint designOrigin, QPoint widgetOrigin);

  ClientAreaPlacement placement_;
  QRect found_;
  QRect reading_;
  QTimer* foundTimer_ = nullptr;
};
