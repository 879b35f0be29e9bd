#pragma once
// How a logical font (LOGFONT) becomes an installed font, as GDI's font
// mapper does it: the face through the program's substitutes, the height's
// sign rule, the weight, and the stretch that gives a requested average
// character width.

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <cstdint>

namespace gdi {

// The installed family that draws `face`. Faces the substitution table does
// not know go by the family `pitchAndFamily` declares, then by words in the
// name (Courier, Times...).
QString installedFamily(const QString& face, std::uint8_t pitchAndFamily);

// lfWeight as a QFont weight: 0 (FW_DONTCARE) is normal.
QFont::Weight fontWeight(std::int32_t lfWeight);

// The em (character) height in pixels for a non-zero lfHeight: a negative
// height is the character height, a positive one the cell height (ascent
// plus descent of `face`). `scale`: pixels per logical unit.
double emPixelsForHeight(std::int32_t lfHeight, double scale, const QFont& face);

// Em height per unit of cell height, from the face's own ascent and descent.
double emPerCell(const QFont& face);

// The average character width GDI matches lfWidth against (tmAveCharWidth):
// the lowercase letters and the space weighted by their frequency in English
// text, the classic definition the fonts of the time store. Free fonts now
// store a plain average over all glyphs, which is far wider.
double weightedAverageCharWidth(const QFontMetricsF& metrics);

// GDI scales the outlines to any width asked; Qt's stretch runs from 1 to
// 4000 per cent.
inline constexpr int kMinStretch = 1;
inline constexpr int kMaxStretch = 4000;

// The stretch (per cent) that scales `currentStretch` by `factor`, within
// Qt's range; `currentStretch` unchanged for a factor that is not finite.
int scaledStretch(int currentStretch, double factor);

}  // namespace gdi
