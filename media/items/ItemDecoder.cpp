#include "media/items/ItemDecoder.h"

#include "media/bitmaps/BitmapDecoder.h"
#include "media/emf/EmfDecoder.h"
#include "media/items/ItemKind.h"
#include "media/wmf/WmfDecoder.h"

#include <string>

namespace {

MediaError wrongKind(ItemKind kind, const char* use) {
  return MediaError{"a " + std::string(itemKindName(kind)) + " cannot serve as " + use};
}

}  // namespace

MediaResult<SharedPicture> decodeItemPicture(std::span<const std::byte> fileImage) {
  const auto kind = detectItemKind(fileImage);
  if (!kind) return kind.error();
  switch (kind.value()) {
    case ItemKind::Bitmap: return decodeBitmap(fileImage);
    case ItemKind::PlaceableMetafile: return decodePlaceableWmf(fileImage);
    case ItemKind::EnhancedMetafile: return decodeEmf(fileImage);
    case ItemKind::Icon: return decodeIconPicture(fileImage, IconFileType::Icon);
    case ItemKind::Cursor: return decodeIconPicture(fileImage, IconFileType::Cursor);
  }
  return MediaError{"unknown kind"};
}

MediaResult<SharedPicture> decodeLastingItemPicture(std::span<const std::byte> fileImage) {
  const auto kind = detectItemKind(fileImage);
  if (kind && kind.value() == ItemKind::Bitmap) return decodeLastingBitmap(fileImage);
  return decodeItemPicture(fileImage);
}

MediaResult<CursorImage> decodeItemCursor(std::span<const std::byte> fileImage) {
  const auto kind = detectItemKind(fileImage);
  if (!kind) return kind.error();
  if (kind.value() == ItemKind::Cursor) return decodeCursorFile(fileImage);
  if (kind.value() == ItemKind::Icon) return decodeIconAsCursor(fileImage);
  return wrongKind(kind.value(), "a cursor");
}

MediaResult<std::vector<QImage>> decodeItemIcon(std::span<const std::byte> fileImage) {
  const auto kind = detectItemKind(fileImage);
  if (!kind) return kind.error();
  if (kind.value() != ItemKind::Icon) return wrongKind(kind.value(), "a window icon");
  auto images = decodeIconImages(fileImage, IconFileType::Icon);
  if (!images) return images.error();
  std::vector<QImage> result;
  for (IconImage& image : images.value()) result.push_back(std::move(image.image));
  return result;
}
