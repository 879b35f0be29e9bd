/*
 * Turns a picture's SVG into an inline layer holding its text, by deleting other markup with
 * regular expressions and then rewriting the root tag; wordsInPlace reads the file from the site
 * folder and passes on the image's style.
 */
#include "tools/web/SvgTextLayer.h"

#include <QFile>
#include <QRegularExpression>

namespace {

void removeAll(QString& svg, const QString& pattern) {
  // Lets .*? run across line breaks, so elements spread over several lines are removed too.
  const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
  svg.remove(expression);
}

}  // namespace

QString svgTextLayer(const QByteArray& bytes, QSize size, const QString& attributes) {
  QString svg = QString::fromUtf8(bytes);
  if (!svg.contains(QLatin1String("<text"))) return {};
  removeAll(svg, QStringLiteral("<\\?xml[^>]*\\?>\\s*"));
  removeAll(svg, QStringLiteral("<title>.*?</title>|<desc>.*?</desc>"));
  // Pictures, shapes and lines: the <img> under the layer draws them.
  removeAll(svg, QStringLiteral("<image\\b[^>]*/>|<image\\b.*?</image>"));
  removeAll(svg, QStringLiteral("<(?:path|rect|polyline|polygon|ellipse|circle|line)\\b[^>]*/>"));
  removeAll(svg, QStringLiteral("<defs>\\s*</defs>"));
  // The groups the removals left empty, innermost first.
  static const QRegularExpression emptyGroup(QStringLiteral("<g\\b[^>]*>\\s*</g>\\s*"));
  // Removing a group can leave its parent empty: two nested groups take two passes, and a third
  // that changes nothing ends the loop.
  for (qsizetype before = -1; before != svg.size();) {
    before = svg.size();
    svg.remove(emptyGroup);
  }
  // Width must be followed directly by height, or the layer comes out empty. Attributes after them
  // stay, so a viewBox there still scales the text to `size`.
  static const QRegularExpression root(QStringLiteral("<svg\\b[^>]*?\\swidth=\"[^\"]*\"\\s+height=\"[^\"]*\""));
  const QRegularExpressionMatch opening = root.match(svg);
  if (!opening.hasMatch()) return {};
  svg.replace(
      opening.capturedStart(), opening.capturedLength(),
      QStringLiteral("<svg class=\"words-layer\" aria-hidden=\"true\" focusable=\"false\"%1 width=\"%2\" height=\"%3\"")
          .arg(attributes)
          .arg(size.width())
          .arg(size.height()));
  return svg.trimmed();
}

QString wordsInPlace(const QDir& site, const QString& file, QSize size, const QString& imageAttributes) {
  if (!file.endsWith(QLatin1String(".svg"))) return {};
  QFile drawing(site.filePath(file));
  if (!drawing.open(QIODevice::ReadOnly)) return {};
  static const QRegularExpression style(QStringLiteral(" style=\"[^\"]*\""));
  // With no style in the attributes, captured(0) is empty and the layer gets none.
  return svgTextLayer(drawing.readAll(), size, style.match(imageAttributes).captured(0));
}
