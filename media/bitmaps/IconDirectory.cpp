#include "media/bitmaps/IconDirectory.h"

#include "media/bitmaps/BitmapHeaders.h"
#include "media/bitmaps/ImageLimits.h"
#include "media/bytes/ByteReader.h"

#include <algorithm>
#include <string>

namespace {

const char* typeName(IconFileType type) { return type == IconFileType::Cursor ? "CUR" : "ICO"; }

IconDir readIconDir(ByteReader& reader) {
  IconDir dir;
  dir.idReserved = reader.u16le();
  dir.idType = reader.u16le();
  dir.idCount = reader.u16le();
  return dir;
}

IconDirEntry readIconDirEntry(ByteReader& reader) {
  IconDirEntry entry;
  entry.bWidth = reader.u8();
  entry.bHeight = reader.u8();
  entry.bColorCount = reader.u8();
  entry.bReserved = reader.u8();
  entry.wPlanes = reader.u16le();
  entry.wBitCount = reader.u16le();
  entry.dwBytesInRes = reader.u32le();
  entry.dwImageOffset = reader.u32le();
  return entry;
}

bool startsWithPngSignature(std::span<const std::byte> image) {
  static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (image.size() < sizeof kPng) return false;
  return std::equal(std::begin(kPng), std::end(kPng), image.begin(),
                    [](unsigned char want, std::byte have) { return static_cast<std::byte>(want) == have; });
}

bool isIconBitCount(std::uint16_t bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32; }

// The image's BITMAPINFOHEADER: its height counts the colour rows and the
// mask rows together, so it is twice the entry's height. Qt's reader takes
// the size from the entry and the depth from the header, so both must agree.
std::optional<std::string> checkImageHeader(const gdi::BitmapInfoHeader& info, const IconDirEntry& entry) {
  if (info.biSize != gdi::BitmapInfoHeader::kSize) {
    return "information header of " + std::to_string(info.biSize) + " bytes, not 40";
  }
  if (auto error = checkImageDimensions(info.biWidth, info.biHeight, 2 * kMaxIconDimension)) return error->message;
  if (info.biWidth != entry.width() || info.biHeight != 2 * entry.height()) {
    return "bitmap of " + std::to_string(info.biWidth) + " x " + std::to_string(info.biHeight) +
           " for a directory entry of " + std::to_string(entry.width()) + " x " + std::to_string(entry.height());
  }
  if (info.biPlanes != 1) return std::to_string(info.biPlanes) + " colour planes, not 1";
  if (!isIconBitCount(info.biBitCount)) return std::to_string(info.biBitCount) + " bits per pixel is not supported";
  if (info.biCompression != gdi::Compression::Rgb) return "compressed image bitmaps are not supported";
  if (info.biBitCount <= 8 && info.colourCount() > (1u << info.biBitCount)) {
    return std::to_string(info.biClrUsed) + " colours for " + std::to_string(info.biBitCount) + " bits per pixel";
  }
  return std::nullopt;
}

// The bytes one image needs: its header, colour table, colour rows and
// 1-bit transparency-mask rows.
std::uint64_t imageBytesNeeded(const gdi::BitmapInfoHeader& info, const IconDirEntry& entry) {
  const auto width = static_cast<std::uint64_t>(entry.width());
  const auto height = static_cast<std::uint64_t>(entry.height());
  return gdi::BitmapInfoHeader::kSize + std::uint64_t{info.colourCount()} * 4 +
         gdi::dibRowStride(width, info.biBitCount) * height + gdi::dibRowStride(width, 1) * height;
}

std::optional<std::string> checkImage(std::span<const std::byte> file, const IconDirEntry& entry) {
  const std::uint64_t end = std::uint64_t{entry.dwImageOffset} + entry.dwBytesInRes;
  if (end > file.size()) {
    return std::to_string(entry.dwBytesInRes) + " bytes at offset " + std::to_string(entry.dwImageOffset) +
           " run past the end of the " + std::to_string(file.size()) + "-byte file";
  }
  const auto image = file.subspan(entry.dwImageOffset, entry.dwBytesInRes);
  if (startsWithPngSignature(image)) return "PNG images are not supported";
  ByteReader reader(image);
  const gdi::BitmapInfoHeader info = gdi::readBitmapInfoHeader(reader);
  if (!reader.ok()) return "too short for its bitmap header";
  if (auto error = checkImageHeader(info, entry)) return error;
  if (imageBytesNeeded(info, entry) > entry.dwBytesInRes) {
    return "bitmap and mask need " + std::to_string(imageBytesNeeded(info, entry)) + " bytes, the entry gives " +
           std::to_string(entry.dwBytesInRes);
  }
  return std::nullopt;
}

}  // namespace

std::size_t IconDirectory::entryOfSize(int width, int height) const {
  const auto found = std::ranges::find_if(
      entries, [&](const IconDirEntry& entry) { return entry.width() == width && entry.height() == height; });
  return found == entries.end() ? 0 : static_cast<std::size_t>(found - entries.begin());
}

MediaResult<IconDirectory> readIconDirectory(std::span<const std::byte> file, IconFileType expected) {
  const std::string prefix = std::string(typeName(expected)) + ": ";
  ByteReader reader(file);
  const IconDir dir = readIconDir(reader);
  if (!reader.ok()) return MediaError{prefix + "file too short for its header"};
  if (dir.idReserved != 0 || dir.idType != static_cast<std::uint16_t>(expected)) {
    return MediaError{prefix + "header is not that of an " + typeName(expected) + " file"};
  }
  if (dir.idCount == 0) return MediaError{prefix + "the file holds no image"};
  if (std::uint64_t{dir.idCount} * IconDirEntry::kSize > reader.remaining()) {
    return MediaError{prefix + std::to_string(dir.idCount) + " directory entries run past the end of the file"};
  }
  IconDirectory directory{expected, {}};
  directory.entries.reserve(dir.idCount);
  for (std::uint16_t i = 0; i < dir.idCount; ++i) {
    const IconDirEntry entry = readIconDirEntry(reader);
    if (auto error = checkImage(file, entry)) return MediaError{prefix + "image " + std::to_string(i) + ": " + *error};
    directory.entries.push_back(entry);
  }
  return directory;
}
