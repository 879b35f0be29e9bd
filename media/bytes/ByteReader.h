#pragma once
// A bounds-checked reader over a file image: little-endian for the metafiles
// and bitmaps, big-endian and variable-length quantities for MIDI. Every read
// checks the end first; a read past the end returns zero and marks the reader
// failed, so a parser reads a record's fields and then checks ok() once. No
// raw pointer arithmetic on file data anywhere else.

#include "media/bytes/VariableLength.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

class ByteReader {
 public:
  ByteReader() = default;
  explicit ByteReader(std::span<const std::byte> data) : data_(data) {}

  std::uint8_t u8();
  std::uint16_t u16le();
  std::uint32_t u32le();
  std::int16_t i16le() { return static_cast<std::int16_t>(u16le()); }
  std::int32_t i32le() { return static_cast<std::int32_t>(u32le()); }
  std::uint16_t u16be();
  std::uint32_t u24be();  // a MIDI tempo
  std::uint32_t u32be();
  // Empty, and the reader failed, when the quantity is cut short or runs past
  // kMaxVariableLengthBytes.
  std::optional<std::uint32_t> variableLength();

  // The next `count` bytes; empty (and failed) when fewer are left.
  std::span<const std::byte> bytes(std::size_t count);
  // A reader over the next `count` bytes, which this reader skips.
  ByteReader sub(std::size_t count);
  void skip(std::size_t count) { (void)bytes(count); }
  // Moves to an absolute offset; past the end marks the reader failed.
  void seek(std::size_t offset);

  bool ok() const { return ok_; }
  std::size_t position() const { return position_; }
  std::size_t size() const { return data_.size(); }
  std::size_t remaining() const { return data_.size() - position_; }
  bool atEnd() const { return position_ == data_.size(); }
  std::span<const std::byte> data() const { return data_; }

 private:
  bool take(std::size_t count);
  std::uint32_t bigEndian(std::size_t count);

  std::span<const std::byte> data_;
  std::size_t position_ = 0;
  bool ok_ = true;
};
