#include "ui/LinkStop.h"

#include "ui/PaintedLayer.h"

#include <QKeyEvent>

LinkStop::LinkStop(PaintedLayer& layer, const PaintedControl& link) : QWidget(&layer), layer_(layer), link_(link) {
  setObjectName(QString::fromUtf8(link.definition->name.data(), static_cast<qsizetype>(link.definition->name.size())));
  setFocusPolicy(Qt::TabFocus);
  // The layer takes the clicks and draws the link; this widget only holds
  // the focus.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
}

// The layer draws the focus mark while the link has the focus.
void LinkStop::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  layer_.updateDesignRect(link_.rect);
}

void LinkStop::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  layer_.updateDesignRect(link_.rect);
}

void LinkStop::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool follows = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  if (follows && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->accept();
    layer_.activate(link_);
    return;
  }
  QWidget::keyPressEvent(event);
}
