#pragma once
// A metafile font, made ready to draw at the current mapping: the installed
// face that stands in for the design face, the size in painter units from the
// height's sign rule, weight, italic, and a width stretch when the font asks
// for a given average character width.

#include "media/wmf/WmfCommand.h"

#include <QFont>
#include <QFontMetricsF>

#include <optional>

class QPaintDevice;

namespace wmf {

struct DeviceFont {
  QFont font;
  QFontMetricsF metrics;
  bool underline = false;
  bool strikeOut = false;
  double escapementDegrees = 0;  // counter-clockwise
  bool visible = true;           // false when the size rounds to nothing
};

// The installed family that draws `font`'s face.
QString installedFamilyFor(const FontValue& font);

// Keeps the last font made, which is what consecutive text runs use.
class FontMapper {
 public:
  // `naturalPixel`: painter units per screen pixel at the picture's natural
  // size, for fonts that give no height.
  const DeviceFont& fontFor(const FontValue& font, double scaleX, double scaleY, double naturalPixel,
                            QPaintDevice* device);

 private:
  struct Key {
    const FontValue* font = nullptr;
    double scaleX = 0;
    double scaleY = 0;
    double naturalPixel = 0;
    QPaintDevice* device = nullptr;
    bool operator==(const Key&) const = default;
  };
  Key key_;
  std::optional<DeviceFont> last_;
};

}  // namespace wmf
