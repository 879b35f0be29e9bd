#pragma once
// BITMAPINFOHEADER: "information about the dimensions and color format of a
// DIB", the header of every device-independent bitmap, in a .bmp file, an
// icon or cursor, or a metafile record. Later versions (BITMAPV4HEADER,
// BITMAPV5HEADER) start with the same fields and give a larger biSize; the
// 12-byte BITMAPCOREHEADER of older files is read into the same fields.

#include "media/bytes/ByteWriter.h"

#include <cstdint>

class ByteReader;

namespace gdi {

// Sides and pixel counts above these are an error, whatever the data that
// follows: far beyond any picture of the program, small enough that a
// hostile header cannot exhaust memory (128 MB as 32-bit pixels).
inline constexpr std::int64_t kMaxDibSide = 16384;
inline constexpr std::int64_t kMaxDibPixels = std::int64_t{32} * 1024 * 1024;

// biCompression values.
namespace Compression {
inline constexpr std::uint32_t Rgb = 0;
inline constexpr std::uint32_t Rle8 = 1;
inline constexpr std::uint32_t Rle4 = 2;
inline constexpr std::uint32_t BitFields = 3;
inline constexpr std::uint32_t Jpeg = 4;
inline constexpr std::uint32_t Png = 5;
inline constexpr std::uint32_t AlphaBitFields = 6;
}  // namespace Compression

struct BitmapInfoHeader {
  static constexpr std::uint32_t kCoreSize = 12;
  static constexpr std::uint32_t kSize = 40;
  static constexpr std::uint32_t kV4Size = 108;
  static constexpr std::uint32_t kV5Size = 124;

  std::uint32_t biSize = kSize;
  std::int32_t biWidth = 0;
  std::int32_t biHeight = 0;  // positive: rows bottom-up; negative: top-down
  std::uint16_t biPlanes = 1;
  std::uint16_t biBitCount = 0;
  std::uint32_t biCompression = Compression::Rgb;
  std::uint32_t biSizeImage = 0;
  std::int32_t biXPelsPerMeter = 0;
  std::int32_t biYPelsPerMeter = 0;
  std::uint32_t biClrUsed = 0;  // 0: the full 2^biBitCount colours for up to 8 bits per pixel
  std::uint32_t biClrImportant = 0;

  // The colour-table entries that follow the header (none above 8 bits per pixel).
  std::uint32_t colourCount() const;
};

// The bits per pixel a device-independent bitmap may have: 1, 4 or 8 with a
// colour table, 16, 24 or 32 without.
bool isDibBitCount(std::uint16_t bits);

// Read field by field; the caller checks reader.ok() afterwards.
BitmapInfoHeader readBitmapInfoHeader(ByteReader& reader);
void writeBitmapInfoHeader(ByteWriter& writer, const BitmapInfoHeader& header);

// Bytes in one row of a device-independent bitmap: rows are padded to whole
// 32-bit words. 64-bit so that no declared size can overflow it.
constexpr std::uint64_t dibRowStride(std::uint64_t width, std::uint64_t bitsPerPixel) {
  return (width * bitsPerPixel + 31) / 32 * 4;
}

}  // namespace gdi
