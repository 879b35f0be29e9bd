#pragma once
// The file header of a .bmp file, as the Windows bitmap documentation names
// it: a BITMAPFILEHEADER, then the BITMAPINFOHEADER every bitmap has
// (media/gdi/BitmapInfoHeader.h).

#include "media/bytes/ByteWriter.h"
#include "media/gdi/BitmapInfoHeader.h"

#include <cstdint>

class ByteReader;

// BITMAPFILEHEADER: "information about the type, size, and layout of a file
// that contains a DIB".
struct BitmapFileHeader {
  static constexpr std::uint32_t kSize = 14;
  static constexpr std::uint16_t kTypeBM = 0x4D42;  // "BM"

  std::uint16_t bfType = kTypeBM;
  std::uint32_t bfSize = 0;  // the size of the whole file
  std::uint16_t bfReserved1 = 0;
  std::uint16_t bfReserved2 = 0;
  std::uint32_t bfOffBits = 0;  // from the start of the file to the pixel array
};

// Read field by field; the caller checks reader.ok() afterwards.
BitmapFileHeader readBitmapFileHeader(ByteReader& reader);
void writeBitmapFileHeader(ByteWriter& writer, const BitmapFileHeader& header);
