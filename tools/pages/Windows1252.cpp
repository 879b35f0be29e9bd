#include "tools/pages/Windows1252.h"

#include <array>

namespace pages {

namespace {

// Codes 0x80 to 0x9F, which Windows-1252 gives to typographic characters
// where Latin-1 has control codes; 0 marks the five unused codes.
constexpr std::array<char16_t, 32> kHighControls{0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::optional<char> encodeCharacter(QChar character) {
  const char16_t code = character.unicode();
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] != 0 && kHighControls[i] == code) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<QByteArray> toWindows1252(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const QChar character : text) {
    const auto byte = encodeCharacter(character);
    if (!byte) return std::nullopt;
    bytes.append(*byte);
  }
  return bytes;
}

std::optional<QChar> firstUnencodable(const QString& text) {
  for (const QChar character : text) {
    if (!encodeCharacter(character)) return character;
  }
  return std::nullopt;
}

}  // namespace pages
