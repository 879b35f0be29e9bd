#pragma once
// The standard 16-colour VGA palette, in the order 4-bit Windows icons and
// cursors use it (black, the eight dark colours, light grey, dark grey, the
// bright colours, white), and quantisation of an image to it.

#include <QImage>
#include <QRgb>

#include <array>
#include <cstdint>

inline constexpr std::array<QRgb, 16> kVgaPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// The palette index nearest to `colour` (squared distance in RGB; on a tie
// the lower index). Alpha is ignored.
int nearestVgaIndex(QRgb colour);

// A pixel below half opacity is transparent.
constexpr bool isTransparent(QRgb pixel) { return qAlpha(pixel) < 128; }

// The image as the icon writer stores it: ARGB32, every opaque pixel moved to
// its nearest palette colour, every transparent one (alpha < 128) fully
// transparent black.
QImage quantiseToVga(const QImage& image);
