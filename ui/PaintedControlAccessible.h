#pragma once
// One painted control as a screen reader meets it:
//   - a label: static text named by its caption, as it is now;
//   - a link (a label or an image with a Click handler): a link with the
//     press action, which does what a click does; focusable;
//   - a picture: a graphic named by its Italian description;
//   - a word-processor page: a document whose text is the page's words in
//     reading order;
//   - a chart: a chart whose description is its title, labels and values.

#include "ui/PictureWords.h"

#include <QAccessibleInterface>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <vector>

class PaintedLayer;
struct PaintedControl;

class PaintedControlAccessible final : public QAccessibleInterface,
                                       public QAccessibleActionInterface,
                                       public ReadOnlyText {
 public:
  // `stop`: a link's keyboard stop, the object that stands for it.
  PaintedControlAccessible(PaintedLayer* layer, const PaintedControl& control, QWidget* stop = nullptr);

  const PaintedControl& control() const { return control_; }

  bool isValid() const override { return !layer_.isNull(); }
  QObject* object() const override { return stop_; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The words of a label, a page or a chart.
  QString words() const override;
  // On a page, where the character is drawn; elsewhere the control.
  QRect characterRect(int offset) const override;

 private:
  // What the picture says, read once for each picture the control shows.
  const PictureWords& pictureWords() const;

  QPointer<PaintedLayer> layer_;
  QWidget* stop_;
  const PaintedControl& control_;
  mutable const void* wordsOf_ = nullptr;  // the picture pictureWords_ was read from
  mutable PictureWords pictureWords_;
  mutable const void* placesOf_ = nullptr;  // the picture places_ were found for
  mutable std::vector<QRectF> places_;
};
