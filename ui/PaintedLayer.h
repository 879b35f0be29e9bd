#pragma once
// A container's client area: its background, and the painted controls (labels,
// images, lines) that lie in it. Painted controls are not widgets: the layer
// draws them from the last listed to the first, so the first listed ends on
// top, and routes clicks and the pointer by the same order. Windowed controls
// (buttons, check box, frames, picture boxes) are child widgets and so lie
// above every painted control of the layer.
//
// A layer works in design pixels. The screen's root layer (ClientArea) draws
// the whole tree at its scale; a frame's layer only maps its widget's pixels
// to design pixels through its parent.
//
// The keyboard reaches the layer's links (painted controls with a Click
// handler) after the screen's windowed controls, each through its LinkStop:
// Tab and Shift+Tab step through them in reading order, Enter or Space
// follows the link, and the focused link shows a dotted focus mark.

#include "media/Picture.h"
#include "ui/LabelPainter.h"
#include "ui/ModelPainted.h"
#include "ui/ScreenDefinition.h"

#include <QCursor>
#include <QWidget>

#include <deque>
#include <optional>
#include <vector>

class EventSink;
class LinkStop;

struct PaintedControl {
  const ControlDef* definition = nullptr;
  QRect rect;  // pixels, in the layer
  bool visible = true;
  LabelLook look;                 // labels
  QString caption;                // labels; load steps may change it
  SharedPicture picture;          // images
  QColor lineColour;              // lines
  std::optional<QCursor> cursor;  // only where MousePointer is 99 with a MouseIcon
  QString description;            // images: what the picture shows, in Italian

  bool isLink() const { return visible && static_cast<bool>(definition->handler); }
};

// Reading order: top to bottom, then left to right.
bool readsBefore(const QRect& first, const QRect& second);

class PaintedLayer : public QWidget, public ModelPainted {
  Q_OBJECT

 public:
  PaintedLayer(EventSink& events, QWidget* parent);

  void setFill(const QColor& colour);
  void setBackgroundPicture(SharedPicture picture);
  void setLayerCursor(std::optional<QCursor> cursor);

  PaintedControl& add(PaintedControl control);
  PaintedControl* find(std::string_view name);
  const PaintedControl* find(std::string_view name) const;
  // In list order: the first lies on top.
  const std::deque<PaintedControl>& controls() const { return controls_; }

  // Runs the control's Click handler, as a click on it does.
  void activate(const PaintedControl& control);

  // The links the keyboard reaches, in reading order.
  std::vector<const PaintedControl*> links() const;
  // Gives each link its stop in the keyboard's order, once; the stops in
  // reading order.
  const std::vector<LinkStop*>& makeLinkStops();
  // The stop of a link, if it has one.
  LinkStop* linkStop(const PaintedControl& link) const;
  // The link that shows the focus mark: the one whose stop has the focus.
  const PaintedControl* focusedLink() const;

  // The topmost visible painted control under `point`, in design pixels
  // (lines take no clicks).
  const PaintedControl* controlAt(QPoint point) const;

  // From this layer's widget pixels to its design pixels, and back: the whole
  // widget pixels that a design rectangle touches.
  virtual QPointF toDesign(QPointF widgetPoint) const;
  virtual QRect toWidget(const QRect& area) const;
  // Where a design rectangle of this layer lies on the display, at the scale
  // the client area is drawn at.
  virtual QRect toGlobal(const QRect& area) const;

  // Repaints what lies under a design rectangle of this layer.
  void updateDesignRect(const QRect& area);

  // The background and the painted controls, last listed first.
  void paintModel(QPainter& painter) const override;

 protected:
  // What lies under the painted controls: the fill and background picture; a
  // frame adds its border and caption.
  virtual void paintBackground(QPainter& painter) const;

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

  QColor fill() const { return fill_; }

 private:
  const PaintedControl* controlAtWidgetPoint(QPointF widgetPoint) const;
  void updatePointer(QPointF widgetPoint);
  void paintFocusMark(QPainter& painter, const PaintedControl& link) const;

  EventSink& events_;
  QColor fill_;
  SharedPicture backgroundPicture_;
  std::optional<QCursor> layerCursor_;
  std::deque<PaintedControl> controls_;  // list order: the first lies on top; stable references
  const PaintedControl* pressed_ = nullptr;
  const PaintedControl* hovered_ = nullptr;
  std::vector<LinkStop*> linkStops_;
};
