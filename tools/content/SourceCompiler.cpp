#include "tools/content/SourceCompiler.h"

#include "media/bitmaps/BmpWriter.h"
#include "media/bitmaps/IconWriter.h"
#include "tools/charts/ChartCompiler.h"
#include "tools/content/SvgRendering.h"
#include "tools/pages/PageCompiler.h"

#include <QFileInfo>
#include <QPoint>

namespace {

constexpr QSize kIconSize(32, 32);
constexpr QSize kSmallIconSize(16, 16);
// The hand cursor's fingertip.
constexpr QPoint kCursorHotSpot(12, 1);

MediaError entryError(const ManifestEntry& entry, const QString& message) {
  return MediaError{
      QStringLiteral("%1 (manifest line %2): %3").arg(entry.name).arg(entry.line).arg(message).toStdString()};
}

QString smallIconVariant(const QString& sourcePath) {
  QString variant = sourcePath;
  variant.chop(QStringLiteral(".svg").size());
  return variant + QStringLiteral(".16.svg");
}

MediaResult<std::vector<std::byte>> compileBitmap(const ManifestEntry& entry, const QString& sourcePath) {
  if (entry.size.unit != ManifestSize::Unit::Pixels) {
    return MediaError{"a bitmap needs its pixel size in the manifest"};
  }
  auto image = renderSvg(sourcePath, entry.size.size, SvgBackground::White);
  if (!image) return image.error();
  return writeBmp24(image.value());
}

MediaResult<std::vector<std::byte>> compileIcon(const QString& sourcePath) {
  auto large = renderSvg(sourcePath, kIconSize, SvgBackground::Transparent);
  if (!large) return large.error();
  const QString variant = smallIconVariant(sourcePath);
  auto small = renderSvg(QFileInfo::exists(variant) ? variant : sourcePath, kSmallIconSize, SvgBackground::Transparent);
  if (!small) return small.error();
  return writeIco(large.value(), small.value());
}

MediaResult<std::vector<std::byte>> compileCursor(const QString& sourcePath) {
  auto image = renderSvg(sourcePath, kIconSize, SvgBackground::Transparent);
  if (!image) return image.error();
  return writeCur(image.value(), kCursorHotSpot);
}

}  // namespace

MediaResult<std::vector<std::byte>> compileSource(const ManifestEntry& entry, const QString& assetsRoot) {
  const QString sourcePath = assetsRoot + u'/' + entry.source;
  const QString suffix = QFileInfo(entry.source).suffix();
  MediaResult<std::vector<std::byte>> result = MediaError{
      QStringLiteral("cannot build a %1 from a .%2 file").arg(manifestKindName(entry.kind), suffix).toStdString()};
  switch (entry.kind) {
    case ManifestKind::Bitmap:
      if (suffix == u"svg") result = compileBitmap(entry, sourcePath);
      break;
    case ManifestKind::Icon:
      if (suffix == u"svg") result = compileIcon(sourcePath);
      break;
    case ManifestKind::Cursor:
      if (suffix == u"svg") result = compileCursor(sourcePath);
      break;
    case ManifestKind::PlaceableMetafile:
      if (suffix == u"page") result = compilePage(sourcePath, assetsRoot);
      break;
    case ManifestKind::EnhancedMetafile:
      if (suffix == u"chart") result = compileChart(sourcePath);
      break;
  }
  if (!result) return entryError(entry, QString::fromStdString(result.error().message));
  return result;
}

QStringList sourceFilesOf(const ManifestEntry& entry, const QString& assetsRoot) {
  QStringList files{assetsRoot + u'/' + entry.source};
  if (entry.kind == ManifestKind::Icon) {
    const QString variant = smallIconVariant(files.front());
    if (QFileInfo::exists(variant)) files.append(variant);
  }
  return files;
}
