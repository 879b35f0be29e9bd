#include "tools/pages/PageCompiler.h"

#include "reading/pages/PageMarkupParser.h"
#include "tools/pages/PageLayout.h"
#include "tools/pages/PageWmfWriter.h"
#include "tools/pages/TextMeasure.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// A page's markup is a few kilobytes; anything far larger is not a page.
constexpr qint64 kMaxMarkupBytes = 1 << 20;

}  // namespace

MediaResult<std::vector<std::byte>> compilePageMarkup(const QString& markup, const QString& sourceName,
                                                      const QString& assetsRoot) {
  const auto page = pages::parsePageMarkup(markup, sourceName);
  if (!page) return page.error();
  pages::TextMeasure measure;
  const auto ops = pages::layoutPage(page.value(), measure);
  if (!ops) return ops.error();
  return pages::writePageWmf(page.value(), ops.value(), assetsRoot);
}

MediaResult<std::vector<std::byte>> compilePage(const QString& pagePath, const QString& assetsRoot) {
  QFile file(pagePath);
  if (!file.open(QIODevice::ReadOnly)) return MediaError{"cannot read " + pagePath.toStdString()};
  if (file.size() > kMaxMarkupBytes) return MediaError{pagePath.toStdString() + ": too large for a page"};
  const QByteArray bytes = file.readAll();
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString markup = utf8.decode(bytes);
  if (utf8.hasError()) return MediaError{pagePath.toStdString() + ": not UTF-8 text"};
  return compilePageMarkup(markup, pagePath, assetsRoot);
}
