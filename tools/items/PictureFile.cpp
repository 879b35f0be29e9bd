#include "tools/items/PictureFile.h"

#include "media/items/ItemDecoder.h"
#include "media/wmf/WmfDecoder.h"
#include "media/wmf/WmfHeader.h"

namespace {

// A plain metafile starts with its META_HEADER: type 1 (memory) or 2 (disk),
// then a header size of 9 words.
bool startsWithMetaHeader(std::span<const std::byte> file) {
  if (file.size() < 4) return false;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned>(file[i]); };
  return (byte(0) == 1 || byte(0) == 2) && byte(1) == 0 && byte(2) == 9 && byte(3) == 0;
}

}  // namespace

MediaResult<DecodedPictureFile> decodePictureFile(std::span<const std::byte> file) {
  if (wmf::hasPlaceableKey(file) || startsWithMetaHeader(file)) {
    auto picture = decodeWmfFile(file);
    if (!picture) return picture.error();
    return DecodedPictureFile{picture.value(), picture.value()->problem()};
  }
  auto picture = decodeItemPicture(file);
  if (!picture) return picture.error();
  return DecodedPictureFile{picture.value(), std::nullopt};
}
