#include "media/bitmaps/BitmapDecoder.h"

#include "media/bitmaps/BitmapHeaders.h"
#include "media/bitmaps/BitmapPicture.h"
#include "media/bitmaps/ImageLimits.h"
#include "media/bytes/ByteReader.h"
#include "media/gdi/DibDecoder.h"
#include "media/gdi/GdiConstants.h"

#include <cstdlib>
#include <string>

namespace {

MediaError bitmapError(const std::string& what) { return MediaError{"BMP: " + what}; }

bool isSupportedInfoHeaderSize(std::uint32_t size) {
  return size == gdi::BitmapInfoHeader::kSize || size == gdi::BitmapInfoHeader::kV4Size ||
         size == gdi::BitmapInfoHeader::kV5Size;
}

std::optional<MediaError> checkFormat(const gdi::BitmapInfoHeader& info) {
  if (!isSupportedInfoHeaderSize(info.biSize)) {
    return bitmapError("information header of " + std::to_string(info.biSize) + " bytes is not supported");
  }
  if (info.biPlanes != 1) return bitmapError(std::to_string(info.biPlanes) + " colour planes, not 1");
  if (!gdi::isDibBitCount(info.biBitCount)) {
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
  const std::int64_t height = std::llabs(std::int64_t{info.biHeight});
  if (auto error = checkImageDimensions(info.biWidth, height)) return bitmapError(error->message);
  // The pixel decoder's own limit, told here, before a lasting bitmap is
  // accepted on its headers alone.
  if (std::int64_t{info.biWidth} * height > gdi::kMaxDibPixels) {
    return bitmapError(std::to_string(std::int64_t{info.biWidth} * height) + " pixels is over the limit of " +
                       std::to_string(gdi::kMaxDibPixels));
  }
  return checkExtents(file, info, data.size());
}

// The 24-bit rows of every built-in photograph, which can wait until the
// picture is first drawn: once the headers pass, every row lies within the
// file.
bool isTrueColourRows(const gdi::BitmapInfoHeader& info) {
  return info.biBitCount == 24 && info.biCompression == gdi::Compression::Rgb;
}

// A BMP file is a device-independent bitmap behind a 14-byte file header:
// the information header and colour table follow it, the rows lie at
// bfOffBits. The metafile players' DIB decoder reads them, so that a bitmap
// gives the same pixels in a file of its own as inside a picture.
MediaResult<QImage> decodeCheckedBitmap(std::span<const std::byte> data) {
  ByteReader reader(data);
  const BitmapFileHeader file = readBitmapFileHeader(reader);
  // The header checks have made sure that bfOffBits lies within the file.
  auto dib = gdi::decodeDib(data.subspan(BitmapFileHeader::kSize), data.subspan(file.bfOffBits), gdi::DIB_RGB_COLORS);
  if (!dib) return bitmapError(dib.error().message);
  return std::move(dib->image);
}

}  // namespace

MediaResult<QImage> decodeBitmapImage(std::span<const std::byte> file) {
  if (auto error = checkBitmapHeaders(file)) return *error;
  return decodeCheckedBitmap(file);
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
  if (!isTrueColourRows(info)) return decodeBitmap(file);  // any other kind is read now and held
  const QSize pixels(info.biWidth, static_cast<int>(std::llabs(std::int64_t{info.biHeight})));
  return SharedPicture(std::make_shared<BitmapPicture>(file, pixels));
}
