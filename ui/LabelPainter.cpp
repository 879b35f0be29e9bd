#include "ui/LabelPainter.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

int widthOf(const QFontMetrics& metrics, const QString& text) {
  // Trailing blanks never push a line over the edge.
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == u' ') --end;
  return metrics.horizontalAdvance(text.left(end));
}

// Splits a word too wide for any line into pieces that fit, at least one
// letter each so that wrapping always ends.
QStringList breakWord(const QString& word, const QFontMetrics& metrics, int width) {
  QStringList pieces;
  QString piece;
  for (const QChar letter : word) {
    if (!piece.isEmpty() && widthOf(metrics, piece + letter) > width) {
      pieces << piece;
      piece.clear();
    }
    piece += letter;
  }
  if (!piece.isEmpty()) pieces << piece;
  return pieces;
}

}  // namespace

QStringList wrapCaption(const QString& caption, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString line;
  bool lineHasWord = false;
  for (const QString& word : caption.split(u' ')) {
    const QString candidate = lineHasWord ? line + u' ' + word : line + word;
    if (!lineHasWord || widthOf(metrics, candidate) <= width) {
      line = candidate;
      lineHasWord = lineHasWord || !word.isEmpty();
    } else {
      lines << line;
      line = word;
      lineHasWord = !word.isEmpty();
    }
    if (widthOf(metrics, line) > width && !line.contains(u' ')) {
      QStringList pieces = breakWord(line, metrics, width);
      line = pieces.takeLast();
      lines << pieces;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

void drawLabel(QPainter& painter, const QRect& rect, const LabelLook& look, const QString& caption) {
  painter.save();
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.fillRect(rect, look.back);
  QRect textArea = rect;
  if (look.border) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    textArea = rect.adjusted(1, 1, -1, -1);
  }
  painter.setFont(look.font);
  painter.setPen(look.fore);
  const QFontMetrics metrics(look.font);
  const int lineHeight = metrics.height();
  int top = textArea.top();
  for (const QString& line : wrapCaption(caption, metrics, textArea.width())) {
    if (top >= textArea.bottom() + 1) break;  // cut off at the bottom edge
    const QRect lineRect(textArea.left(), top, textArea.width(), lineHeight);
    const Qt::Alignment align = (look.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    QString shown = line;
    while (shown.endsWith(u' ')) shown.chop(1);
    painter.drawText(lineRect, align | Qt::TextSingleLine, shown);
    top += lineHeight;
  }
  painter.restore();
}
