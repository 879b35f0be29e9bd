#include "media/gdi/RleBitmap.h"

namespace gdi {

namespace {

std::uint8_t byteAt(std::span<const std::byte> data, std::size_t index) {
  return std::to_integer<std::uint8_t>(data[index]);
}

// The i-th index of a run: RLE4 packs two, high nibble first.
std::uint8_t nibbleOrByte(std::uint8_t value, int i, bool rle4) {
  if (!rle4) return value;
  return static_cast<std::uint8_t>(i % 2 == 0 ? value >> 4 : value & 0xF);
}

}  // namespace

std::vector<std::uint8_t> expandRle(std::span<const std::byte> bits, int width, int height, bool rle4) {
  const auto w = static_cast<std::size_t>(width > 0 ? width : 0);
  const auto h = static_cast<std::size_t>(height > 0 ? height : 0);
  std::vector<std::uint8_t> indices(w * h, 0);
  std::size_t x = 0, y = 0, pos = 0;
  const auto put = [&](std::uint8_t index) {
    if (x < w && y < h) indices[y * w + x] = index;
    ++x;
  };
  while (pos + 1 < bits.size() && y < h) {
    const std::uint8_t count = byteAt(bits, pos), code = byteAt(bits, pos + 1);
    pos += 2;
    if (count > 0) {  // encoded run: `count` pixels of `code`
      for (int i = 0; i < count; ++i) put(nibbleOrByte(code, i, rle4));
    } else if (code == 0) {  // end of line
      x = 0;
      ++y;
    } else if (code == 1) {  // end of bitmap
      break;
    } else if (code == 2) {  // delta: move right and up
      if (pos + 1 >= bits.size()) break;
      x += byteAt(bits, pos);
      y += byteAt(bits, pos + 1);
      pos += 2;
    } else {  // absolute run of `code` pixels
      const std::size_t bytes = rle4 ? (code + 1u) / 2 : code;
      if (bytes > bits.size() - pos) break;
      for (int i = 0; i < code; ++i)
        put(nibbleOrByte(byteAt(bits, pos + static_cast<std::size_t>(rle4 ? i / 2 : i)), i, rle4));
      pos += bytes + (bytes % 2);  // absolute runs are padded to 16 bits
    }
  }
  return indices;
}

}  // namespace gdi
