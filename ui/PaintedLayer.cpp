#include "ui/PaintedLayer.h"

#include "ui/EventSink.h"
#include "ui/LinkStop.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <ranges>

bool readsBefore(const QRect& first, const QRect& second) {
  return std::pair(first.top(), first.left()) < std::pair(second.top(), second.left());
}

PaintedLayer::PaintedLayer(EventSink& events, QWidget* parent) : QWidget(parent), events_(events) {
  setMouseTracking(true);
  // The client area places its controls itself, whatever the window's size.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void PaintedLayer::setFill(const QColor& colour) { fill_ = colour; }

void PaintedLayer::setBackgroundPicture(SharedPicture picture) { backgroundPicture_ = std::move(picture); }

void PaintedLayer::setLayerCursor(std::optional<QCursor> cursor) {
  layerCursor_ = std::move(cursor);
  setCursor(layerCursor_.value_or(QCursor(Qt::ArrowCursor)));
}

PaintedControl& PaintedLayer::add(PaintedControl control) { return controls_.emplace_back(std::move(control)); }

PaintedControl* PaintedLayer::find(std::string_view name) {
  for (PaintedControl& control : controls_) {
    if (control.definition->name == name) return &control;
  }
  return nullptr;
}

const PaintedControl* PaintedLayer::find(std::string_view name) const {
  return const_cast<PaintedLayer*>(this)->find(name);
}

void PaintedLayer::activate(const PaintedControl& control) {
  const ControlDef& definition = *control.definition;
  if (definition.handler) events_.deliver(definition.handler, definition.index);
}

std::vector<const PaintedControl*> PaintedLayer::links() const {
  std::vector<const PaintedControl*> links;
  for (const PaintedControl& control : controls_) {
    if (control.isLink()) links.push_back(&control);
  }
  std::ranges::stable_sort(links, readsBefore, &PaintedControl::rect);
  return links;
}

const std::vector<LinkStop*>& PaintedLayer::makeLinkStops() {
  if (linkStops_.empty()) {
    for (const PaintedControl* link : links()) linkStops_.push_back(new LinkStop(*this, *link));
  }
  return linkStops_;
}

LinkStop* PaintedLayer::linkStop(const PaintedControl& link) const {
  for (LinkStop* stop : linkStops_) {
    if (&stop->link() == &link) return stop;
  }
  return nullptr;
}

const PaintedControl* PaintedLayer::focusedLink() const {
  for (const LinkStop* stop : linkStops_) {
    if (stop->hasFocus()) return &stop->link();
  }
  return nullptr;
}

const PaintedControl* PaintedLayer::controlAt(QPoint point) const {
  for (const PaintedControl& control : controls_) {
    if (!control.visible || control.definition->kind == ControlKind::Line) continue;
    if (control.rect.contains(point)) return &control;
  }
  return nullptr;
}

QPointF PaintedLayer::toDesign(QPointF widgetPoint) const {
  const auto* parent = qobject_cast<const PaintedLayer*>(parentWidget());
  if (parent == nullptr) return widgetPoint;
  return parent->toDesign(widgetPoint + pos()) - designGeometry().topLeft();
}

QRect PaintedLayer::toWidget(const QRect& area) const {
  const auto* parent = qobject_cast<const PaintedLayer*>(parentWidget());
  if (parent == nullptr) return area;
  return parent->toWidget(area.translated(designGeometry().topLeft())).translated(-pos());
}

QRect PaintedLayer::toGlobal(const QRect& area) const {
  const auto* parent = qobject_cast<const PaintedLayer*>(parentWidget());
  if (parent == nullptr) return QRect(mapToGlobal(area.topLeft()), area.size());
  return parent->toGlobal(area.translated(designGeometry().topLeft()));
}

void PaintedLayer::updateDesignRect(const QRect& area) { update(toWidget(area)); }

void PaintedLayer::paintBackground(QPainter& painter) const {
  painter.fillRect(designRect(), fill_);
  if (backgroundPicture_) backgroundPicture_->draw(painter, QPoint(0, 0));
}

// The root of the client area draws the whole tree at its scale, this layer
// with it; the widget only stands for the layer.
void PaintedLayer::paintEvent(QPaintEvent*) {}

void PaintedLayer::paintModel(QPainter& painter) const {
  painter.save();
  paintBackground(painter);
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    const PaintedControl& control = *it;
    if (!control.visible) continue;
    switch (control.definition->kind) {
      case ControlKind::Label: drawLabel(painter, control.rect, control.look, control.caption); break;
      case ControlKind::Image:
        if (control.picture) control.picture->draw(painter, control.rect.topLeft());
        break;
      case ControlKind::Line: {
        painter.setPen(QPen(control.lineColour, 1));
        const ControlDef& line = *control.definition;
        painter.drawLine(QPoint(twipsToPixels(line.at.x), twipsToPixels(line.at.y)),
                         QPoint(twipsToPixels(line.lineEnd.x), twipsToPixels(line.lineEnd.y)));
        break;
      }
      default: break;
    }
  }
  if (const PaintedControl* link = focusedLink()) paintFocusMark(painter, *link);
  painter.restore();
}

const PaintedControl* PaintedLayer::controlAtWidgetPoint(QPointF widgetPoint) const {
  const QPointF design = toDesign(widgetPoint);
  return controlAt(QPoint(static_cast<int>(std::floor(design.x())), static_cast<int>(std::floor(design.y()))));
}

void PaintedLayer::mousePressEvent(QMouseEvent* event) {
  // The back and forward buttons are the window's, wherever they are pressed.
  if (event->button() == Qt::BackButton || event->button() == Qt::ForwardButton) {
    event->ignore();
    return;
  }
  if (event->button() == Qt::LeftButton) pressed_ = controlAtWidgetPoint(event->position());
  event->accept();  // a click never passes on to what lies beneath
}

void PaintedLayer::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const PaintedControl* released = controlAtWidgetPoint(event->position());
  const PaintedControl* pressed = std::exchange(pressed_, nullptr);
  if (released == nullptr || released != pressed) return;
  activate(*released);
}

void PaintedLayer::mouseMoveEvent(QMouseEvent* event) {
  updatePointer(event->position());
  event->accept();
}

void PaintedLayer::updatePointer(QPointF widgetPoint) {
  const PaintedControl* over = controlAtWidgetPoint(widgetPoint);
  if (over == hovered_ && over != nullptr) return;
  hovered_ = over;
  if (over != nullptr && over->cursor) {
    setCursor(*over->cursor);
  } else {
    setCursor(layerCursor_.value_or(QCursor(Qt::ArrowCursor)));
  }
}

// A dotted rectangle just inside the link, in its text colour, as a focused
// button shows one inside its face.
void PaintedLayer::paintFocusMark(QPainter& painter, const PaintedControl& link) const {
  const QColor colour = link.definition->kind == ControlKind::Label ? link.look.fore : QColor(Qt::black);
  painter.setPen(QPen(colour, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(link.rect.adjusted(0, 0, -1, -1));
}
