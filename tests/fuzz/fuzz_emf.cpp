// Fuzz target for enhanced metafiles: decode, then play onto the fuzz
// surfaces, stretched to them or at natural size, so that every record the
// parser accepts is also drawn. Whatever the input, the decoder returns a
// value or an error and the player neither crashes nor hangs.

#include "FuzzCanvas.h"
#include "media/emf/EmfDecoder.h"
#include "media/emf/EmfPicture.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ensureFuzzApplication();
  const auto picture = decodeEmfPicture(std::span(reinterpret_cast<const std::byte*>(data), size));
  if (!picture) return 0;
  playOneWayOnFuzzSurfaces(
      data, size, [&](QPainter& painter) { picture.value()->draw(painter, QPoint(-5, -3)); },
      [&](QPainter& painter) {
        picture.value()->drawInto(painter, QRectF(1, 1, kFuzzCanvasWidth - 2, kFuzzCanvasHeight - 2));
      });
  return 0;
}
