#pragma once
// Paints a screen's client area from the screen model onto any painter: an
// image for review, a page on paper. The same painting code as the windows,
// without grabbing pixels, so text stays text and metafiles stay vectors.

#include "ui/ClientAreaPlacement.h"

#include <QImage>
#include <QSize>

class QPainter;
class ScreenWindow;

// The client area of `window` maximised on the design desktop (less its menu
// bar, where it has one): the area the screen was designed for.
QSize maximisedClientSize(const ScreenWindow& window);

// A printed page: the designed client area, whatever the window's size.
QSize pageSize(const ScreenWindow& window);

// Paints the page at pageSize() with its top-left at the painter's origin:
// background, painted controls, and every visible windowed control.
void paintClientArea(QPainter& painter, const ScreenWindow& window);

// The page as an image, at scale 1.
QImage renderClientArea(const ScreenWindow& window);

// The client area as a window of client size `size` shows it, bands and
// all, on a display of `devicePixelRatio`.
QImage renderClientArea(const ScreenWindow& window, QSize size, qreal devicePixelRatio = 1);

// The designed area alone, at `scale`.
QImage renderClientAreaAtScale(const ScreenWindow& window, double scale);
