#pragma once
// A picture box as a screen reader meets it: a graphic named by its Italian
// description, or the page or chart it shows, with its words.

#include "ui/PictureWords.h"

#include <QAccessibleWidget>
#include <QRectF>

#include <vector>

class PictureBoxWidget;

class PictureBoxAccessible final : public QAccessibleWidget, public ReadOnlyText {
 public:
  explicit PictureBoxAccessible(PictureBoxWidget* box);

  QAccessible::Role role() const override { return words_.role; }
  QString text(QAccessible::Text kind) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QString words() const override { return words_.text; }
  // On a page, where the character is drawn; elsewhere the box.
  QRect characterRect(int offset) const override;

 private:
  PictureWords words_;                  // a picture box never changes its picture
  mutable std::vector<QRectF> places_;  // found on first use
};
