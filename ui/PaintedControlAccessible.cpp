#include "ui/PaintedControlAccessible.h"

#include "media/CharacterPlaces.h"
#include "ui/PaintedLayer.h"

#include <QWidget>
#include <QWindow>

PaintedControlAccessible::PaintedControlAccessible(PaintedLayer* layer, const PaintedControl& control, QWidget* stop)
    : layer_(layer), stop_(stop), control_(control) {}

QWindow* PaintedControlAccessible::window() const { return layer_ ? layer_->window()->windowHandle() : nullptr; }

QAccessibleInterface* PaintedControlAccessible::parent() const {
  return layer_ ? QAccessible::queryAccessibleInterface(layer_.data()) : nullptr;
}

const PictureWords& PaintedControlAccessible::pictureWords() const {
  const Picture* picture = control_.picture.get();
  if (wordsOf_ != picture) {
    wordsOf_ = picture;
    pictureWords_ = readPicture(picture);
  }
  return pictureWords_;
}

QString PaintedControlAccessible::words() const {
  if (!layer_) return {};
  return control_.definition->kind == ControlKind::Label ? control_.caption : pictureWords().text;
}

QAccessible::Role PaintedControlAccessible::role() const {
  if (control_.isLink()) return QAccessible::Link;
  if (control_.definition->kind == ControlKind::Label) return QAccessible::StaticText;
  return pictureWords().role;
}

QString PaintedControlAccessible::text(QAccessible::Text kind) const {
  if (!layer_) return {};
  const bool label = control_.definition->kind == ControlKind::Label;
  switch (kind) {
    case QAccessible::Name: return label ? control_.caption : control_.description;
    case QAccessible::Description:
      // A chart is told by its words; a page's words are its text.
      return role() == QAccessible::Chart ? pictureWords().text : QString();
    default: return {};
  }
}

QRect PaintedControlAccessible::rect() const { return layer_ ? layer_->toGlobal(control_.rect) : QRect(); }

QAccessible::State PaintedControlAccessible::state() const {
  QAccessible::State state;
  if (!layer_) {
    state.invalid = true;
    return state;
  }
  state.invisible = !control_.visible || !layer_->isVisible();
  state.readOnly = true;
  if (control_.isLink()) {
    state.focusable = true;
    state.linked = true;
    state.focused = layer_->focusedLink() == &control_;
  }
  return state;
}

void* PaintedControlAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface && control_.isLink()) return static_cast<QAccessibleActionInterface*>(this);
  if (type == QAccessible::TextInterface) {
    const QAccessible::Role kind = role();
    if (kind == QAccessible::Document || kind == QAccessible::StaticText || kind == QAccessible::Link) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
  }
  return nullptr;
}

QStringList PaintedControlAccessible::actionNames() const {
  return control_.isLink() ? QStringList{pressAction()} : QStringList{};
}

void PaintedControlAccessible::doAction(const QString& actionName) {
  if (layer_ && control_.isLink() && actionName == pressAction()) layer_->activate(control_);
}

QRect PaintedControlAccessible::characterRect(int offset) const {
  if (!layer_ || role() != QAccessible::Document) return rect();
  const Picture* picture = control_.picture.get();
  if (placesOf_ != picture) {
    placesOf_ = picture;
    places_ = placesInReadingText(pictureWords().text, drawnCharacters(*picture));
  }
  if (offset < 0 || offset >= static_cast<int>(places_.size())) return {};
  const QRectF drawn = places_[static_cast<std::size_t>(offset)].translated(control_.rect.topLeft());
  return layer_->toGlobal(drawn.toAlignedRect());
}
