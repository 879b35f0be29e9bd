#pragma once
// What a picture says to a reader who cannot see it: a word-processor page
// is a document of its words, a chart is told by its title, labels and
// values, anything else is a graphic named by its description.

#include "media/Picture.h"

#include <QAccessible>
#include <QString>

struct PictureWords {
  QAccessible::Role role = QAccessible::Graphic;
  QString text;  // in reading order; empty for a graphic
};

PictureWords readPicture(const Picture* picture);

// Plain text that a reader can read but not change: no selection, no cursor.
class ReadOnlyText : public QAccessibleTextInterface {
 public:
  virtual QString words() const = 0;

  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override { return static_cast<int>(words().size()); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;
};
