#include "ui/PictureBoxAccessible.h"

#include "media/CharacterPlaces.h"
#include "ui/ControlWidgets.h"
#include "ui/PaintedLayer.h"

PictureBoxAccessible::PictureBoxAccessible(PictureBoxWidget* box)
    : QAccessibleWidget(box, QAccessible::Graphic), words_(readPicture(box->picture().get())) {}

QString PictureBoxAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Description && words_.role == QAccessible::Chart) return words_.text;
  return QAccessibleWidget::text(kind);
}

void* PictureBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface && words_.role == QAccessible::Document) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QRect PictureBoxAccessible::characterRect(int offset) const {
  const auto* box = static_cast<const PictureBoxWidget*>(widget());
  const auto* layer = qobject_cast<const PaintedLayer*>(box->parentWidget());
  if (words_.role != QAccessible::Document || layer == nullptr) return rect();
  if (places_.empty()) places_ = placesInReadingText(words_.text, drawnCharacters(*box->picture()));
  if (offset < 0 || offset >= static_cast<int>(places_.size())) return {};
  // The picture lies at the inside's top-left, within the sunken border.
  const QPoint inside =
      box->designGeometry().topLeft() + QPoint(PictureBoxWidget::kBorderWidth, PictureBoxWidget::kBorderWidth);
  return layer->toGlobal(places_[static_cast<std::size_t>(offset)].translated(inside).toAlignedRect());
}
