#include "media/gdi/DibDecoder.h"
#include "media/gdi/GdiConstants.h"

#include "media/bytes/ByteReader.h"
#include "media/gdi/BitmapInfoHeader.h"
#include "media/gdi/RleBitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace gdi {

namespace {

std::uint8_t byteAt(std::span<const std::byte> data, std::size_t index) {
  return std::to_integer<std::uint8_t>(data[index]);
}

// What the header says about the pixels, checked.
struct DibLayout {
  BitmapInfoHeader header;
  int width = 0;
  int height = 0;
  bool topDown = false;
  std::vector<QRgb> palette;
  std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
};

bool hasMasks(const BitmapInfoHeader& h) {
  return h.biCompression == Compression::BitFields || h.biCompression == Compression::AlphaBitFields;
}

// The masks that follow a 40-byte header; longer headers hold them inside.
std::size_t masksAfterHeader(const BitmapInfoHeader& h) {
  if (h.biSize != BitmapInfoHeader::kSize) return 0;
  if (h.biCompression == Compression::BitFields) return 12;
  if (h.biCompression == Compression::AlphaBitFields) return 16;
  return 0;
}

std::size_t colourEntryBytes(const BitmapInfoHeader& h, std::uint32_t colorUsage) {
  if (colorUsage == DIB_PAL_COLORS) return 2;
  return h.biSize == BitmapInfoHeader::kCoreSize ? 3 : 4;
}

void readMasks(std::span<const std::byte> info, DibLayout& layout) {
  const auto& h = layout.header;
  if (hasMasks(h) && h.biSize != BitmapInfoHeader::kCoreSize) {
    ByteReader in(info);
    in.seek(BitmapInfoHeader::kSize);  // masks follow the 40-byte header, or sit inside V4/V5 headers
    for (std::size_t i = 0; i < 3; ++i) layout.masks[i] = in.u32le();
    const bool hasAlphaMask = h.biCompression == Compression::AlphaBitFields || h.biSize > BitmapInfoHeader::kSize + 12;
    if (hasAlphaMask && in.remaining() >= 4) layout.masks[3] = in.u32le();
    // A 32-bit image with colour masks only still carries alpha in its top byte.
    if (h.biBitCount == 32 && layout.masks[3] == 0) layout.masks[3] = 0xFF000000u;
    if (in.ok() && (layout.masks[0] | layout.masks[1] | layout.masks[2]) != 0) return;
  }
  if (h.biBitCount == 16) layout.masks = {0x7C00, 0x03E0, 0x001F, 0};
  if (h.biBitCount == 32) layout.masks = {0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000u};
}

// A palette index as a grey. GDI takes DIB_PAL_COLORS indices modulo the
// selected palette's size; the grey ramp stands for a full 256-entry
// palette, so an index past it wraps round as it would there.
QRgb paletteIndexGrey(std::uint16_t index) {
  const int grey = index & 0xFF;
  return qRgb(grey, grey, grey);
}

void readPalette(std::span<const std::byte> info, std::uint32_t colorUsage, DibLayout& layout) {
  const auto& h = layout.header;
  if (h.biBitCount > 8) return;
  const std::uint32_t maxColours = 1u << h.biBitCount;
  // Missing entries (a short table) stay black, white for the second entry
  // of a monochrome bitmap, as a missing table means black and white.
  layout.palette.assign(maxColours, qRgb(0, 0, 0));
  if (h.biBitCount == 1) layout.palette[1] = qRgb(255, 255, 255);
  if (colorUsage == DIB_PAL_INDICES) return;
  const std::uint32_t count = (h.biClrUsed == 0 || h.biClrUsed > maxColours) ? maxColours : h.biClrUsed;
  const std::size_t entryBytes = colourEntryBytes(h, colorUsage);
  ByteReader in(info);
  in.seek(std::min<std::size_t>(h.biSize + masksAfterHeader(h), info.size()));
  for (std::uint32_t i = 0; i < count && in.remaining() >= entryBytes; ++i) {
    if (entryBytes == 2) {
      layout.palette[i] = paletteIndexGrey(in.u16le());
      continue;
    }
    const int blue = in.u8(), green = in.u8(), red = in.u8();
    if (entryBytes == 4) in.skip(1);
    layout.palette[i] = qRgb(red, green, blue);
  }
}

MediaResult<DibLayout> readLayout(std::span<const std::byte> info, std::uint32_t colorUsage) {
  ByteReader in(info);
  DibLayout layout;
  layout.header = readBitmapInfoHeader(in);
  const auto& h = layout.header;
  if (!in.ok() || (h.biSize != BitmapInfoHeader::kCoreSize && h.biSize < BitmapInfoHeader::kSize) ||
      h.biSize > info.size()) {
    return MediaError{"bitmap header runs past its end"};
  }
  const std::int64_t width = h.biWidth;
  const std::int64_t height = h.biHeight < 0 ? -std::int64_t{h.biHeight} : h.biHeight;
  if (width <= 0 || height <= 0 || width > kMaxDibSide || height > kMaxDibSide || width * height > kMaxDibPixels) {
    return MediaError{"bitmap size out of range"};
  }
  layout.width = static_cast<int>(width);
  layout.height = static_cast<int>(height);
  layout.topDown = h.biHeight < 0;
  readMasks(info, layout);
  readPalette(info, colorUsage, layout);
  return layout;
}

std::uint32_t pixelBits(std::span<const std::byte> row, int x, int bitCount) {
  const auto ux = static_cast<std::size_t>(x);
  switch (bitCount) {
    case 1: return (byteAt(row, ux / 8) >> (7 - ux % 8)) & 1u;
    case 4: return (byteAt(row, ux / 2) >> (ux % 2 == 0 ? 4 : 0)) & 0xFu;
    case 8: return byteAt(row, ux);
    case 16: return byteAt(row, ux * 2) | (byteAt(row, ux * 2 + 1) << 8);
    case 24: return byteAt(row, ux * 3) | (byteAt(row, ux * 3 + 1) << 8) | (byteAt(row, ux * 3 + 2) << 16);
    default:
      return byteAt(row, ux * 4) | (byteAt(row, ux * 4 + 1) << 8) | (byteAt(row, ux * 4 + 2) << 16) |
             (static_cast<std::uint32_t>(byteAt(row, ux * 4 + 3)) << 24);
  }
}

// Scales the bits of `pixel` under `mask` to 0..255.
int maskedComponent(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint64_t maximum = mask >> shift;
  return static_cast<int>(std::uint64_t{(pixel & mask) >> shift} * 255u / maximum);
}

QRgb toRgb(std::uint32_t pixel, const DibLayout& layout, bool keepAlpha) {
  const int bits = layout.header.biBitCount;
  if (bits <= 8) return layout.palette[pixel % layout.palette.size()];
  if (bits == 24) return qRgb((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
  const auto& m = layout.masks;
  const int red = maskedComponent(pixel, m[0]), green = maskedComponent(pixel, m[1]);
  const int blue = maskedComponent(pixel, m[2]);
  if (!keepAlpha) return qRgb(red, green, blue);
  const int alpha = maskedComponent(pixel, m[3]);
  // AlphaBlend's source is premultiplied; keep it valid as such.
  return qRgba(std::min(red, alpha), std::min(green, alpha), std::min(blue, alpha), alpha);
}

// 24-bit rows (every photograph of the program, and most bitmaps in
// metafiles) need no palette or masks: blue, green, red, copied straight
// into the image without the general path's per-pixel choices, which would
// make them several times slower to read.
void copyTrueColourRow(std::span<const std::byte> row, int width, QRgb* to) {
  const std::byte* from = row.data();  // the caller has checked that the row holds `width` pixels
  for (int x = 0; x < width; ++x, from += 3) {
    to[x] = qRgb(std::to_integer<int>(from[2]), std::to_integer<int>(from[1]), std::to_integer<int>(from[0]));
  }
}

void decodeRow(std::span<const std::byte> row, const DibLayout& layout, bool keepAlpha, QRgb* line) {
  const int bitCount = layout.header.biBitCount;
  if (bitCount == 24) {
    copyTrueColourRow(row, layout.width, line);
    return;
  }
  for (int x = 0; x < layout.width; ++x) line[x] = toRgb(pixelBits(row, x, bitCount), layout, keepAlpha);
}

MediaResult<QImage> decodeUncompressed(const DibLayout& layout, std::span<const std::byte> bits, bool keepAlpha) {
  const int bitCount = layout.header.biBitCount;
  const std::uint64_t stride =
      dibRowStride(static_cast<std::uint64_t>(layout.width), static_cast<std::uint64_t>(bitCount));
  // The last row's padding is often left out.
  const std::uint64_t lastRow =
      (static_cast<std::uint64_t>(layout.width) * static_cast<std::uint64_t>(bitCount) + 7) / 8;
  if (stride * static_cast<std::uint64_t>(layout.height - 1) + lastRow > bits.size()) {
    return MediaError{"bitmap bits too short"};
  }
  const bool alpha = keepAlpha && bitCount == 32;
  QImage image(layout.width, layout.height, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  if (image.isNull()) return MediaError{"out of memory for a bitmap"};
  for (int y = 0; y < layout.height; ++y) {
    const int sourceRow = layout.topDown ? y : layout.height - 1 - y;
    const std::size_t offset = static_cast<std::size_t>(sourceRow) * stride;
    const auto row = bits.subspan(offset, std::min<std::size_t>(stride, bits.size() - offset));
    decodeRow(row, layout, alpha, reinterpret_cast<QRgb*>(image.scanLine(y)));
  }
  return image;
}

MediaResult<QImage> decodeRle(const DibLayout& layout, std::span<const std::byte> bits) {
  const bool rle4 = layout.header.biCompression == Compression::Rle4;
  if (layout.header.biBitCount != (rle4 ? 4 : 8)) return MediaError{"RLE bitmap with wrong bits per pixel"};
  const auto indices = expandRle(bits, layout.width, layout.height, rle4);
  QImage image(layout.width, layout.height, QImage::Format_RGB32);
  if (image.isNull()) return MediaError{"out of memory for a bitmap"};
  const auto width = static_cast<std::size_t>(layout.width);
  for (int y = 0; y < layout.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(layout.height - 1 - y));
    for (std::size_t x = 0; x < width; ++x) {
      line[x] = layout.palette[indices[static_cast<std::size_t>(y) * width + x] % layout.palette.size()];
    }
  }
  return image;
}

MediaResult<QImage> decodeEmbeddedImage(const DibLayout& layout, std::span<const std::byte> bits) {
  const QByteArray data =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bits.data()), static_cast<qsizetype>(bits.size()));
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, layout.header.biCompression == Compression::Jpeg ? "jpeg" : "png");
  // A payload Qt cannot read is skipped, not fatal: the record around it
  // is sound, and the rest of the picture still draws.
  const QSize size = reader.size();
  if (!size.isValid()) return QImage();
  if (size.width() > kMaxDibSide || size.height() > kMaxDibSide ||
      std::int64_t{size.width()} * size.height() > kMaxDibPixels) {
    return MediaError{"embedded image size out of range"};
  }
  const QImage image = reader.read();
  if (image.isNull()) return QImage();
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

MediaResult<QImage> decodePixels(const DibLayout& layout, std::span<const std::byte> bits, bool keepAlpha) {
  const std::uint32_t compression = layout.header.biCompression;
  if (compression == Compression::Jpeg || compression == Compression::Png) return decodeEmbeddedImage(layout, bits);
  if (!isDibBitCount(layout.header.biBitCount)) return QImage();
  switch (compression) {
    case Compression::Rgb:
    case Compression::BitFields:
    case Compression::AlphaBitFields: return decodeUncompressed(layout, bits, keepAlpha);
    case Compression::Rle8:
    case Compression::Rle4: return decodeRle(layout, bits);
    default: return QImage();
  }
}

// Where a packed DIB's bits begin. ColorUsed 0 means a full table for
// palette bitmaps, but some writers store fewer entries with it: when the
// full table and the rows do not fit, the table is what lies before the rows.
std::size_t packedBitsOffset(const BitmapInfoHeader& h, std::uint32_t colorUsage, std::size_t available) {
  const std::size_t headerBytes = h.biSize + masksAfterHeader(h);
  if (colorUsage == DIB_PAL_INDICES) return headerBytes;
  const std::uint64_t entryBytes = colourEntryBytes(h, colorUsage);
  if (h.biBitCount > 8) {
    const std::uint64_t count = h.biSize == BitmapInfoHeader::kCoreSize ? 0 : h.biClrUsed;
    return static_cast<std::size_t>(std::min<std::uint64_t>(headerBytes + count * entryBytes, available + 1));
  }
  const std::uint64_t full = 1u << h.biBitCount;
  std::uint64_t count = h.biClrUsed == 0 || h.biClrUsed > full ? full : h.biClrUsed;
  const bool uncompressed = h.biCompression == Compression::Rgb || h.biCompression == Compression::BitFields;
  const std::int64_t rows = h.biHeight < 0 ? -std::int64_t{h.biHeight} : h.biHeight;
  const std::uint64_t pixelBytes = uncompressed ? dibRowStride(static_cast<std::uint32_t>(h.biWidth), h.biBitCount) *
                                                      static_cast<std::uint64_t>(rows)
                                                : 0;
  if (h.biClrUsed == 0 && uncompressed && headerBytes + count * entryBytes + pixelBytes > available &&
      headerBytes + pixelBytes <= available) {
    count = (available - headerBytes - pixelBytes) / entryBytes;
  }
  return static_cast<std::size_t>(std::min<std::uint64_t>(headerBytes + count * entryBytes, available + 1));
}

}  // namespace

