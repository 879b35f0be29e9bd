#include "app/FrontWindow.h"

#include <QApplication>
#include <QWidget>

namespace {

QWidget* frontWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // Menus and tooltips are top-level widgets too; only real windows count.
    const Qt::WindowType type = widget->windowType();
    if (widget->isVisible() && (type == Qt::Window || type == Qt::Dialog)) return widget;
  }
  return nullptr;
}

}  // namespace

void bringProgramWindowToFront() {
  QWidget* window = frontWindow();
  if (window == nullptr) return;
  window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window->raise();
  window->activateWindow();
}
