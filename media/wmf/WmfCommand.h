#pragma once
// The draw commands a parsed metafile is made of. Parsing resolves what needs
// no painter: object handles become the objects themselves, text bytes become
// characters in the font's character set, bitmaps become images. Playing
// keeps the device-context state (mapping, colours, selected objects, clip)
// and draws.
//
// Coordinates are the file's logical units; the player maps them.

#include "media/gdi/GdiConstants.h"
#include "media/wmf/WmfObjects.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace wmf {

// --- objects as SelectObject puts them into the device context -----------

// A brush as it paints: solid, none, hatched, or a bitmap pattern.
struct BrushValue {
  LogBrush logBrush;
  QImage pattern;  // pattern brushes only
};

// A font with its face name decoded.
struct FontValue {
  FontObject logFont;
  QString face;
};

using SharedFont = std::shared_ptr<const FontValue>;

// --- device-context state --------------------------------------------------
// One command a line: most hold a value or two.
// clang-format off

struct SetWindowOrg { QPoint origin; };
struct SetWindowExt { QSize extent; };
struct OffsetWindowOrg { QPoint offset; };
// ScaleWindowExt: extent = extent * num / denom, per axis.
struct ScaleWindowExt { int xNum = 1, xDenom = 1, yNum = 1, yDenom = 1; };
struct SetMapMode { int mode = 0; };
struct SaveDc {};
// nSavedDC: negative counts back from the latest save; positive names a save.
struct RestoreDc { int savedDc = -1; };
struct SelectPen { PenObject pen; };
struct SelectBrush { BrushValue brush; };
struct SelectFont { SharedFont font; };
struct SetTextColor { QColor colour; };
struct SetBkColor { QColor colour; };
struct SetBkMode { bool opaque = false; };
struct SetTextAlign { std::uint16_t mode = 0; };
struct SetPolyFillMode { bool winding = false; };
struct SetRop2 { int drawMode = 13; };
struct SetStretchBltMode { int mode = 0; };
struct SetTextCharExtra { int extra = 0; };
struct IntersectClipRect { Rect rect; };
struct ExcludeClipRect { Rect rect; };
// SelectClipRegion: the player keeps no regions; it resets the clip.
struct ResetClip {};
struct MoveTo { QPoint point; };

// --- drawing ---------------------------------------------------------------

struct LineTo { QPoint point; };
struct Polyline { std::vector<QPoint> points; };
struct Polygon { std::vector<QPoint> points; };
struct PolyPolygon { std::vector<std::vector<QPoint>> polygons; };
struct Rectangle { Rect rect; };
struct RoundRect { Rect rect; QSize corner; };
struct Ellipse { Rect rect; };
// Arc, Pie and Chord: an arc of the ellipse in `box`, counter-clockwise from
// the ray through `start` to the ray through `end`.
struct ArcShape {
  enum class Kind { Arc, Pie, Chord };
  Kind kind = Kind::Arc;
  Rect box;
  QPoint start;
  QPoint end;
};
struct SetPixel { QPoint point; QColor colour; };
// clang-format on

// ExtTextOut options.
namespace TextOption {
inline constexpr std::uint16_t Opaque = gdi::ETO_OPAQUE;
inline constexpr std::uint16_t Clipped = gdi::ETO_CLIPPED;
inline constexpr std::uint16_t GlyphIndex = gdi::ETO_GLYPH_INDEX;
inline constexpr std::uint16_t Pdy = gdi::ETO_PDY;
}  // namespace TextOption

// TextOut and ExtTextOut: characters decoded in the selected font's
// character set; `advances` (logical units, one per character) when the file
// places every character itself, empty when the font's advances apply.
struct TextRun {
  QPoint reference;
  std::vector<QString> characters;
  std::vector<QPointF> advances;
  std::uint16_t options = 0;
  std::optional<Rect> rect;
};

// PatBlt and the bit-block transfers without a source bitmap: the brush
// combined with the destination by `rop` (the ternary raster operation).
struct PatBlt {
  QRect dest;  // x, y, width, height in logical units; width or height may be negative
  std::uint32_t rop = 0;
};

// StretchDib, DibBitBlt, DibStretchBlt: `source` (a rectangle of `image`, top
// row first) stretched onto `dest` and combined by `rop`.
struct BitmapBlt {
  QRect dest;  // as PatBlt::dest
  QRect source;
  QImage image;
  std::uint32_t rop = 0;
};

using Command = std::variant<SetWindowOrg, SetWindowExt, OffsetWindowOrg, ScaleWindowExt, SetMapMode, SaveDc, RestoreDc,
                             SelectPen, SelectBrush, SelectFont, SetTextColor, SetBkColor, SetBkMode, SetTextAlign,
                             SetPolyFillMode, SetRop2, SetStretchBltMode, SetTextCharExtra, IntersectClipRect,
                             ExcludeClipRect, ResetClip, MoveTo, LineTo, Polyline, Polygon, PolyPolygon, Rectangle,
                             RoundRect, Ellipse, ArcShape, SetPixel, TextRun, PatBlt, BitmapBlt>;

// The depth of the saved-state stack after RestoreDC(savedDc) from `depth`,
// or nothing when the request names no saved state (GDI then ignores it).
constexpr std::optional<int> depthAfterRestore(int depth, int savedDc) {
  if (savedDc < 0 && -savedDc <= depth) return depth + savedDc;
  if (savedDc > 0 && savedDc <= depth) return savedDc - 1;
  return std::nullopt;
}

}  // namespace wmf
