// Fuzz target: arbitrary bytes as a metafile, decoded leniently (as a file
// from elsewhere) and played at natural size or stretched onto the fuzz
// surfaces; decoded strictly (as a built-in picture) too where the lenient
// reading met a malformed record. Every input must end in a picture or an
// error, never a crash, a hang or an allocation the data cannot back.

#include "FuzzCanvas.h"
#include "media/wmf/WmfDecoder.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ensureFuzzApplication();
  const std::span<const std::byte> file(reinterpret_cast<const std::byte*>(data), size);
  const auto picture = decodeWmfFile(file);
  // Both readings run the same record parser; they part only at a malformed
  // record, where the strict one gives up. Without one the strict reading
  // would parse the same picture a second time.
  if (!picture.ok() || picture.value()->problem()) {
    if (auto strict = decodePlaceableWmf(file); strict.ok() && strict.value()) (void)strict.value()->naturalSizeTwips();
  }
  if (!picture.ok()) return 0;
  playOneWayOnFuzzSurfaces(
      data, size, [&](QPainter& painter) { picture.value()->draw(painter, QPoint(2, 3)); },
      [&](QPainter& painter) {
        picture.value()->drawInto(painter, QRectF(0, 0, kFuzzCanvasWidth, kFuzzCanvasHeight));
      });
  (void)picture.value()->sizeInPixels();
  return 0;
}
