#pragma once
// The GDI values metafile records carry (pen and brush styles, modes, text
// options, raster operations), as the published format names them.

#include <cstdint>

namespace gdi {

// Pen styles: line style, end cap, join and type bits.
inline constexpr std::uint32_t PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5,
                               PS_INSIDEFRAME = 6, PS_USERSTYLE = 7, PS_ALTERNATE = 8;
inline constexpr std::uint32_t PS_STYLE_MASK = 0xF;
inline constexpr std::uint32_t PS_ENDCAP_ROUND = 0x000, PS_ENDCAP_SQUARE = 0x100, PS_ENDCAP_FLAT = 0x200,
                               PS_ENDCAP_MASK = 0xF00;
inline constexpr std::uint32_t PS_JOIN_ROUND = 0x0000, PS_JOIN_BEVEL = 0x1000, PS_JOIN_MITER = 0x2000,
                               PS_JOIN_MASK = 0xF000;
inline constexpr std::uint32_t PS_GEOMETRIC = 0x10000;

// Brush styles and hatches.
inline constexpr std::uint32_t BS_SOLID = 0, BS_NULL = 1, BS_HATCHED = 2, BS_PATTERN = 3, BS_DIBPATTERN = 5,
                               BS_DIBPATTERNPT = 6;
inline constexpr std::uint32_t HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3, HS_CROSS = 4,
                               HS_DIAGCROSS = 5;

// Stock objects (the low bits of a handle with the high bit set).
inline constexpr std::uint32_t WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4,
                               NULL_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8, OEM_FIXED_FONT = 10,
                               ANSI_FIXED_FONT = 11, ANSI_VAR_FONT = 12, SYSTEM_FONT = 13, DEVICE_DEFAULT_FONT = 14,
                               DEFAULT_PALETTE = 15, SYSTEM_FIXED_FONT = 16, DEFAULT_GUI_FONT = 17, DC_BRUSH = 18,
                               DC_PEN = 19;

// Mapping modes.
inline constexpr std::uint32_t MM_TEXT = 1, MM_LOMETRIC = 2, MM_HIMETRIC = 3, MM_LOENGLISH = 4, MM_HIENGLISH = 5,
                               MM_TWIPS = 6, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8;

// Background modes, fill modes, arc directions, stretch modes.
inline constexpr std::uint32_t TRANSPARENT = 1, OPAQUE = 2;
inline constexpr std::uint32_t ALTERNATE = 1, WINDING = 2;
inline constexpr std::uint32_t AD_COUNTERCLOCKWISE = 1, AD_CLOCKWISE = 2;
inline constexpr std::uint32_t STRETCH_HALFTONE = 4;

// Binary raster operations (SetROP2).
inline constexpr std::uint32_t R2_BLACK = 1, R2_NOTMERGEPEN = 2, R2_MASKNOTPEN = 3, R2_NOTCOPYPEN = 4,
                               R2_MASKPENNOT = 5, R2_NOT = 6, R2_XORPEN = 7, R2_NOTMASKPEN = 8, R2_MASKPEN = 9,
                               R2_NOTXORPEN = 10, R2_NOP = 11, R2_MERGENOTPEN = 12, R2_COPYPEN = 13,
                               R2_MERGEPENNOT = 14, R2_MERGEPEN = 15, R2_WHITE = 16;

// Text alignment.
inline constexpr std::uint32_t TA_UPDATECP = 1, TA_RIGHT = 2, TA_CENTER = 6, TA_HORIZONTAL_MASK = 6, TA_BOTTOM = 8,
                               TA_BASELINE = 24, TA_VERTICAL_MASK = 24;

// ExtTextOut options.
inline constexpr std::uint32_t ETO_OPAQUE = 0x2, ETO_CLIPPED = 0x4, ETO_GLYPH_INDEX = 0x10, ETO_NO_RECT = 0x100,
                               ETO_SMALL_CHARS = 0x200, ETO_PDY = 0x2000;

// Region combination modes (clipping).
inline constexpr std::uint32_t RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5;

// Ternary raster operations of the bitmap records.
inline constexpr std::uint32_t SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6, SRCINVERT = 0x00660046,
                               SRCERASE = 0x00440328, NOTSRCCOPY = 0x00330008, NOTSRCERASE = 0x001100A6,
                               MERGECOPY = 0x00C000CA, MERGEPAINT = 0x00BB0226, PATCOPY = 0x00F00021,
                               PATPAINT = 0x00FB0A09, PATINVERT = 0x005A0049, DSTINVERT = 0x00550009,
                               BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062;

// DIB colour table usage: RGBQuad entries, 16-bit indices into the logical
// palette, or no table at all.
inline constexpr std::uint32_t DIB_RGB_COLORS = 0, DIB_PAL_COLORS = 1, DIB_PAL_INDICES = 2;

}  // namespace gdi
