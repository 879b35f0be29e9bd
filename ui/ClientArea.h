#pragma once
// The root of a screen's client area. It fills whatever size the window gives
// it: the designed area scaled to fit (ClientAreaPlacement), the bands beside
// it in the screen's back colour. It draws the whole tree of controls in one
// pass, at the one scale, with the same code that renders pages and review
// images, and it places every control's widget where the control is drawn so
// that clicks, the pointer and the keyboard follow the scale.
//
// Every paint draws the whole area into a surface kept while the window is
// shown, and shows the part asked for from there. Drawn in pieces, scaled
// lines and pictures would fall on slightly different pixels at the pieces'
// edges; drawn whole, the window always shows exactly what a page or a
// review image of the same size shows.

#include "ui/ClientAreaPlacement.h"
#include "ui/PaintedLayer.h"

#include <QImage>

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
  void hideEvent(QHideEvent* event) override;

 private:
  void placeControls();
  void placeChildren(QWidget& layer, QPoint designOrigin, QPoint widgetOrigin);

  ClientAreaPlacement placement_;
  QImage surface_;  // the whole area at the display's pixel ratio, while shown
  QRect found_;
  QRect reading_;
  QTimer* foundTimer_ = nullptr;
};
