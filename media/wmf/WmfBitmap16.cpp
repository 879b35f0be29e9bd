#include "media/wmf/WmfBitmap16.h"

namespace wmf {

namespace {

QRgb pixelAt(std::span<const std::byte> row, int x, int bitsPixel) {
  const auto at = [&](std::size_t i) { return std::to_integer<int>(row[i]); };
  const auto ux = static_cast<std::size_t>(x);
  if (bitsPixel == 1) return (at(ux / 8) >> (7 - ux % 8)) & 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
  const std::size_t first = ux * static_cast<std::size_t>(bitsPixel / 8);
  return qRgb(at(first + 2), at(first + 1), at(first));
}

}  // namespace

MediaResult<QImage> readBitmap16(ByteReader& in) {
  (void)in.i16le();  // Type
  const int width = in.i16le();
  const int height = in.i16le();
  const int widthBytes = in.i16le();
  (void)in.u8();  // Planes
  const int bitsPixel = in.u8();
  if (!in.ok()) return MediaError{"bitmap header past the record's end"};
  if (width <= 0 || height <= 0 || widthBytes < 0) return MediaError{"bitmap without pixels"};
  if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitsPixel) >
      static_cast<std::uint64_t>(widthBytes) * 8) {
    return MediaError{"bitmap rows shorter than the bitmap"};
  }
  if (static_cast<std::uint64_t>(widthBytes) * static_cast<std::uint64_t>(height) > in.remaining()) {
    return MediaError{"bitmap rows past the record's end"};
  }
  if (bitsPixel != 1 && bitsPixel != 24 && bitsPixel != 32) return QImage();
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return MediaError{"no memory for the bitmap"};
  for (int y = 0; y < height; ++y) {
    const auto row = in.bytes(static_cast<std::size_t>(widthBytes));
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) line[x] = pixelAt(row, x, bitsPixel);
  }
  return image;
}

}  // namespace wmf
