#pragma once
// Writes uncompressed bottom-up DIBs (the BitmapInfoHeader, any colour table,
// the rows): inside .bmp files and metafile bitmap records.

#include "media/bytes/ByteWriter.h"
#include "media/gdi/BitmapInfoHeader.h"

#include <QImage>

namespace gdi {

// `image` at 24 bits per pixel.
void writeDib24(ByteWriter& out, const QImage& image);
// The bytes writeDib24 takes for a `width` x `height` image.
std::uint32_t dib24Bytes(int width, int height);

// A two-colour DIB: bit set (white) where `white(x, y)` holds.
template <typename WhiteAt>
void writeDib1(ByteWriter& out, int width, int height, WhiteAt white);
// The header and palette part of writeDib1.
void writeDib1Header(ByteWriter& out, int width, int height);

template <typename WhiteAt>
void writeDib1(ByteWriter& out, int width, int height, WhiteAt white) {
  writeDib1Header(out, width, height);
  const auto stride = static_cast<int>(dibRowStride(static_cast<std::uint64_t>(width), 1));
  for (int y = height - 1; y >= 0; --y) {
    std::uint8_t current = 0;
    int written = 0;
    for (int x = 0; x < width; ++x) {
      if (white(x, y)) current = static_cast<std::uint8_t>(current | (0x80 >> (x % 8)));
      if (x % 8 == 7 || x == width - 1) {
        out.u8(current);
        current = 0;
        ++written;
      }
    }
    out.zeros(static_cast<std::size_t>(stride - written));
  }
}

}  // namespace gdi
