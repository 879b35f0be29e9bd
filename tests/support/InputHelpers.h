#pragma once
// Mouse input delivered the way the window system delivers it: through the
// top-level window, which routes it to the innermost widget under the point
// and blocks it while a modal box is open. Points are in `root`'s coordinates.

#include "ui/LinkStop.h"
#include "ui/PaintedLayer.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

inline void clickAt(QWidget* root, QPoint point) {
  QWidget* window = root->window();
  if (window->windowHandle() != nullptr && window->isVisible()) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, root->mapTo(window, point));
    return;
  }
  QWidget* target = root->childAt(point);
  if (target == nullptr) target = root;
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(root, point));
}

inline void moveTo(QWidget* root, QPoint point) {
  QWidget* window = root->window();
  if (window->windowHandle() != nullptr && window->isVisible()) {
    QTest::mouseMove(window->windowHandle(), root->mapTo(window, point));
    return;
  }
  QWidget* target = root->childAt(point);
  if (target == nullptr) target = root;
  QTest::mouseMove(target, target->mapFrom(root, point));
}

// Tab on to the next windowed control, past the links that the keyboard
// reaches after a screen's last windowed control.
inline void tabToNextWindowedControl() {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  for (int links = 0; links < 100 && qobject_cast<LinkStop*>(QApplication::focusWidget()) != nullptr; ++links) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}
