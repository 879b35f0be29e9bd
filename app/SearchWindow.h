#pragma once
// The book's search as the reader meets it: a small window with a field and
// the list of screens found, each by its caption and a passage with the
// query's words marked, updated as the reader types. Enter in the field or
// on a result, or a click, opens that screen; Escape closes the window. The
// list and the field carry accessible names for a screen reader.

#include "reading/BookSearch.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

class SearchWindow final : public QWidget {
  Q_OBJECT

 public:
  // `search` is asked for the first time when the reader first types.
  SearchWindow(std::function<const reading::BookSearch&()> search, std::function<void(const reading::SearchHit&)> open);

  // Shows the window in front, the field focused with its words selected.
  void present();

  QLineEdit& field() const { return *field_; }
  QListWidget& results() const { return *results_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showResults(const QString& query);
  void openResult(int row);

  std::function<const reading::BookSearch&()> search_;
  std::function<void(const reading::SearchHit&)> open_;
  QLineEdit* field_;
  QListWidget* results_;
  std::vector<reading::SearchHit> hits_;
};

// A result's passage as shown: a stretch around its first mark, the marked
// words in bold (HTML), and the same as plain text for a screen reader.
struct ResultPassage {
  QString html;
  QString plain;
};
ResultPassage resultPassage(const reading::SearchHit& hit);
