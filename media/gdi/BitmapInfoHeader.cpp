#include "media/gdi/BitmapInfoHeader.h"

#include "media/bytes/ByteReader.h"

namespace gdi {

std::uint32_t BitmapInfoHeader::colourCount() const {
  if (biBitCount > 8) return 0;
  return biClrUsed != 0 ? biClrUsed : 1u << biBitCount;
}

bool isDibBitCount(std::uint16_t bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

BitmapInfoHeader readBitmapInfoHeader(ByteReader& reader) {
  BitmapInfoHeader header;
  header.biSize = reader.u32le();
  if (header.biSize == BitmapInfoHeader::kCoreSize) {  // 16-bit sizes, no compression
    header.biWidth = reader.u16le();
    header.biHeight = reader.u16le();
    header.biPlanes = reader.u16le();
    header.biBitCount = reader.u16le();
    return header;
  }
  header.biWidth = reader.i32le();
  header.biHeight = reader.i32le();
  header.biPlanes = reader.u16le();
  header.biBitCount = reader.u16le();
  header.biCompression = reader.u32le();
  header.biSizeImage = reader.u32le();
  header.biXPelsPerMeter = reader.i32le();
  header.biYPelsPerMeter = reader.i32le();
  header.biClrUsed = reader.u32le();
  header.biClrImportant = reader.u32le();
  return header;
}

void writeBitmapInfoHeader(ByteWriter& writer, const BitmapInfoHeader& header) {
  writer.u32le(header.biSize);
  writer.i32le(header.biWidth);
  writer.i32le(header.biHeight);
  writer.u16le(header.biPlanes);
  writer.u16le(header.biBitCount);
  writer.u32le(header.biCompression);
  writer.u32le(header.biSizeImage);
  writer.i32le(header.biXPelsPerMeter);
  writer.i32le(header.biYPelsPerMeter);
  writer.u32le(header.biClrUsed);
  writer.u32le(header.biClrImportant);
}

}  // namespace gdi
