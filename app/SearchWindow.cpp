/*
 * Shows the search field and its result list, and hands the chosen hit to the callback that opens
 * it. Each change of the field runs showResults(), which asks the search for hits, cuts a passage
 * from each and fills the list; Enter, a click or an activation leads to openResult(). The rows
 * and hits_ are kept in the same order, so a row number is also the index of its hit. Each item
 * carries plain text as its own text and HTML under a separate role, which the delegate draws.
 */
#include "app/SearchWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

constexpr int kHtmlRole = Qt::UserRole + 1;

// A result drawn from its HTML: the caption, and the passage with its marks.
class ResultDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    // With the text emptied, the style draws just the item's background, selection and focus; the
    // HTML then goes on top.
    plain.text.clear();
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter);
    QTextDocument document;
    document.setDefaultFont(option.font);
    document.setHtml(index.data(kHtmlRole).toString());
    // The 8 pixels are a margin of 4 on each side, and the offset below leaves 2 at the top.
    // sizeHint() adds the same 8 and 4 back, so the two methods must change together or text will
    // be cut off.
    document.setTextWidth(option.rect.width() - 8);
    painter->save();
    painter->translate(option.rect.topLeft() + QPoint(4, 2));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    // The document takes its text colour from the palette passed to it, so a selected row needs
    // the highlighted colour set here to stay readable.
    if (option.state & QStyle::State_Selected) {
      context.palette.setColor(QPalette::Text, option.palette.color(QPalette::HighlightedText));
    }
    document.documentLayout()->draw(painter, context);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QTextDocument document;
    document.setDefaultFont(option.font);
    document.setHtml(index.data(kHtmlRole).toString());
    // The view may ask for a size before the row has a width; 380 then stands in for it, so that
    // the text still wraps.
    document.setTextWidth(option.rect.width() > 0 ? option.rect.width() - 8 : 380);
    return {static_cast<int>(document.idealWidth()) + 8, static_cast<int>(document.size().height()) + 4};
  }
};

}  // namespace

// The stretch runs from 40 characters before the first mark to 110 after its start, within the
// text. With a first mark at 100 in a text of 300, from is 60 and to is 210; from then moves left
// to the start of its word. A hit without marks shows the beginning of its passage.
ResultPassage resultPassage(const reading::SearchHit& hit) {
  constexpr qsizetype kBefore = 40;
  constexpr qsizetype kAfter = 110;
  const QString& text = hit.passage;
  const qsizetype first = hit.marks.empty() ? 0 : hit.marks.front().first;
  qsizetype from = std::max<qsizetype>(0, first - kBefore);
  const qsizetype to = std::min(text.size(), first + kAfter);
  // Whole words at the edges.
  while (from > 0 && !text[from - 1].isSpace()) --from;
  ResultPassage passage;
  if (from > 0) {
    passage.html += u'…';
    passage.plain += u'…';
  }
  qsizetype at = from;
  for (const auto& [start, length] : hit.marks) {
    // A mark that overlaps the one before, or runs past the stretch, gets no bold, but its
    // characters still appear as plain text. After a mark at 100 of length 5, at is 105, so one
    // starting at 103 is passed over.
    if (start < at || start + length > to) continue;
    // Each piece is escaped by itself: the marks count characters of the raw text, and the bold
    // tags must not be escaped.
    passage.html += text.mid(at, start - at).toHtmlEscaped() + QStringLiteral("<b>") +
                    text.mid(start, length).toHtmlEscaped() + QStringLiteral("</b>");
    at = start + length;
  }
  passage.html += text.mid(at, to - at).toHtmlEscaped();
  passage.plain += text.mid(from, to - from);
  if (to < text.size()) {
    passage.html += u'…';
    passage.plain += u'…';
  }
  passage.html.replace(u'\n', u' ');
  passage.plain.replace(u'\n', u' ');
  return passage;
}

SearchWindow::SearchWindow(std::function<const reading::BookSearch&()> search,
                           std::function<void(const reading::SearchHit&)> open)
    : search_(std::move(search)), open_(std::move(open)), field_(new QLineEdit), results_(new QListWidget) {
  setWindowTitle(QStringLiteral("Cerca nel libro"));
  setObjectName(QStringLiteral("searchWindow"));
  auto* prompt = new QLabel(QStringLiteral("&Parole da cercare:"));
  prompt->setBuddy(field_);
  field_->setAccessibleName(QStringLiteral("Parole da cercare"));
  field_->setClearButtonEnabled(true);
  results_->setAccessibleName(QStringLiteral("Pagine trovate"));
  // The view does not take ownership of its delegate; the list as parent deletes it.
  results_->setItemDelegate(new ResultDelegate(results_));
  results_->setWordWrap(true);
  results_->setUniformItemSizes(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(field_);
  layout->addWidget(results_, 1);
  resize(460, 420);
  connect(field_, &QLineEdit::textChanged, this, &SearchWindow::showResults);
  // With no current row, currentRow() is -1 and the first result is tried; openResult() ignores it
  // when the list is empty.
  connect(field_, &QLineEdit::returnPressed, this, [this] { openResult(std::max(0, results_->currentRow())); });
  connect(results_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { openResult(results_->row(item)); });
  connect(results_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { openResult(results_->row(item)); });
  field_->installEventFilter(this);
}

void SearchWindow::present() {
  show();
  raise();
  activateWindow();
  field_->setFocus(Qt::OtherFocusReason);
  field_->selectAll();
}

void SearchWindow::showResults(const QString& query) {
  results_->clear();
  // A blank query never calls search_, so merely opening the window or typing spaces does not
  // build the index.
  hits_ = query.trimmed().isEmpty() ? std::vector<reading::SearchHit>{} : search_().find(query);
  for (const reading::SearchHit& hit : hits_) {
    const ResultPassage passage = resultPassage(hit);
    auto* item = new QListWidgetItem(hit.title + QStringLiteral(": ") + passage.plain, results_);
    item->setData(kHtmlRole,
                  QStringLiteral("<b>") + hit.title.toHtmlEscaped() + QStringLiteral("</b><br>") + passage.html);
  }
  if (!hits_.empty()) results_->setCurrentRow(0);
}

void SearchWindow::openResult(int row) {
  if (row < 0 || row >= static_cast<int>(hits_.size())) return;
  // A copy, so the hit stays whole even if opening it leads to a new search that replaces hits_.
  const reading::SearchHit hit = hits_[static_cast<std::size_t>(row)];
  open_(hit);
}

// Up and Down in the field move through the results, as in a browser's
// address bar; Enter opens the current one.
bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Down || key == Qt::Key_Up) && results_->count() > 0) {
      const int step = key == Qt::Key_Down ? 1 : -1;
      // The clamp stops at both ends: with five results, Down on row 4 stays on 4. Returning true
      // keeps the key from the field, where the focus remains.
      results_->setCurrentRow(std::clamp(results_->currentRow() + step, 0, results_->count() - 1));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SearchWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Closing only hides the window, so present() later brings back the same query and results.
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}
