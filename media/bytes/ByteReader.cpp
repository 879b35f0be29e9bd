#include "media/bytes/ByteReader.h"

bool ByteReader::take(std::size_t count) {
  if (!ok_ || count > remaining()) {
    ok_ = false;
    return false;
  }
  return true;
}

std::uint8_t ByteReader::u8() {
  if (!take(1)) return 0;
  return static_cast<std::uint8_t>(data_[position_++]);
}

std::uint16_t ByteReader::u16le() {
  if (!take(2)) return 0;
  const auto low = static_cast<std::uint16_t>(data_[position_]);
  const auto high = static_cast<std::uint16_t>(data_[position_ + 1]);
  position_ += 2;
  return static_cast<std::uint16_t>(low | (high << 8));
}

std::uint32_t ByteReader::u32le() {
  if (!take(4)) return 0;
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<std::uint32_t>(data_[position_ + i]);
  position_ += 4;
  return value;
}

std::span<const std::byte> ByteReader::bytes(std::size_t count) {
  if (!take(count)) return {};
  const auto piece = data_.subspan(position_, count);
  position_ += count;
  return piece;
}

ByteReader ByteReader::sub(std::size_t count) {
  const auto piece = bytes(count);
  ByteReader reader(piece);
  if (!ok_) reader.ok_ = false;
  return reader;
}

void ByteReader::seek(std::size_t offset) {
  if (!ok_ || offset > data_.size()) {
    ok_ = false;
    return;
  }
  position_ = offset;
}

std::uint32_t ByteReader::bigEndian(std::size_t count) {
  if (!take(count)) return 0;
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<std::uint32_t>(data_[position_ + i]);
  position_ += count;
  return value;
}

std::uint16_t ByteReader::u16be() { return static_cast<std::uint16_t>(bigEndian(2)); }

std::uint32_t ByteReader::u24be() { return bigEndian(3); }

std::uint32_t ByteReader::u32be() { return bigEndian(4); }

std::optional<std::uint32_t> ByteReader::variableLength() {
  std::uint32_t value = 0;
  for (int i = 0; i < kMaxVariableLengthBytes; ++i) {
    const std::uint8_t byte = u8();
    if (!ok_) return std::nullopt;
    value = (value << 7) | (byte & 0x7Fu);
    if ((byte & 0x80u) == 0) return value;
  }
  ok_ = false;
  return std::nullopt;
}
