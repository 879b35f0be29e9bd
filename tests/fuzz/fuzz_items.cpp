// Fuzz target: arbitrary bytes as an item's file image (kind detection, then
// decoding as a picture, a cursor and a window icon, and drawing the picture
// onto the fuzz surfaces), and as a whole item with its 8-byte header, through
// the item store and the picture library. Every input must end in a value or
// an error, never a crash, a hang or an allocation the data cannot back.

#include "FuzzCanvas.h"
#include "base/BrokenInvariant.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "media/items/ItemDecoder.h"
#include "media/items/ItemKind.h"
#include "media/items/ItemStore.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

struct Decoded {
  bool picture = false;
  bool cursor = false;
  bool icon = false;
};

Decoded decodeFileImage(std::span<const std::byte> file) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(file.data());
  if (!detectItemKind(file).ok()) return {};
  Decoded decoded;
  if (auto picture = decodeItemPicture(file); picture.ok() && picture.value()) {
    decoded.picture = true;
    playOnFuzzSurfaces(data, file.size(), [&](QPainter& painter) { picture.value()->draw(painter, QPoint(3, 5)); });
    (void)picture.value()->naturalSizeTwips();
    (void)picture.value()->sizeInPixels();
  }
  decoded.cursor = decodeItemCursor(file).ok();
  decoded.icon = decodeItemIcon(file).ok();
  return decoded;
}

// The same bytes as a built-in item, as the screens reach it. The picture
// library decodes with the same decoders as above; what it adds is the
// cache and the cursors and icons made from decoded images, so it is asked
// for what decoded.
void decodeAsItem(std::span<const std::byte> item) {
  const ItemEntry entries[] = {{"frmFuzz.Image1.Picture", item}};
  const ItemStore store(entries);
  const auto file = store.fileImage("frmFuzz.Image1.Picture");
  if (!file.ok()) return;
  const Decoded decoded = decodeFileImage(file.value());
  if (!decoded.picture && !decoded.cursor && !decoded.icon) return;
  const EmbeddedPictureLibrary library(store);
  try {
    if (decoded.picture) (void)library.picture("frmFuzz.Image1.Picture");
    if (decoded.cursor) (void)library.cursor("frmFuzz.Image1.Picture");
    if (decoded.icon) (void)library.icon("frmFuzz.Image1.Picture");
  } catch (const BrokenInvariant&) {
    // A broken item: the library reports it by throwing.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ensureFuzzApplication();
  const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
  decodeFileImage(bytes);
  decodeAsItem(bytes);
  return 0;
}
