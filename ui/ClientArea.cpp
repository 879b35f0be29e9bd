#include "ui/ClientArea.h"

#include "ui/TransientSurface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace {

// The control, then its visible children above it, each cut at its designed
// edges.
void paintTree(QPainter& painter, const QWidget& widget) {
  if (const auto* painted = dynamic_cast<const ModelPainted*>(&widget)) painted->paintModel(painter);
  for (const QObject* child : widget.children()) {
    const auto* control = qobject_cast<const QWidget*>(child);
    const auto* painted = dynamic_cast<const ModelPainted*>(child);
    if (control == nullptr || painted == nullptr || control->isWindow() || !control->isVisibleTo(&widget)) continue;
    const QRect place = painted->designGeometry();
    painter.save();
    painter.translate(place.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), place.size()), Qt::IntersectClip);
    paintTree(painter, *control);
    painter.restore();
  }
}

}  // namespace

ClientArea::ClientArea(EventSink& events, QWidget* parent) : PaintedLayer(events, parent) {
  // Every pixel is painted here: the bands and the design.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::setDesignSize(QSize size) {
  setDesignGeometry(QRect(QPoint(0, 0), size));
  placeControls();
}

void ClientArea::paintArea(QPainter& painter, QSize size, const ClientAreaPlacement& placement) const {
  painter.save();
  painter.fillRect(QRect(QPoint(0, 0), size), fill());
  painter.setTransform(placement.transform(), true);
  // Pictures follow the scale smoothly; metafiles replay as vectors anyway.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.setClipRect(designRect(), Qt::IntersectClip);
  paintTree(painter, *this);
  if (!reading_.isNull()) {
    // A pale blue band under a blue line, like a finger following the
    // line: another colour than the search's mark, which can show with it.
    painter.fillRect(reading_, QColor(120, 190, 255, 70));
    painter.setPen(QPen(QColor(0, 90, 200), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(reading_.adjusted(-2, -2, 1, 1));
  }
  if (!found_.isNull()) {
    // A see-through yellow over the found place, in an orange frame, as a
    // highlighter pen marks a printed page.
    painter.fillRect(found_, QColor(255, 230, 0, 90));
    painter.setPen(QPen(QColor(255, 140, 0), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(found_.adjusted(-2, -2, 1, 1));
  }
  painter.restore();
}

void ClientArea::markReading(const QRect& area) {
  if (area == reading_) return;
  reading_ = area;
  update();
}

void ClientArea::markFound(const QRect& area) {
  constexpr int kShownMs = 4000;
  if (foundTimer_ == nullptr) {
    foundTimer_ = new QTimer(this);
    foundTimer_->setSingleShot(true);
    connect(foundTimer_, &QTimer::timeout, this, [this] {
      found_ = QRect();
      update();
    });
  }
  found_ = area;
  foundTimer_->start(kShownMs);
  update();
}

void ClientArea::paintEvent(QPaintEvent* event) {
  const qreal ratio = devicePixelRatio();
  QImage whole = transientSurface((QSizeF(size()) * ratio).toSize(), ratio);
  {
    QPainter painter(&whole);
    paintArea(painter, size(), placement_);
  }
  QPainter painter(this);
  for (const QRect& part : event->region()) {
    painter.drawImage(part, whole, QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
  }
}

void ClientArea::resizeEvent(QResizeEvent* event) {
  PaintedLayer::resizeEvent(event);
  placeControls();
}

QPointF ClientArea::toDesign(QPointF widgetPoint) const { return placement_.toDesign(widgetPoint); }

QRect ClientArea::toWidget(const QRect& area) const {
  // A pixel more on each side for smoothing at the edges.
  return placement_.toClientCovering(QRectF(area)).adjusted(-1, -1, 1, 1);
}

QRect ClientArea::toGlobal(const QRect& area) const {
  const QRect onScreen = placement_.toClientRounded(area);
  return {mapToGlobal(onScreen.topLeft()), onScreen.size()};
}

void ClientArea::placeControls() {
  placement_ = ClientAreaPlacement::fitting(size(), designSize());
  placeChildren(*this, QPoint(0, 0), QPoint(0, 0));
  update();
}

// Each control's widget goes where the control is drawn, its edges rounded to
// whole pixels; a frame's children are placed inside it the same way.
void ClientArea::placeChildren(QWidget& layer, QPoint designOrigin, QPoint widgetOrigin) {
  for (QObject* child : layer.children()) {
    auto* control = qobject_cast<QWidget*>(child);
    const auto* painted = dynamic_cast<const ModelPainted*>(child);
    if (control == nullptr || painted == nullptr || control->isWindow()) continue;
    const QRect design = painted->designGeometry().translated(designOrigin);
    const QRect onScreen = placement_.toClientRounded(design);
    control->setGeometry(onScreen.translated(-widgetOrigin));
    placeChildren(*control, design.topLeft(), onScreen.topLeft());
  }
}
