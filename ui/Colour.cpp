#include "ui/Colour.h"

namespace {

// The classic desktop scheme, fixed so that every machine shows the same
// screens whatever its theme.
QColor systemColour(int index) {
  switch (index) {
    case 5:  // window background
      return QColor(255, 255, 255);
    case 15:  // button face
      return QColor(192, 192, 192);
    case 16:  // button shadow
      return QColor(128, 128, 128);
    case 20:  // button highlight
      return QColor(255, 255, 255);
    case 8:   // window text
    case 18:  // button text
    default: return QColor(0, 0, 0);
  }
}

}  // namespace

QColor toQColor(OleColour colour) {
  if (colour.isSystemColour()) return systemColour(colour.systemIndex());
  const auto channel = [&](int shift) { return static_cast<int>((colour.value >> shift) & 0xFFu); };
  return QColor(channel(0), channel(8), channel(16));
}
