#include "app/ProgramFonts.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <filesystem>
#include <string>

namespace {

// Debian's folders of the faces in the substitution table.
constexpr std::array<const char*, 5> kFontFolders{
    "/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/opentype/urw-base35",
    "/usr/share/fonts/opentype/comic-neue",  "/usr/share/fonts/opentype/dancingscript",
    "/usr/share/fonts/truetype/dejavu",
};

// The families the program draws with: every stand-in of the substitution
// table (base/FontSubstitution.cpp), the metafiles' own by kind (a fixed
// pitch, symbols) and the generic families below. The folders hold more
// faces (Nimbus Roman, URW Gothic, DejaVu Serif and others), which nothing
// asks for: left out, the toolkit's font list, and each match fontconfig
// makes against it before a face is opened, are half as long.
// clang-format off
constexpr std::array<const char*, 12> kFamiliesDrawnWith{
    "Liberation Sans", "Liberation Serif", "Liberation Mono",   "Nimbus Sans Narrow", "Z003",   "Comic Neue",
    "URW Bookman",     "C059",             "Dancing Script",    "DejaVu Sans",        "DejaVu Sans Mono",
    "Standard Symbols PS",
};
// clang-format on

// Generic families, for the toolkit's own text (menus, message boxes).
constexpr const char* kAliases = R"(
  <alias><family>sans-serif</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias><family>Sans Serif</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>Liberation Serif</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
)";

std::string configuration() {
  std::string text = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
  for (const char* folder : kFontFolders) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) text += std::string("  <dir>") + folder + "</dir>\n";
  }
  // The system's caches, made when the font packages were installed.
  text += "  <cachedir>/var/cache/fontconfig</cachedir>\n";
  // Every face refused by pattern, then the families drawn with accepted: a
  // file name refused (a glob) would stay refused whatever its family.
  text += "  <selectfont>\n    <rejectfont><pattern></pattern></rejectfont>\n";
  for (const char* family : kFamiliesDrawnWith) {
    text += std::string("    <acceptfont><pattern><patelt name=\"family\"><string>") + family +
            "</string></patelt></pattern></acceptfont>\n";
  }
  text += "  </selectfont>\n";
  text += kAliases;
  text += "</fontconfig>\n";
  return text;
}

}  // namespace

void useProgramFonts() {
  std::error_code error;
  if (!std::filesystem::is_directory(kFontFolders[0], error)) return;  // keep the system's configuration
  FcConfig* config = FcConfigCreate();
  const std::string text = configuration();
  if (config == nullptr) return;
  if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()), FcTrue) ||
      !FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
    FcConfigDestroy(config);
    return;
  }
  FcConfigDestroy(config);  // the library holds its own reference to the current configuration
}
