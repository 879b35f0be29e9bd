#pragma once
// The two headers at the start of a metafile: the 22-byte placeable header
// (only in placeable files) and the metafile header proper.

#include "media/MediaResult.h"
#include "media/bytes/ByteReader.h"
#include "media/bytes/ByteWriter.h"
#include "media/wmf/WmfObjects.h"

#include <cstdint>
#include <optional>
#include <span>

namespace wmf {

inline constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;  // bytes D7 CD C6 9A
inline constexpr std::size_t kPlaceableHeaderBytes = 22;
inline constexpr std::size_t kMetaHeaderBytes = 18;
inline constexpr std::uint16_t kTwipsPerInch = 1440;

// META_PLACEABLE: Key, HWmf (0), BoundingBox (Left, Top, Right, Bottom in
// metafile units), Inch (metafile units per inch), Reserved (0), Checksum
// (XOR of the ten words before it).
struct MetaPlaceable {
  std::uint32_t key = kPlaceableKey;
  std::uint16_t hwmf = 0;
  Rect boundingBox;
  std::uint16_t inch = kTwipsPerInch;
  std::uint32_t reserved = 0;
  std::uint16_t checksum = 0;

  static MetaPlaceable read(ByteReader& in);
  // The checksum that the ten words before it call for.
  std::uint16_t computedChecksum() const;
  void write(ByteWriter& out) const;
};

// True when the file starts with the placeable key.
bool hasPlaceableKey(std::span<const std::byte> file);

// META_HEADER: Type (1 memory, 2 disk), HeaderSize (9 words), Version
// (0x0100 or 0x0300), Size (whole metafile in words), NumberOfObjects (size of
// the object table), MaxRecord (largest record in words), NumberOfMembers (0).
struct MetaHeader {
  std::uint16_t type = 1;
  std::uint16_t headerSize = 9;
  std::uint16_t version = 0x0300;
  std::uint32_t size = 0;
  std::uint16_t numberOfObjects = 0;
  std::uint32_t maxRecord = 0;
  std::uint16_t numberOfMembers = 0;

  static MetaHeader read(ByteReader& in);
  void write(ByteWriter& out) const;
  // An error when the fields do not describe a metafile this player reads.
  std::optional<MediaError> validate() const;
};

}  // namespace wmf
