#pragma once
// ColorRef: red, green and blue bytes and a reserved byte (0x00BBGGRR as one
// little-endian word). The reserved byte holds palette flags, which a
// true-colour player ignores.

#include "media/bytes/ByteReader.h"
#include "media/bytes/ByteWriter.h"

#include <QColor>

#include <cstdint>

namespace gdi {

struct ColorRef {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t reserved = 0;

  static ColorRef read(ByteReader& in);
  static ColorRef fromQColor(const QColor& colour);
  // The record fields that hold a ColorRef in a 32-bit word of their own.
  static ColorRef fromWord(std::uint32_t word);
  void write(ByteWriter& out) const;
  QColor toQColor() const { return QColor(red, green, blue); }
  constexpr bool operator==(const ColorRef&) const = default;
};

}  // namespace gdi
