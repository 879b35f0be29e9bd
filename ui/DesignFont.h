#pragma once
// A screen font as designed: face, size in points, weight, italic.

#include <QFont>

#include <string_view>

struct DesignFont {
  std::string_view face;
  double points = 8.25;
  int weight = 400;  // 400 normal, 700 bold; 600 draws bold
  bool italic = false;
};

// The standard control font, used where a definition gives none.
inline constexpr DesignFont kStandardControlFont{"MS Sans Serif", 8.25, 400, false};

// The font to draw with: substituted face, pixel size for 96 dots per inch
// whatever the display's own resolution (screens never scale).
QFont toQFont(const DesignFont& design);
