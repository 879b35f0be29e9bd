#include "media/bitmaps/BitmapDecoder.h"

#include "media/bitmaps/BitmapHeaders.h"
#include "media/bitmaps/BitmapPicture.h"
#include "media/bitmaps/ImageLimits.h"
#include "media/bitmaps/QtImageReading.h"
#include "media/bytes/ByteReader.h"

#include <cstdlib>
#include <string>

namespace {

MediaError bitmapError(const std::string& what) {
  return MediaError{"BMP: " + what};
}

bool isSupportedInfoHeaderSize(std::uint32_t size) {
  return size == gdi::BitmapInfoHeader::kSize || size == gdi::BitmapInfoHeader::kV4Size || size == gdi::BitmapInfoHeader::kV5Size;
}

bool isSupportedBitCount(std::uint16_t bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

std::optional<MediaError> checkFormat(const gdi::BitmapInfoHeader& info) {
  if (!isSupportedInfoHeaderSize(info.biSize)) {
    return bitmapError("information header of " + std::to_string(info.biSize) + " bytes is not supported");
  }
  if (info.biPlanes != 1) return bitmapError(std::to_string(info.biPlanes) + " colour planes, not 1");
  if (!isSupportedBitCount(info.biBitCount)) {
    return bitmapError(std::to_string(info.biBitCount) + " bits per pixel is not a bitmap depth");
  }
  const bool bitfields =
      info.biCompression == gdi::Compression::BitFields && (info.biBitCount == 16 || info.biBitCount == 32);
  if (info.biCompression != gdi::Compression::Rgb && !bitfields) {
    return bitmapError("compression method " + std::to_string(info.biCompression) + " is not supported");
  }
  if (info.biBitCount <= 8 && info.colourCount() > (1u << info.biBitCount)) {
    return bitmapError(std::to_string(info.biClrUsed) + " colours for " + std::to_string(info.biBitCount) +
                       " bits per pixel");
  }
  return std::nullopt;
}

// Everything the headers declare must lie within the file: the colour table
// (and the three colour masks of a BI_BITFIELDS bitmap with the short
// header) after the information header, and every row of pixels from
// bfOffBits on.
std::optional<MediaError> checkExtents(const BitmapFileHeader& file, const gdi::BitmapInfoHeader& info,
                                       std::uint64_t fileSize) {
  const std::uint64_t masks =
      info.biCompression == gdi::Compression::BitFields && info.biSize == gdi::BitmapInfoHeader::kSize ? 12 : 0;
  const std::uint64_t tableEnd =
      BitmapFileHeader::kSize + std::uint64_t{info.biSize} + masks + std::uint64_t{info.colourCount()} * 4;
  if (tableEnd > fileSize) return bitmapError("colour table runs past the end of the file");
  if (file.bfOffBits < BitmapFileHeader::kSize + info.biSize) {
    return bitmapError("pixel data offset " + std::to_string(file.bfOffBits) + " lies inside the headers");
  }
  const std::uint64_t rows = static_cast<std::uint64_t>(std::llabs(std::int64_t{info.biHeight}));
  const std::uint64_t pixelBytes = gdi::dibRowStride(static_cast<std::uint64_t>(info.biWidth), info.biBitCount) * rows;
  if (std::uint64_t{file.bfOffBits} + pixelBytes > fileSize) {
    return bitmapError("pixel data of " + std::to_string(pixelBytes) + " bytes at offset " +
                       std::to_string(file.bfOffBits) + " runs past the end of the " + std::to_string(fileSize) +
                       "-byte file");
  }
  return std::nullopt;
}

std::optional<MediaError> checkBitmapHeaders(std::span<const std::byte> data) {
  ByteReader reader(data);
  const BitmapFileHeader file = readBitmapFileHeader(reader);
  const gdi::BitmapInfoHeader info = gdi::readBitmapInfoHeader(reader);
  if (!reader.ok()) return bitmapError("file too short for its headers");
  if (file.bfType != BitmapFileHeader::kTypeBM) return bitmapError("no \"BM\" signature");
  if (auto error = checkFormat(info)) return error;
  if (auto error = checkImageDimensions(info.biWidth, std::llabs(std::int64_t{info.biHeight}))) {
    return bitmapError(error->message);
  }
  return checkExtents(file, info, data.size());
}

// Uncompressed 24-bit rows (every built-in photograph) need no decoder: each
// pixel is blue, green, red, each row padded to four bytes. They are read
// here, straight into the window's format, rather than through Qt's image
// reader, which asks every image-format plugin about the file and converts
// pixel by pixel through a general path several times slower.
bool isTrueColourRows(const gdi::BitmapInfoHeader& info) {
  return info.biBitCount == 24 && info.biCompression == gdi::Compression::Rgb;
}

void copyRow(const std::byte* from, int width, QRgb* to) {
  for (int x = 0; x < width; ++x, from += 3) {
    to[x] = qRgb(std::to_integer<int>(from[2]), std::to_integer<int>(from[1]), std::to_integer<int>(from[0]));
  }
}

QImage readTrueColourRows(std::span<const std::byte> data) {
  ByteReader reader(data);
  const BitmapFileHeader file = readBitmapFileHeader(reader);
  const gdi::BitmapInfoHeader info = gdi::readBitmapInfoHeader(reader);
  const int width = info.biWidth;
  const int height = static_cast<int>(std::llabs(std::int64_t{info.biHeight}));
  const auto stride = gdi::dibRowStride(static_cast<std::uint64_t>(width), 24);
  const bool bottomUp = info.biHeight > 0;
  // The header checks have made sure that every row lies within the file.
  const std::byte* rows = data.data() + file.bfOffBits;
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    const int stored = bottomUp ? height - 1 - y : y;
    copyRow(rows + stride * static_cast<std::uint64_t>(stored), width, reinterpret_cast<QRgb*>(image.scanLine(y)));
  }
  return image;
}

}  // namespace

MediaResult<QImage> decodeBitmapImage(std::span<const std::byte> file) {
  if (auto error = checkBitmapHeaders(file)) return *error;
  ByteReader reader(file);
  readBitmapFileHeader(reader);
  if (isTrueColourRows(gdi::readBitmapInfoHeader(reader))) return readTrueColourRows(file);
  return readWithQt(file, "bmp");
}

MediaResult<SharedPicture> decodeBitmap(std::span<const std::byte> file) {
  auto image = decodeBitmapImage(file);
  if (!image) return image.error();
  return SharedPicture(std::make_shared<BitmapPicture>(std::move(image.value())));
}

MediaResult<SharedPicture> decodeLastingBitmap(std::span<const std::byte> file) {
  if (auto error = checkBitmapHeaders(file)) return *error;
  ByteReader reader(file);
  readBitmapFileHeader(reader);
  const gdi::BitmapInfoHeader info = gdi::readBitmapInfoHeader(reader);
  if (!isTrueColourRows(info)) return decodeBitmap(file);  // read now, by Qt's reader, which could fail
  const QSize pixels(info.biWidth, static_cast<int>(std::llabs(std::int64_t{info.biHeight})));
  return SharedPicture(std::make_shared<BitmapPicture>(file, pixels));
}
