#pragma once
// Where a screen's designed client area lies in the client area it really
// has. The design is scaled by one factor for both directions, as large as
// fits, centred across and aligned to the top; the bands left over show the
// screen's back colour. The factor never goes below 1: on an area smaller
// than the design, controls keep their designed places and what lies beyond
// the edges is cut off.

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>

class ClientAreaPlacement {
 public:
  // The design as it is: scale 1 at the top-left.
  ClientAreaPlacement() = default;
  ClientAreaPlacement(double scale, QPointF offset) : scale_(scale), offset_(offset) {}

  // The placement that fills `area` with `design` by the rule above.
  static ClientAreaPlacement fitting(QSize area, QSize design);

  double scale() const { return scale_; }
  QPointF offset() const { return offset_; }

  // From design pixels to client-area pixels.
  QTransform transform() const;
  QPointF toClient(QPointF design) const;
  QPointF toDesign(QPointF client) const;

  // A design rectangle's edges, each rounded to the nearest client pixel:
  // where a widget that stands for the control goes.
  QRect toClientRounded(const QRect& design) const;
  // The whole client pixels that a design rectangle touches.
  QRect toClientCovering(const QRectF& design) const;

  friend bool operator==(const ClientAreaPlacement&, const ClientAreaPlacement&) = default;

 private:
  double scale_ = 1;
  QPointF offset_;
};
