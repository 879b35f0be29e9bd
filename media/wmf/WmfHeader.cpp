#include "media/wmf/WmfHeader.h"

namespace wmf {

MetaPlaceable MetaPlaceable::read(ByteReader& in) {
  MetaPlaceable header;
  header.key = in.u32le();
  header.hwmf = in.u16le();
  header.boundingBox = Rect::read(in);
  header.inch = in.u16le();
  header.reserved = in.u32le();
  header.checksum = in.u16le();
  return header;
}

std::uint16_t MetaPlaceable::computedChecksum() const {
  const std::uint16_t words[10] = {
      static_cast<std::uint16_t>(key & 0xFFFF),
      static_cast<std::uint16_t>(key >> 16),
      hwmf,
      static_cast<std::uint16_t>(boundingBox.left),
      static_cast<std::uint16_t>(boundingBox.top),
      static_cast<std::uint16_t>(boundingBox.right),
      static_cast<std::uint16_t>(boundingBox.bottom),
      inch,
      static_cast<std::uint16_t>(reserved & 0xFFFF),
      static_cast<std::uint16_t>(reserved >> 16),
  };
  std::uint16_t sum = 0;
  for (const std::uint16_t word : words) sum ^= word;
  return sum;
}

void MetaPlaceable::write(ByteWriter& out) const {
  out.u32le(key);
  out.u16le(hwmf);
  boundingBox.write(out);
  out.u16le(inch);
  out.u32le(reserved);
  out.u16le(checksum);
}

bool hasPlaceableKey(std::span<const std::byte> file) {
  ByteReader in(file);
  return in.u32le() == kPlaceableKey && in.ok();
}

MetaHeader MetaHeader::read(ByteReader& in) {
  MetaHeader header;
  header.type = in.u16le();
  header.headerSize = in.u16le();
  header.version = in.u16le();
  header.size = in.u32le();
  header.numberOfObjects = in.u16le();
  header.maxRecord = in.u32le();
  header.numberOfMembers = in.u16le();
  return header;
}

void MetaHeader::write(ByteWriter& out) const {
  out.u16le(type);
  out.u16le(headerSize);
  out.u16le(version);
  out.u32le(size);
  out.u16le(numberOfObjects);
  out.u32le(maxRecord);
  out.u16le(numberOfMembers);
}

std::optional<MediaError> MetaHeader::validate() const {
  if (type != 1 && type != 2) return MediaError{"WMF: metafile type is neither memory nor disk"};
  if (headerSize != 9) return MediaError{"WMF: metafile header is not 9 words long"};
  if (version != 0x0100 && version != 0x0300) return MediaError{"WMF: unknown metafile version"};
  return std::nullopt;
}

}  // namespace wmf
