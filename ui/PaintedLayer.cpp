#include "ui/PaintedLayer.h"

#include "ui/EventSink.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <ranges>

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

PaintedControl& PaintedLayer::add(PaintedControl control) {
  return controls_.emplace_back(std::move(control));
}

PaintedControl* PaintedLayer::find(std::string_view name) {
  for (PaintedControl& control : controls_) {
    if (control.definition->name == name) return &control;
  }
  return nullptr;
}

const PaintedControl* PaintedLayer::find(std::string_view name) const {
  return const_cast<PaintedLayer*>(this)->find(name);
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
      case ControlKind::Label:
        drawLabel(painter, control.rect, control.look, control.caption);
        break;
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
      default:
        break;
    }
  }
  painter.restore();
}

const PaintedControl* PaintedLayer::controlAtWidgetPoint(QPointF widgetPoint) const {
  const QPointF design = toDesign(widgetPoint);
  return controlAt(QPoint(static_cast<int>(std::floor(design.x())), static_cast<int>(std::floor(design.y()))));
}

void PaintedLayer::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = controlAtWidgetPoint(event->position());
  event->accept();  // a click never passes on to what lies beneath
}

void PaintedLayer::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const PaintedControl* released = controlAtWidgetPoint(event->position());
  const PaintedControl* pressed = std::exchange(pressed_, nullptr);
  if (released == nullptr || released != pressed) return;
  const ControlDef& definition = *released->definition;
  if (definition.handler) events_.deliver(definition.handler, definition.index);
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
