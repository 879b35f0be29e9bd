#include "media/gdi/DibWriter.h"

namespace gdi {

namespace {

std::uint32_t rowBytes(int width, int bitCount) {
  return static_cast<std::uint32_t>(
      dibRowStride(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(bitCount)));
}

}  // namespace

std::uint32_t dib24Bytes(int width, int height) {
  return BitmapInfoHeader::kSize + rowBytes(width, 24) * static_cast<std::uint32_t>(height);
}

void writeDib24(ByteWriter& out, const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  const int width = image.width();
  const int height = image.height();
  const std::uint32_t stride = rowBytes(width, 24);
  BitmapInfoHeader header;
  header.biWidth = width;
  header.biHeight = height;
  header.biBitCount = 24;
  header.biSizeImage = stride * static_cast<std::uint32_t>(height);
  writeBitmapInfoHeader(out, header);
  for (int y = height - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      out.u8(static_cast<std::uint8_t>(qBlue(line[x])));
      out.u8(static_cast<std::uint8_t>(qGreen(line[x])));
      out.u8(static_cast<std::uint8_t>(qRed(line[x])));
    }
    out.zeros(stride - static_cast<std::size_t>(width) * 3);
  }
}

void writeDib1Header(ByteWriter& out, int width, int height) {
  BitmapInfoHeader header;
  header.biWidth = width;
  header.biHeight = height;
  header.biBitCount = 1;
  header.biSizeImage = rowBytes(width, 1) * static_cast<std::uint32_t>(height);
  header.biClrUsed = 2;
  writeBitmapInfoHeader(out, header);
  out.u32le(0x00000000);  // entry 0: black
  out.u32le(0x00FFFFFF);  // entry 1: white
}

}  // namespace gdi
