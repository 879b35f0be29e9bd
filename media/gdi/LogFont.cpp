#include "media/gdi/LogFont.h"

namespace gdi {

LogFont LogFont::read(ByteReader& in, LogFontSizes sizes) {
  const auto size = [&]() -> std::int32_t { return sizes == LogFontSizes::Words16 ? in.i16le() : in.i32le(); };
  LogFont font;
  font.height = size();
  font.width = size();
  font.escapement = size();
  font.orientation = size();
  font.weight = size();
  font.italic = in.u8();
  font.underline = in.u8();
  font.strikeOut = in.u8();
  font.charSet = in.u8();
  font.outPrecision = in.u8();
  font.clipPrecision = in.u8();
  font.quality = in.u8();
  font.pitchAndFamily = in.u8();
  return font;
}

void LogFont::write(ByteWriter& out, LogFontSizes sizes) const {
  const auto size = [&](std::int32_t value) {
    if (sizes == LogFontSizes::Words16) {
      out.i16le(static_cast<std::int16_t>(value));
    } else {
      out.i32le(value);
    }
  };
  size(height);
  size(width);
  size(escapement);
  size(orientation);
  size(weight);
  out.u8(italic);
  out.u8(underline);
  out.u8(strikeOut);
  out.u8(charSet);
  out.u8(outPrecision);
  out.u8(clipPrecision);
  out.u8(quality);
  out.u8(pitchAndFamily);
}

}  // namespace gdi
