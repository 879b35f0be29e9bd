#include "media/items/ItemKind.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

// The EMR_HEADER record starts with type 1; its dSignature field, at byte 40
// of the file, is " EMF".
constexpr std::size_t kEmfSignatureOffset = 40;

bool startsWith(std::span<const std::byte> data, std::size_t offset, std::initializer_list<unsigned char> bytes) {
  if (data.size() < offset || data.size() - offset < bytes.size()) return false;
  return std::equal(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(offset),
                    [](unsigned char want, std::byte have) { return static_cast<std::byte>(want) == have; });
}

std::string firstBytesInHex(std::span<const std::byte> data) {
  std::string text;
  for (std::size_t i = 0; i < std::min<std::size_t>(data.size(), 4); ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, i == 0 ? "%02X" : " %02X", static_cast<unsigned>(data[i]));
    text += hex;
  }
  return text;
}

}  // namespace

MediaResult<ItemKind> detectItemKind(std::span<const std::byte> data) {
  if (startsWith(data, 0, {'B', 'M'})) return ItemKind::Bitmap;
  if (data.size() < 4) {
    return MediaError{"file image of " + std::to_string(data.size()) + " bytes is too short to tell its kind"};
  }
  if (startsWith(data, 0, {0xD7, 0xCD, 0xC6, 0x9A})) return ItemKind::PlaceableMetafile;
  if (startsWith(data, 0, {0x00, 0x00, 0x01, 0x00})) return ItemKind::Icon;
  if (startsWith(data, 0, {0x00, 0x00, 0x02, 0x00})) return ItemKind::Cursor;
  if (startsWith(data, 0, {0x01, 0x00, 0x00, 0x00})) {
    if (startsWith(data, kEmfSignatureOffset, {' ', 'E', 'M', 'F'})) return ItemKind::EnhancedMetafile;
    return MediaError{"starts like an enhanced metafile but has no \" EMF\" signature at byte 40"};
  }
  return MediaError{"unknown kind of file image (first bytes " + firstBytesInHex(data) + ")"};
}

std::string_view itemKindName(ItemKind kind) {
  switch (kind) {
    case ItemKind::Bitmap: return "bitmap";
    case ItemKind::PlaceableMetafile: return "placeable metafile";
    case ItemKind::EnhancedMetafile: return "enhanced metafile";
    case ItemKind::Icon: return "icon";
    case ItemKind::Cursor: return "cursor";
  }
  return "unknown";
}
