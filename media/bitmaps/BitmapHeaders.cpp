#include "media/bitmaps/BitmapHeaders.h"

#include "media/bytes/ByteReader.h"

BitmapFileHeader readBitmapFileHeader(ByteReader& reader) {
  BitmapFileHeader header;
  header.bfType = reader.u16le();
  header.bfSize = reader.u32le();
  header.bfReserved1 = reader.u16le();
  header.bfReserved2 = reader.u16le();
  header.bfOffBits = reader.u32le();
  return header;
}

void writeBitmapFileHeader(ByteWriter& writer, const BitmapFileHeader& header) {
  writer.u16le(header.bfType);
  writer.u32le(header.bfSize);
  writer.u16le(header.bfReserved1);
  writer.u16le(header.bfReserved2);
  writer.u32le(header.bfOffBits);
}
