#include "ui/PictureBoxAccessible.h"

#include "ui/ControlWidgets.h"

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
