/*
 * Writes the <head> element and derives what goes into it from finished box markup. The title
 * comes from the caption and an optional distinction. The description and the distinction are read
 * back out of the box's HTML by stripping its tags, and the picture to preload is found by
 * matching its <img> elements. These readers therefore depend on the exact markup the page
 * builders write, so a change of attribute order or class name there must be matched here.
 */
#include "tools/web/PageHead.h"

#include "tools/web/HtmlText.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Search engines show about this many characters of a description.
constexpr int kDescriptionLength = 155;

// Tags go before the entities are decoded, so that an escaped "&lt;b&gt;" survives as the text
// "<b>" and is not removed as a tag.
QString plainText(QString html) {
  static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
  static const QRegularExpression space(QStringLiteral("\\s+"));
  html.replace(QStringLiteral("<br>"), QStringLiteral(" "));
  html.replace(tag, QStringLiteral(" "));
  // "&amp;" is decoded last: "&amp;lt;" must end as the text "&lt;", and decoding it first would
  // turn it into "<".
  html.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
      .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
      .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
      .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
      .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return html.replace(space, QStringLiteral(" ")).trimmed();
}

QString simplified(const QString& text) { return text.simplified().toCaseFolded(); }

// A caption as a title's first part: the separator some captions end with
// ("... - Olio e sua derivazione -") would stand before the title's own.
QString titleCaption(const QString& caption) {
  // The class takes spaces, hyphens and en dashes together, so "Olio - " loses its whole tail in
  // one match while a dash between words stays.
  static const QRegularExpression trailingDash(QStringLiteral("[\\s\\-\u2013]+$"));
  return caption.simplified().remove(trailingDash);
}

// Cut at a word's end, with an ellipsis where it was cut.
QString shortened(const QString& text, int length) {
  // The search for a space starts at index length - 1, so text and ellipsis together never exceed
  // `length`. With length 8, "uno due tre" is cut at index 7 and gives "uno due…", 8 characters.
  // Without a usable space the cut falls inside the word.
  if (text.size() <= length) return text;
  const int cut = text.lastIndexOf(u' ', length - 1);
  return text.left(cut > 0 ? cut : length - 1) + QChar(0x2026);
}

}  // namespace

QString screenTitle(const QString& caption, const QString& distinction) {
  return distinction.isEmpty() ? titleCaption(caption) : titleCaption(caption) + QStringLiteral(": ") + distinction;
}

QString pageTitle(const QString& caption, const QString& distinction) {
  return screenTitle(caption, distinction) + QStringLiteral(" \u2013 ") + QString::fromUtf16(kBookName);
}

QString distinctionOf(const QString& boxHtml, const QString& caption) {
  static const QRegularExpression words(QStringLiteral("<div class=\"words\">(.*?)</div>"));
  // The comparison ignores case and spacing, so a caption repeated in capitals is still skipped.
  // The result is empty when no line differs.
  for (auto match = words.globalMatch(boxHtml); match.hasNext();) {
    for (const QString& line : match.next().captured(1).split(QStringLiteral("<br>"))) {
      const QString text = plainText(line);
      if (!text.isEmpty() && simplified(text) != simplified(caption)) return text;
    }
  }
  return {};
}

QString pageDescription(const QString& caption, const QString& boxHtml) {
  const QString text = plainText(boxHtml);
  const QString start = titleCaption(caption) + QStringLiteral(". ");
  return shortened(text.isEmpty() ? titleCaption(caption) : start + text, kDescriptionLength);
}

std::pair<QString, QString> largestPicture(const QString& boxHtml) {
  // Matches src, optional srcset, alt, width and height in just this order; srcset comes back
  // empty when the attribute is absent.
  static const QRegularExpression image(QStringLiteral(
      "<img src=\"([^\"]+)\"(?: srcset=\"([^\"]+)\")? alt=\"[^\"]*\" width=\"(\\d+)\" height=\"(\\d+)\""));
  std::pair<QString, QString> largest;
  long long largestArea = 0;
  for (auto match = image.globalMatch(boxHtml); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    const long long area = found.captured(3).toLongLong() * found.captured(4).toLongLong();
    // Strictly greater, so the first of several equally large pictures wins.
    if (area > largestArea) {
      largestArea = area;
      largest = {found.captured(1), found.captured(2)};
    }
  }
  return largest;
}

QString headHtml(const PageHead& head) {
  QString preload;
  // The preload repeats the picture's srcset so that the browser can fetch the same candidate the
  // <img> will choose.
  if (!head.preloadImage.isEmpty()) {
    preload = QStringLiteral("<link rel=\"preload\" as=\"image\" href=\"%1\"%2 fetchpriority=\"high\">\n")
                  .arg(head.preloadImage, head.preloadSrcset.isEmpty()
                                              ? QString()
                                              : QStringLiteral(" imagesrcset=\"%1\"").arg(head.preloadSrcset));
  }
  // Deferred scripts run in the order they are named, after the document
  // is read: a page's own come after the book's.
  QString scripts;
  for (const QString& script : head.scripts)
    scripts += QStringLiteral("<script src=\"%1\" defer></script>\n").arg(script);
  return QStringLiteral(
             "<head>\n<meta charset=\"utf-8\">\n"
             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>%1</title>\n"
             "<meta name=\"description\" content=\"%2\">\n<meta name=\"theme-color\" content=\"%3\">\n"
             "<link rel=\"icon\" href=\"icons/icon-32.png\" sizes=\"32x32\" type=\"image/png\">\n"
             "<link rel=\"apple-touch-icon\" href=\"icons/icon-192.png\">\n"
             "<link rel=\"manifest\" href=\"olio.webmanifest\">\n%4"
             "<link rel=\"stylesheet\" href=\"olio.css\">\n<script src=\"lettura.js\"></script>\n<script "
             "src=\"olio.js\" defer></script>\n%5</head>\n")
      .arg(escapeHtml(head.title), escapeHtml(head.description), head.themeColour, preload, scripts);
}
