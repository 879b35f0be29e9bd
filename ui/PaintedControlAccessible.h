#pragma once
// One painted control as a screen reader meets it:
//   - a label: static text named by its caption, as it is now;
//   - a link (a label or an image with a Click handler): a link with the
//     press action, which does what a click does; focusable;
//   - a picture: a graphic named by its Italian description;
//   - a word-processor page: a document whose text is the page's words in
//     reading order;
//   - a chart: a chart whose description is its title, labels and values.

#include <QAccessibleInterface>
#include <QPointer>

class PaintedLayer;
struct PaintedControl;

class PaintedControlAccessible final : public QAccessibleInterface,
                                       public QAccessibleActionInterface,
                                       public QAccessibleTextInterface {
 public:
  PaintedControlAccessible(PaintedLayer* layer, const PaintedControl& control);

  const PaintedControl& control() const { return control_; }

  bool isValid() const override { return !layer_.isNull(); }
  QObject* object() const override { return nullptr; }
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

  // The words of a label, a page or a chart; nothing to select, no cursor.
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override { return static_cast<int>(words().size()); }
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  // What the picture carries as text: a page's or a chart's words.
  const QString& pictureText() const;
  QString words() const;

  QPointer<PaintedLayer> layer_;
  const PaintedControl& control_;
  mutable const void* textOf_ = nullptr;  // the picture pictureText_ was read from
  mutable QString pictureText_;
};
