#include "tools/web/SvgTextRuns.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

namespace {

// One text element as QSvgGenerator writes it: the attributes before x and y,
// x, y, the attributes after, the content.
struct TextElement {
  qsizetype start = 0;
  qsizetype end = 0;
  QString before;
  QString x;
  QString y;
  QString after;
  QString content;
};

// The number of characters an escaped text stands for.
qsizetype characterCount(const QString& escaped) {
  static const QRegularExpression entity(QStringLiteral("&[#a-zA-Z0-9]+;"));
  QString plain = escaped;
  plain.replace(entity, QStringLiteral("_"));
  return plain.size();
}

bool continues(const TextElement& run, const TextElement& next, const QString& svg) {
  if (run.before != next.before || run.after != next.after || run.y != next.y) return false;
  if (characterCount(next.content) != 1) return false;
  for (qsizetype i = run.end; i < next.start; ++i) {
    if (!svg[i].isSpace()) return false;
  }
  return true;
}

}  // namespace

QByteArray joinTextRuns(const QByteArray& svgBytes) {
  static const QRegularExpression textPattern(
      QStringLiteral("<text ([^>]*?)x=\"([^\"]*)\" y=\"([^\"]*)\"([^>]*)>([^<]*)</text>"));
  const QString svg = QString::fromUtf8(svgBytes);
  QString out;
  out.reserve(svg.size() / 3);
  qsizetype copied = 0;
  std::optional<TextElement> run;
  QStringList xs;
  const auto flush = [&] {
    if (!run) return;
    out += QStringLiteral("<text %1x=\"%2\" y=\"%3\"%4>%5</text>")
               .arg(run->before, xs.join(u' '), run->y, run->after, run->content);
    copied = run->end;
    run.reset();
    xs.clear();
  };
  for (const QRegularExpressionMatch& match : textPattern.globalMatch(svg)) {
    TextElement element{match.capturedStart(), match.capturedEnd(), match.captured(1), match.captured(2),
                        match.captured(3),     match.captured(4),   match.captured(5)};
    const bool single = characterCount(element.content) == 1 && !element.x.contains(u' ');
    if (run && continues(*run, element, svg) && single) {
      xs << element.x;
      run->content += element.content;
      run->end = element.end;
      continue;
    }
    flush();
    out += svg.mid(copied, element.start - copied);
    copied = element.start;
    if (single) {
      run = element;
      xs = {element.x};
    } else {
      out += svg.mid(element.start, element.end - element.start);
      copied = element.end;
    }
  }
  flush();
  out += svg.mid(copied);
  return out.toUtf8();
}
