#include "base/FontSubstitution.h"

#include <array>
#include <utility>

namespace {

// Design face -> installed free face (Debian packages fonts-liberation2,
// fonts-urw-base35, fonts-comic-neue, fonts-dancingscript, fonts-dejavu-core),
// chosen for the closest shape and width.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kSubstitutes{{
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"MS Serif", "Liberation Serif"},
    {"Times New Roman", "Liberation Serif"},
    {"Tw Cen MT Condensed Extra Bold", "Nimbus Sans Narrow"},
    {"Pristina", "Z003"},                   // light calligraphic script
    {"Technical", "Comic Neue"},            // hand-lettered drafting style
    {"Tempus Sans ITC", "Comic Neue"},      // informal hand lettering
    {"PaletteBlackSSK", "URW Bookman"},     // heavy display serif
    {"ProverDisplayCapsSSK", "C059"},       // display capitals
    {"Lucida Bright", "Liberation Serif"},  // a serif that keeps two lines in the root box
    {"Script MT Bold", "Dancing Script"},   // bold script
    {"Tahoma", "DejaVu Sans"},              // humanist sans of the same open shapes
}};

}  // namespace

std::string_view substituteFace(std::string_view designFace) {
  for (const auto& [design, installed] : kSubstitutes) {
    if (design == designFace) return installed;
  }
  return "Liberation Sans";
}
