#include "media/bitmaps/IconDecoder.h"

#include "media/bitmaps/IconPicture.h"
#include "media/bitmaps/QtImageReading.h"

#include <string>

namespace {

const char* qtFormat(IconFileType type) { return type == IconFileType::Cursor ? "cur" : "ico"; }

MediaResult<IconImage> decodeEntry(std::span<const std::byte> file, const IconDirectory& directory, std::size_t index) {
  auto image = readWithQt(file, qtFormat(directory.type), static_cast<int>(index));
  if (!image) return image.error();
  const IconDirEntry& entry = directory.entries[index];
  if (image->width() != entry.width() || image->height() != entry.height()) {
    return MediaError{std::string(qtFormat(directory.type)) + " image " + std::to_string(index) +
                      ": Qt's reader gave an image of another size"};
  }
  return IconImage{image->convertToFormat(QImage::Format_ARGB32), entry};
}

// The one image a picture or a cursor uses: the 32 x 32 one.
MediaResult<IconImage> decodeMainImage(std::span<const std::byte> file, IconFileType type) {
  auto directory = readIconDirectory(file, type);
  if (!directory) return directory.error();
  const int side = IconPicture::kSidePixels;
  return decodeEntry(file, directory.value(), directory->entryOfSize(side, side));
}

}  // namespace

MediaResult<std::vector<IconImage>> decodeIconImages(std::span<const std::byte> file, IconFileType type) {
  auto directory = readIconDirectory(file, type);
  if (!directory) return directory.error();
  std::vector<IconImage> images;
  for (std::size_t i = 0; i < directory->entries.size(); ++i) {
    auto image = decodeEntry(file, directory.value(), i);
    if (!image) return image.error();
    images.push_back(std::move(image.value()));
  }
  return images;
}

MediaResult<SharedPicture> decodeIconPicture(std::span<const std::byte> file, IconFileType type) {
  auto main = decodeMainImage(file, type);
  if (!main) return main.error();
  return SharedPicture(std::make_shared<IconPicture>(std::move(main->image)));
}

MediaResult<CursorImage> decodeCursorFile(std::span<const std::byte> file) {
  auto directory = readIconDirectory(file, IconFileType::Cursor);
  if (!directory) return directory.error();
  auto first = decodeEntry(file, directory.value(), 0);
  if (!first) return first.error();
  const QPoint hotSpot(first->entry.wPlanes, first->entry.wBitCount);
  if (!first->image.rect().contains(hotSpot)) {
    return MediaError{"CUR: hot spot (" + std::to_string(hotSpot.x()) + "," + std::to_string(hotSpot.y()) +
                      ") lies outside its image"};
  }
  return CursorImage{std::move(first->image), hotSpot};
}

MediaResult<CursorImage> decodeIconAsCursor(std::span<const std::byte> file) {
  auto main = decodeMainImage(file, IconFileType::Icon);
  if (!main) return main.error();
  const QPoint centre(main->image.width() / 2, main->image.height() / 2);
  return CursorImage{std::move(main->image), centre};
}
