#pragma once
// Where a reader's click reaches a given control of a shown screen: a point
// where the control shows inside the design, found by asking the window
// what lies under each candidate point, so that a control covered by another,
// or lying outside the design, is never taken for clicked when it was not.

#include "base/Twips.h"
#include "tests/support/OnScreen.h"
#include "ui/PaintedLayer.h"
#include "ui/ScreenWindow.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

// The layer whose painted controls include `control`, or null for a
// windowed control or an unknown name.
inline PaintedLayer* layerHolding(ScreenWindow& window, std::string_view control) {
  if (window.clientArea().find(control) != nullptr) return &window.clientArea();
  for (PaintedLayer* frame : window.clientArea().findChildren<PaintedLayer*>()) {
    if (frame->find(control) != nullptr) return frame;
  }
  return nullptr;
}

// The design pixel of `layer` that a client-area pixel shows, as the layer's
// own hit testing takes it.
inline QPoint layerDesignPoint(ScreenWindow& window, const PaintedLayer& layer, QPoint client) {
  const QPointF design = layer.toDesign(QPointF(layer.mapFrom(&window.clientArea(), client)));
  return {static_cast<int>(std::floor(design.x())), static_cast<int>(std::floor(design.y()))};
}

// The widget a click at `client` goes to: a windowed control, a frame's
// layer, or the client area itself.
inline QWidget* widgetUnder(ScreenWindow& window, QPoint client) {
  QWidget* under = window.clientArea().childAt(client);
  return under != nullptr ? under : &window.clientArea();
}

// Whether a click at design point `design` lands on `control` itself: on a
// windowed control, on that widget where none of its own painted controls
// lies; on a painted control, on the topmost one there; on a line (which
// takes no clicks), where nothing painted lies over it.
inline bool clickReaches(ScreenWindow& window, const ControlDef& control, QPoint design) {
  if (!QRect(QPoint(0, 0), window.clientArea().designSize()).contains(design)) return false;
  const QPoint client = onScreen(window, design);
  QWidget* under = widgetUnder(window, client);
  if (QWidget* widget = window.controlWidget(control.name)) {
    if (under != widget) return false;
    const auto* layer = qobject_cast<const PaintedLayer*>(widget);
    return layer == nullptr || layer->controlAt(layerDesignPoint(window, *layer, client)) == nullptr;
  }
  PaintedLayer* layer = layerHolding(window, control.name);
  if (layer == nullptr || under != layer) return false;
  const PaintedControl* top = layer->controlAt(layerDesignPoint(window, *layer, client));
  return control.kind == ControlKind::Line ? top == nullptr : top == layer->find(control.name);
}

// Whether a click at design point `design` on a line reaches the line's own
// layer: no windowed control lies over it there, whatever painted control
// lies beneath it takes the click.
inline bool clickReachesLayerOf(ScreenWindow& window, const ControlDef& line, QPoint design) {
  if (!QRect(QPoint(0, 0), window.clientArea().designSize()).contains(design)) return false;
  PaintedLayer* layer = layerHolding(window, line.name);
  return layer != nullptr && widgetUnder(window, onScreen(window, design)) == layer;
}

// The first point of `area` that `reaches` takes, the likeliest first: the
// middle, the corners just inside, then every pixel, so that a sliver left
// uncovered is found as well.
template <typename Reaches>
std::optional<QPoint> firstPointIn(const QRect& area, Reaches reaches) {
  if (area.isEmpty()) return std::nullopt;
  const int inX = std::min(6, area.width() / 2);
  const int inY = std::min(6, area.height() / 2);
  for (const QPoint point : {area.center(), area.topLeft() + QPoint(inX, inY), area.topRight() + QPoint(-inX, inY),
                             area.bottomLeft() + QPoint(inX, -inY), area.bottomRight() - QPoint(inX, inY)}) {
    if (reaches(point)) return point;
  }
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (reaches(QPoint(x, y))) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

// The first point of a line of the client area, from its first end to its
// second (both drawn), that `reaches` takes.
template <typename Reaches>
std::optional<QPoint> firstPointOn(const ControlDef& line, Reaches reaches) {
  const QPointF from(twipsToPixels(line.at.x), twipsToPixels(line.at.y));
  const QPointF to(twipsToPixels(line.lineEnd.x), twipsToPixels(line.lineEnd.y));
  const int steps = std::max(1, static_cast<int>(std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()))));
  for (int step = 0; step <= steps; ++step) {
    const QPoint point = (from + (to - from) * step / steps).toPoint();
    if (reaches(point)) return point;
  }
  return std::nullopt;
}

// A design point where a click reaches `control`, or none when nothing of it
// can be clicked (nor of a line in a frame: no screen has one, and its ends
// would want the frame's offset).
inline std::optional<QPoint> aimAt(ScreenWindow& window, const ControlDef& control) {
  const auto reaches = [&](QPoint point) { return clickReaches(window, control, point); };
  if (control.kind == ControlKind::Line) {
    if (layerHolding(window, control.name) != &window.clientArea()) return std::nullopt;
    // Lines lie over pictures: where none is clear, the click on the line
    // goes to the picture beneath, as it does for a reader.
    if (const auto clear = firstPointOn(control, reaches)) return clear;
    return firstPointOn(control, [&](QPoint point) { return clickReachesLayerOf(window, control, point); });
  }
  return firstPointIn(window.controlDesignRect(control.name), reaches);
}

// A design point of the screen's own background, where no control, windowed
// or painted, lies.
inline std::optional<QPoint> aimAtBackground(ScreenWindow& window) {
  ClientArea& area = window.clientArea();
  return firstPointIn(QRect(QPoint(0, 0), area.designSize()), [&](QPoint point) {
    const QPoint client = onScreen(window, point);
    return area.childAt(client) == nullptr && area.controlAt(layerDesignPoint(window, area, client)) == nullptr;
  });
}
