#include "tools/content/ItemCheck.h"

#include "media/items/ItemDecoder.h"
#include "media/items/ItemKind.h"

#include <QString>

#include <cstdlib>

namespace {

constexpr int kTwipsPerPixel = 15;

ItemKind itemKindOf(ManifestKind kind) {
  switch (kind) {
    case ManifestKind::Bitmap: return ItemKind::Bitmap;
    case ManifestKind::PlaceableMetafile: return ItemKind::PlaceableMetafile;
    case ManifestKind::EnhancedMetafile: return ItemKind::EnhancedMetafile;
    case ManifestKind::Icon: return ItemKind::Icon;
    case ManifestKind::Cursor: return ItemKind::Cursor;
  }
  return ItemKind::Bitmap;
}

QString text(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

MediaError mismatch(const ManifestEntry& entry, const QString& what) {
  return MediaError{
      QStringLiteral("%1 (manifest line %2): %3").arg(entry.name).arg(entry.line).arg(what).toStdString()};
}

// The natural size in twips the manifest's stated size comes to.
QSize expectedNaturalTwips(const ManifestSize& stated) {
  switch (stated.unit) {
    case ManifestSize::Unit::Pixels: return stated.size * kTwipsPerPixel;
    case ManifestSize::Unit::Twips: return stated.size;
    case ManifestSize::Unit::HundredthsOfMillimetre:
      return QSize(stated.size.width() * 1440 / 2540, stated.size.height() * 1440 / 2540);
  }
  return {};
}

std::optional<MediaError> checkSizes(const ManifestEntry& entry, const Picture& picture) {
  const QSize natural = picture.naturalSizeTwips();
  const QSize expected = expectedNaturalTwips(entry.size);
  // A chart frame converted from hundredths of a millimetre may round by a twip.
  const int tolerance = entry.size.unit == ManifestSize::Unit::HundredthsOfMillimetre ? 1 : 0;
  if (std::abs(natural.width() - expected.width()) > tolerance ||
      std::abs(natural.height() - expected.height()) > tolerance) {
    return mismatch(
        entry, QStringLiteral("natural size %1 twips, the manifest says %2 twips").arg(text(natural), text(expected)));
  }
  if (entry.controlTwips) {
    const QSize onScreen = picture.sizeInPixels() * kTwipsPerPixel;
    if (onScreen != *entry.controlTwips) {
      return mismatch(entry, QStringLiteral("natural size %1 twips makes a %2-twip image, the screen's is %3")
                                 .arg(text(natural), text(onScreen), text(*entry.controlTwips)));
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<MediaError> checkItem(const ManifestEntry& entry, std::span<const std::byte> fileImage) {
  const auto kind = detectItemKind(fileImage);
  if (!kind) return mismatch(entry, QString::fromStdString(kind.error().message));
  if (kind.value() != itemKindOf(entry.kind)) {
    return mismatch(entry, QStringLiteral("built a %1, the manifest says %2")
                               .arg(QString::fromUtf8(itemKindName(kind.value())), manifestKindName(entry.kind)));
  }
  const auto picture = decodeItemPicture(fileImage);
  if (!picture) return mismatch(entry, QString::fromStdString(picture.error().message));
  return checkSizes(entry, *picture.value());
}
