#include "media/bitmaps/IconWriter.h"

#include "media/bitmaps/BitmapHeaders.h"
#include "media/bitmaps/IconDirectory.h"
#include "media/bitmaps/ImageLimits.h"
#include "media/bitmaps/VgaPalette.h"
#include "media/bytes/ByteWriter.h"

#include <span>
#include <string>

namespace {

constexpr std::uint16_t kBitsPerPixel = 4;
constexpr std::uint32_t kColours = 16;

// One image as it follows the directory: header, palette, colour rows, mask rows.
struct EncodedImage {
  int side = 0;
  std::vector<std::byte> bytes;
};

std::uint32_t colourRowsSize(int side) {
  return static_cast<std::uint32_t>(gdi::dibRowStride(static_cast<std::uint64_t>(side), kBitsPerPixel)) *
         static_cast<std::uint32_t>(side);
}

std::uint32_t maskRowsSize(int side) {
  return static_cast<std::uint32_t>(gdi::dibRowStride(static_cast<std::uint64_t>(side), 1)) *
         static_cast<std::uint32_t>(side);
}

void writeImageHeader(ByteWriter& writer, int side) {
  gdi::BitmapInfoHeader info;
  info.biWidth = side;
  info.biHeight = 2 * side;  // colour rows and mask rows together
  info.biBitCount = kBitsPerPixel;
  info.biSizeImage = colourRowsSize(side) + maskRowsSize(side);
  gdi::writeBitmapInfoHeader(writer, info);
}

void writePalette(ByteWriter& writer) {
  for (const QRgb colour : kVgaPalette) {  // RGBQUAD: blue, green, red, reserved
    writer.u8(static_cast<std::uint8_t>(qBlue(colour)));
    writer.u8(static_cast<std::uint8_t>(qGreen(colour)));
    writer.u8(static_cast<std::uint8_t>(qRed(colour)));
    writer.u8(0);
  }
}

// Two pixels a byte, the left one in the high nibble; rows bottom-up.
void writeColourRows(ByteWriter& writer, const QImage& image) {
  const auto stride = gdi::dibRowStride(static_cast<std::uint64_t>(image.width()), kBitsPerPixel);
  for (int y = image.height() - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      const int index = isTransparent(pixel) ? 0 : nearestVgaIndex(pixel);
      row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
    }
    for (const std::uint8_t byte : row) writer.u8(byte);
  }
}

// One bit a pixel, the leftmost in the high bit; a set bit is transparent.
void writeMaskRows(ByteWriter& writer, const QImage& image) {
  const auto stride = gdi::dibRowStride(static_cast<std::uint64_t>(image.width()), 1);
  for (int y = image.height() - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < image.width(); ++x) {
      if (!isTransparent(image.pixel(x, y))) continue;
      row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    for (const std::uint8_t byte : row) writer.u8(byte);
  }
}

MediaResult<EncodedImage> encodeImage(const QImage& source, int side) {
  if (source.width() != side || source.height() != side) {
    return MediaError{"icon image of " + std::to_string(source.width()) + " x " + std::to_string(source.height()) +
                      " where " + std::to_string(side) + " x " + std::to_string(side) + " is needed"};
  }
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  ByteWriter writer;
  writeImageHeader(writer, side);
  writePalette(writer);
  writeColourRows(writer, image);
  writeMaskRows(writer, image);
  return EncodedImage{side, writer.take()};
}

// Icons: planes 1 and the bit count. Cursors put the hot spot in those two fields.
struct EntryFields {
  std::uint16_t planesOrHotSpotX = 1;
  std::uint16_t bitCountOrHotSpotY = kBitsPerPixel;
};

std::vector<std::byte> assemble(IconFileType type, std::span<const EncodedImage> images, EntryFields fields) {
  ByteWriter writer;
  writer.u16le(0);  // idReserved
  writer.u16le(static_cast<std::uint16_t>(type));
  writer.u16le(static_cast<std::uint16_t>(images.size()));
  auto offset = static_cast<std::uint32_t>(IconDir::kSize + images.size() * IconDirEntry::kSize);
  for (const EncodedImage& image : images) {
    writer.u8(static_cast<std::uint8_t>(image.side));  // bWidth
    writer.u8(static_cast<std::uint8_t>(image.side));  // bHeight
    writer.u8(kColours);                               // bColorCount
    writer.u8(0);                                      // bReserved
    writer.u16le(fields.planesOrHotSpotX);
    writer.u16le(fields.bitCountOrHotSpotY);
    writer.u32le(static_cast<std::uint32_t>(image.bytes.size()));
    writer.u32le(offset);
    offset += static_cast<std::uint32_t>(image.bytes.size());
  }
  for (const EncodedImage& image : images) writer.bytes(image.bytes);
  return writer.take();
}

}  // namespace

MediaResult<std::vector<std::byte>> writeIco(const QImage& image32, const QImage& image16) {
  auto large = encodeImage(image32, 32);
  if (!large) return MediaError{"ICO: " + large.error().message};
  auto small = encodeImage(image16, 16);
  if (!small) return MediaError{"ICO: " + small.error().message};
  const EncodedImage images[] = {std::move(large.value()), std::move(small.value())};
  return assemble(IconFileType::Icon, images, EntryFields{});
}

MediaResult<std::vector<std::byte>> writeCur(const QImage& image32, QPoint hotSpot) {
  auto image = encodeImage(image32, 32);
  if (!image) return MediaError{"CUR: " + image.error().message};
  if (!QRect(0, 0, 32, 32).contains(hotSpot)) return MediaError{"CUR: hot spot outside the 32 x 32 image"};
  const EncodedImage images[] = {std::move(image.value())};
  return assemble(IconFileType::Cursor, images,
                  EntryFields{static_cast<std::uint16_t>(hotSpot.x()), static_cast<std::uint16_t>(hotSpot.y())});
}