std::optional<std::int64_t> dibPixelCount(std::span<const std::byte> bitmapInfo) {
  ByteReader in(bitmapInfo);
  const BitmapInfoHeader header = readBitmapInfoHeader(in);
  if (!in.ok()) return std::nullopt;
  const std::int64_t height = header.biHeight < 0 ? -std::int64_t{header.biHeight} : header.biHeight;
  return std::int64_t{header.biWidth} * height;
}

MediaResult<DecodedDib> decodeDib(std::span<const std::byte> bitmapInfo, std::span<const std::byte> bits,
                                  std::uint32_t colorUsage, bool keepAlpha) {
  auto layout = readLayout(bitmapInfo, colorUsage);
  if (!layout) return layout.error();
  auto image = decodePixels(layout.value(), bits, keepAlpha);
  if (!image) return image.error();
  return DecodedDib{std::move(image.value()), !layout->topDown};
}

MediaResult<DecodedDib> decodePackedDib(std::span<const std::byte> packed, std::uint32_t colorUsage) {
  ByteReader in(packed);
  const BitmapInfoHeader header = readBitmapInfoHeader(in);
  if (!in.ok()) return MediaError{"bitmap header runs past its end"};
  if (header.biWidth <= 0 || header.biWidth > kMaxDibSide) return MediaError{"bitmap size out of range"};
  const std::size_t bitsOffset = packedBitsOffset(header, colorUsage, packed.size());
  if (bitsOffset > packed.size()) return MediaError{"bitmap colour table runs past its end"};
  return decodeDib(packed.first(bitsOffset), packed.subspan(bitsOffset), colorUsage);
}

bool looksLikeDib(std::span<const std::byte> data) {
  ByteReader in(data);
  const std::uint32_t size = in.u32le();
  return in.ok() && (size == BitmapInfoHeader::kCoreSize || size == BitmapInfoHeader::kSize || size == 52 ||
                     size == 56 || size == BitmapInfoHeader::kV4Size || size == BitmapInfoHeader::kV5Size);
}

}  // namespace gdi
