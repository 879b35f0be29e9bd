#include "ui/FontSpec.h"

#include <QString>

#include <array>
#include <cmath>
#include <utility>

namespace {

// Design face -> installed free face (Debian packages fonts-liberation2,
// fonts-urw-base35, fonts-comic-neue, fonts-dancingscript, fonts-dejavu-core),
// chosen for the
// closest shape and width.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kSubstitutes{{
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"MS Serif", "Liberation Serif"},
    {"Times New Roman", "Liberation Serif"},
    {"Tw Cen MT Condensed Extra Bold", "Nimbus Sans Narrow"},
    {"Pristina", "Z003"},                      // light calligraphic script
    {"Technical", "Comic Neue"},               // hand-lettered drafting style
    {"Tempus Sans ITC", "Comic Neue"},         // informal hand lettering
    {"PaletteBlackSSK", "URW Bookman"},        // heavy display serif
    {"ProverDisplayCapsSSK", "C059"},          // display capitals
    {"Lucida Bright", "Liberation Serif"},     // a serif that keeps two lines in the root box
    {"Script MT Bold", "Dancing Script"},      // bold script
    {"Tahoma", "DejaVu Sans"},                 // humanist sans of the same open shapes
}};

}  // namespace

std::string_view substituteFace(std::string_view designFace) {
  for (const auto& [design, installed] : kSubstitutes) {
    if (design == designFace) return installed;
  }
  return "Liberation Sans";
}

QFont toQFont(const FontSpec& design) {
  const std::string_view face = substituteFace(design.face);
  QFont font(QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size())));
  // Points at 96 dots per inch: 8.25 pt is 11 pixels, 26.25 pt is 35.
  font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
  font.setWeight(design.weight >= 600 ? QFont::Bold : QFont::Normal);
  font.setItalic(design.italic);
  // Every face we install covers the Italian texts: skip the costly search
  // for fallback faces that glyph merging would do on first use.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
  return font;
}
