#pragma once
// LOGFONT's fixed fields, as both metafile formats store them before the
// face name: WMF with the five sizes as 16-bit words, EMF as 32-bit ones.
// Height is negative for the character height, positive for the cell
// height, both in logical units; Width is the average character width, 0
// for the font's own; Escapement is in tenths of a degree.

#include "media/bytes/ByteReader.h"
#include "media/bytes/ByteWriter.h"

#include <cstdint>

namespace gdi {

enum class LogFontSizes { Words16, Words32 };

struct LogFont {
  std::int32_t height = 0;
  std::int32_t width = 0;
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;
  std::int32_t weight = 0;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;

  // The fixed fields in file order; the caller checks in.ok().
  static LogFont read(ByteReader& in, LogFontSizes sizes);
  void write(ByteWriter& out, LogFontSizes sizes) const;
  bool operator==(const LogFont&) const = default;
};

}  // namespace gdi
