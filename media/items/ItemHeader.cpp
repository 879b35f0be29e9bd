#include "media/items/ItemHeader.h"

#include "media/bytes/ByteReader.h"
#include "media/bytes/ByteWriter.h"

#include <algorithm>
#include <string>

namespace {

ItemHeader readItemHeader(ByteReader& reader) {
  ItemHeader header;
  const auto magic = reader.bytes(header.magic.size());
  if (reader.ok()) std::ranges::copy(magic, header.magic.begin());
  header.length = reader.u32le();
  return header;
}

}  // namespace

MediaResult<std::span<const std::byte>> unpackItem(std::span<const std::byte> item) {
  ByteReader reader(item);
  const ItemHeader header = readItemHeader(reader);
  if (!reader.ok()) return MediaError{"item of " + std::to_string(item.size()) + " bytes is shorter than its header"};
  if (header.magic != ItemHeader::kMagic) return MediaError{"item header has the wrong magic"};
  if (header.length != reader.remaining()) {
    return MediaError{"item header gives " + std::to_string(header.length) + " bytes of file image, " +
                      std::to_string(reader.remaining()) + " follow"};
  }
  return reader.bytes(header.length);
}

std::vector<std::byte> packItem(std::span<const std::byte> fileImage) {
  ByteWriter writer;
  writer.bytes(ItemHeader::kMagic);
  writer.u32le(static_cast<std::uint32_t>(fileImage.size()));
  writer.bytes(fileImage);
  return writer.take();
}
