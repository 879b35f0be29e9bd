#include "ui/PaintedControlAccessible.h"

#include "media/emf/EmfPicture.h"
#include "media/emf/EmfReadingText.h"
#include "media/wmf/WmfPicture.h"
#include "media/wmf/WmfReadingText.h"
#include "ui/PaintedLayer.h"

#include <QWidget>
#include <QWindow>

PaintedControlAccessible::PaintedControlAccessible(PaintedLayer* layer, const PaintedControl& control)
    : layer_(layer), control_(control) {}

QWindow* PaintedControlAccessible::window() const {
  return layer_ ? layer_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PaintedControlAccessible::parent() const {
  return layer_ ? QAccessible::queryAccessibleInterface(layer_.data()) : nullptr;
}

const QString& PaintedControlAccessible::pictureText() const {
  const Picture* picture = control_.picture.get();
  if (textOf_ != picture) {
    textOf_ = picture;
    if (const auto* page = dynamic_cast<const WmfPicture*>(picture)) {
      pictureText_ = wmf::readingText(page->document());
    } else if (const auto* chart = dynamic_cast<const EmfPicture*>(picture)) {
      pictureText_ = emf::readingText(chart->document());
    } else {
      pictureText_.clear();
    }
  }
  return pictureText_;
}

QString PaintedControlAccessible::words() const {
  if (!layer_) return {};
  return control_.definition->kind == ControlKind::Label ? control_.caption : pictureText();
}

QAccessible::Role PaintedControlAccessible::role() const {
  if (control_.isLink()) return QAccessible::Link;
  if (control_.definition->kind == ControlKind::Label) return QAccessible::StaticText;
  if (dynamic_cast<const EmfPicture*>(control_.picture.get()) != nullptr) return QAccessible::Chart;
  if (!pictureText().isEmpty()) return QAccessible::Document;
  return QAccessible::Graphic;
}

QString PaintedControlAccessible::text(QAccessible::Text kind) const {
  if (!layer_) return {};
  const bool label = control_.definition->kind == ControlKind::Label;
  switch (kind) {
    case QAccessible::Name:
      return label ? control_.caption : control_.description;
    case QAccessible::Description:
      // A chart is told by its words; a page's words are its text.
      return role() == QAccessible::Chart ? pictureText() : QString();
    default:
      return {};
  }
}

QRect PaintedControlAccessible::rect() const {
  return layer_ ? layer_->toGlobal(control_.rect) : QRect();
}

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

QString PaintedControlAccessible::text(int startOffset, int endOffset) const {
  const QString all = words();
  if (endOffset < 0 || endOffset > all.size()) endOffset = static_cast<int>(all.size());
  startOffset = std::clamp(startOffset, 0, endOffset);
  return all.mid(startOffset, endOffset - startOffset);
}

QString PaintedControlAccessible::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}
