#include "ui/PaintedLayerAccessible.h"

#include "ui/ControlWidgets.h"
#include "ui/LinkStop.h"
#include "ui/PaintedControlAccessible.h"
#include "ui/PaintedLayer.h"
#include "ui/PictureBoxAccessible.h"
#include "ui/SeenControls.h"

#include <algorithm>

// A frame is a group named by its caption; the client area holds the screen.
PaintedLayerAccessible::PaintedLayerAccessible(PaintedLayer* layer)
    : QAccessibleWidget(layer,
                        qobject_cast<FrameWidget*>(layer) != nullptr ? QAccessible::Grouping : QAccessible::Client) {}

PaintedLayerAccessible::~PaintedLayerAccessible() {
  for (const auto& [control, id] : painted_) QAccessible::deleteAccessibleInterface(id);
}

PaintedLayer* PaintedLayerAccessible::layer() const { return static_cast<PaintedLayer*>(widget()); }

QAccessibleInterface* PaintedLayerAccessible::interfaceFor(const PaintedControl& control) const {
  // A link the keyboard reaches is known by its stop, which the focus rests on.
  if (LinkStop* stop = layer()->linkStop(control)) return QAccessible::queryAccessibleInterface(stop);
  auto found = painted_.find(&control);
  if (found == painted_.end()) {
    auto* made = new PaintedControlAccessible(layer(), control);
    found = painted_.emplace(&control, QAccessible::registerAccessibleInterface(made)).first;
  }
  return QAccessible::accessibleInterface(found->second);
}

// What a screen reader finds is what the screen shows (SeenControls.h), as
// the reading model reads it too.
bool PaintedLayerAccessible::isShown(const PaintedControl& control) const { return isSeen(*layer(), control); }

std::vector<QAccessibleInterface*> PaintedLayerAccessible::children() const {
  std::vector<std::pair<QRect, QAccessibleInterface*>> placed;
  for (QObject* child : layer()->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    const auto* windowed = dynamic_cast<const ModelPainted*>(child);
    if (widget == nullptr || windowed == nullptr || widget->isWindow() || !widget->isVisibleTo(layer())) continue;
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget)) {
      placed.emplace_back(windowed->designGeometry(), face);
    }
  }
  for (const PaintedControl& control : layer()->controls()) {
    if (isShown(control)) placed.emplace_back(control.rect, interfaceFor(control));
  }
  std::ranges::stable_sort(placed, readsBefore, &std::pair<QRect, QAccessibleInterface*>::first);
  std::vector<QAccessibleInterface*> faces;
  faces.reserve(placed.size());
  for (const auto& [rect, face] : placed) faces.push_back(face);
  return faces;
}

int PaintedLayerAccessible::childCount() const { return static_cast<int>(children().size()); }

QAccessibleInterface* PaintedLayerAccessible::child(int index) const {
  const std::vector<QAccessibleInterface*> faces = children();
  return index >= 0 && index < static_cast<int>(faces.size()) ? faces[static_cast<std::size_t>(index)] : nullptr;
}

int PaintedLayerAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const std::vector<QAccessibleInterface*> faces = children();
  const auto found = std::ranges::find(faces, child);
  return found == faces.end() ? -1 : static_cast<int>(found - faces.begin());
}

// Windowed controls lie above the painted ones; among painted ones the
// topmost takes the point, as it takes a click.
QAccessibleInterface* PaintedLayerAccessible::childAt(int x, int y) const {
  for (QAccessibleInterface* face : children()) {
    if (dynamic_cast<const ModelPainted*>(face->object()) != nullptr && face->rect().contains(x, y)) return face;
  }
  const QPointF design = layer()->toDesign(layer()->mapFromGlobal(QPointF(x, y)));
  const PaintedControl* control = layer()->controlAt(design.toPoint());
  return control != nullptr && isShown(*control) ? interfaceFor(*control) : nullptr;
}

namespace {

QAccessibleInterface* screenAccessibleFactory(const QString&, QObject* object) {
  if (auto* layer = qobject_cast<PaintedLayer*>(object)) return new PaintedLayerAccessible(layer);
  if (auto* box = qobject_cast<PictureBoxWidget*>(object)) return new PictureBoxAccessible(box);
  if (auto* stop = qobject_cast<LinkStop*>(object))
    return new PaintedControlAccessible(&stop->layer(), stop->link(), stop);
  return nullptr;
}

}  // namespace

void installScreenAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&screenAccessibleFactory);
    return true;
  }();
  (void)installed;
}

namespace {

void announce(PaintedLayer& layer, const PaintedControl& control, QAccessible::Event what) {
  if (!QAccessible::isActive()) return;
  auto* face = dynamic_cast<PaintedLayerAccessible*>(QAccessible::queryAccessibleInterface(&layer));
  if (face == nullptr) return;
  QAccessibleEvent event(face->interfaceFor(control), what);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void announceNameChange(PaintedLayer& layer, const PaintedControl& label) {
  announce(layer, label, QAccessible::NameChanged);
}
