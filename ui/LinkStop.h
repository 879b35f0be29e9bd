#pragma once
// The keyboard's stop on one link of a layer. Painted controls are no
// widgets, so each link the keyboard reaches has this widget of no size in
// the window's focus chain: Tab and Shift+Tab run over the links in Qt's
// own order, the window gives the focus back to the same link, and the
// focus a screen reader is told of rests on the link itself, never on the
// layer around it. Enter or Space follows the link.

#include <QWidget>

class PaintedLayer;
struct PaintedControl;

class LinkStop final : public QWidget {
  Q_OBJECT

 public:
  LinkStop(PaintedLayer& layer, const PaintedControl& link);

  PaintedLayer& layer() const { return layer_; }
  const PaintedControl& link() const { return link_; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  PaintedLayer& layer_;
  const PaintedControl& link_;
};
