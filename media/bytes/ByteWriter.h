#pragma once
// Builds a file image field by field: the writing twin of ByteReader.
// Little-endian for the metafile writers, the bitmap, icon and cursor writers
// and the item packer; big-endian and variable-length quantities for MIDI.
// Standard library only, and all in this header, so that the build-time MIDI
// compiler, which links no Qt, writes its files with it too.

#include "media/bytes/VariableLength.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class ByteWriter {
 public:
  void u8(std::uint8_t value) { bytes_.push_back(static_cast<std::byte>(value)); }
  void u16le(std::uint16_t value) {
    u8(static_cast<std::uint8_t>(value & 0xFF));
    u8(static_cast<std::uint8_t>(value >> 8));
  }
  void i16le(std::int16_t value) { u16le(static_cast<std::uint16_t>(value)); }
  void u32le(std::uint32_t value) {
    u16le(static_cast<std::uint16_t>(value & 0xFFFF));
    u16le(static_cast<std::uint16_t>(value >> 16));
  }
  void i32le(std::int32_t value) { u32le(static_cast<std::uint32_t>(value)); }
  void u16be(std::uint16_t value) { bigEndian(value, 2); }
  void u24be(std::uint32_t value) { bigEndian(value, 3); }  // a MIDI tempo: the top byte is dropped
  void u32be(std::uint32_t value) { bigEndian(value, 4); }
  // False, and nothing written, for a value above kMaxVariableLength: four
  // bytes cannot hold it, and a reader would take a shorter value.
  bool variableLength(std::uint32_t value) {
    if (value > kMaxVariableLength) return false;
    std::array<std::uint8_t, kMaxVariableLengthBytes> groups{};
    std::size_t count = 0;
    do {
      groups[count++] = static_cast<std::uint8_t>(value & 0x7Fu);
      value >>= 7;
    } while (value != 0);
    while (count > 1) u8(static_cast<std::uint8_t>(groups[--count] | 0x80u));
    u8(groups[0]);
    return true;
  }
  void bytes(std::span<const std::byte> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
  void zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, std::byte{0}); }
  // Pads to a whole number of 16-bit words, as every WMF record must be.
  void padToWord() {
    if (bytes_.size() % 2 != 0) u8(0);
  }
  // Overwrites four bytes already written: sizes known only once a record
  // or file is complete. Nothing happens past the end.
  void patchU32(std::size_t offset, std::uint32_t value) {
    if (offset > bytes_.size() || bytes_.size() - offset < 4) return;
    for (std::size_t i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
  }

  std::size_t size() const { return bytes_.size(); }
  const std::vector<std::byte>& data() const { return bytes_; }
  std::vector<std::byte> take() { return std::move(bytes_); }

 private:
  void bigEndian(std::uint32_t value, int byteCount) {
    for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8) u8(static_cast<std::uint8_t>(value >> shift));
  }

  std::vector<std::byte> bytes_;
};
