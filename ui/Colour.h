#pragma once
// Colours as screen definitions store them: &H00BBGGRR& (red in the low byte).
// A value with the high bit set names a system colour by its low byte.

#include <QColor>

#include <cstdint>

struct OleColour {
  std::uint32_t value = 0;

  constexpr bool isSystemColour() const { return (value & 0x80000000u) != 0; }
  constexpr int systemIndex() const { return static_cast<int>(value & 0xFFu); }
  constexpr bool operator==(const OleColour&) const = default;
};

// The defaults used where a definition gives no colour.
namespace SystemColour {
inline constexpr OleColour ButtonFace{0x8000000Fu};  // backs of labels, buttons, frames
inline constexpr OleColour WindowText{0x80000008u};  // captions and lines
inline constexpr OleColour ButtonText{0x80000012u};
}  // namespace SystemColour

QColor toQColor(OleColour colour);
