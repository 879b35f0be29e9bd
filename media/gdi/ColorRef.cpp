#include "media/gdi/ColorRef.h"

namespace gdi {

ColorRef ColorRef::read(ByteReader& in) {
  ColorRef colour;
  colour.red = in.u8();
  colour.green = in.u8();
  colour.blue = in.u8();
  colour.reserved = in.u8();
  return colour;
}

ColorRef ColorRef::fromQColor(const QColor& colour) {
  return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
          static_cast<std::uint8_t>(colour.blue()), 0};
}

ColorRef ColorRef::fromWord(std::uint32_t word) {
  return {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>((word >> 8) & 0xFF),
          static_cast<std::uint8_t>((word >> 16) & 0xFF), static_cast<std::uint8_t>(word >> 24)};
}

void ColorRef::write(ByteWriter& out) const {
  out.u8(red);
  out.u8(green);
  out.u8(blue);
  out.u8(reserved);
}

}  // namespace gdi
