#include "ui/ClientAreaRenderer.h"

#include "ui/ClientArea.h"
#include "ui/ScreenWindow.h"

#include <QPainter>

#include <cmath>

namespace {

QImage render(const ScreenWindow& window, QSize size, qreal devicePixelRatio, const ClientAreaPlacement& placement) {
  QImage image((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  window.clientArea().paintArea(painter, size, placement);
  return image;
}

}  // namespace

QSize maximisedClientSize(const ScreenWindow& window) { return window.clientArea().designSize(); }

QSize pageSize(const ScreenWindow& window) { return maximisedClientSize(window); }

void paintClientArea(QPainter& painter, const ScreenWindow& window) {
  window.clientArea().paintArea(painter, pageSize(window), ClientAreaPlacement());
}

QImage renderClientArea(const ScreenWindow& window) {
  return render(window, pageSize(window), 1, ClientAreaPlacement());
}

QImage renderClientArea(const ScreenWindow& window, QSize size, qreal devicePixelRatio) {
  return render(window, size, devicePixelRatio, ClientAreaPlacement::fitting(size, maximisedClientSize(window)));
}

QImage renderClientAreaAtScale(const ScreenWindow& window, double scale) {
  const QSize design = maximisedClientSize(window);
  const QSize size(static_cast<int>(std::ceil(design.width() * scale)),
                   static_cast<int>(std::ceil(design.height() * scale)));
  return render(window, size, 1, ClientAreaPlacement(scale, QPointF(0, 0)));
}
