#pragma once
// Points in a screen's design, found where the client area shows them at its
// present scale. Tests name places in design pixels (the designed 800 x 553
// area); a window on a large display shows each design pixel as a block of
// client pixels, offset to centre the design across.

#include "ui/ScreenWindow.h"

#include <QPoint>

#include <cmath>

// A client-area pixel inside the block that shows design pixel `design`,
// near the block's middle: hit testing and painting both take it for that
// design pixel at any scale (and it is `design` itself at scale 1).
inline QPoint onScreen(const ScreenWindow& window, QPoint design) {
  const ClientAreaPlacement& placement = window.clientArea().placement();
  const double scale = placement.scale();
  // The block runs from toClient(design) up to one scale further; half a
  // block less half a pixel in, rounded up, stays inside it for any scale >= 1.
  const QPointF start = placement.toClient(QPointF(design));
  const double inset = (scale - 1) / 2;
  return {static_cast<int>(std::ceil(start.x() + inset)), static_cast<int>(std::ceil(start.y() + inset))};
}

// A point `offset` design pixels from a control's designed top-left corner.
inline QPoint onScreen(const ScreenWindow& window, std::string_view control, QPoint offset) {
  return onScreen(window, window.controlDesignRect(control).topLeft() + offset);
}
