#include "ui/DesignFont.h"

#include "base/FontSubstitution.h"

#include <QString>

#include <cmath>

QFont toQFont(const DesignFont& design) {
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
