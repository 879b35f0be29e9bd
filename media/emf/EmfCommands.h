#pragma once
// The draw commands an enhanced metafile is parsed into: one per record that
// draws or changes drawing state, each with its data already checked and
// converted (points, strings, decoded bitmaps). The list is immutable; the
// player replays it as often as painting needs.

#include "media/emf/EmfHeader.h"
#include "media/emf/EmfRecords.h"

#include <QImage>
#include <QPolygon>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace emf {

// --- Objects a file creates into its handle table ---------------------------

struct LogicalPen {
  std::uint32_t style = 0;  // PS_* line style, end cap, join and type bits
  double width = 0;         // logical units, unless cosmetic
  bool cosmetic = false;    // one device pixel wide whatever the mapping
  QColor color{Qt::black};
  std::vector<double> userDashes;  // PS_USERSTYLE entries, logical units
};

struct LogicalBrush {
  std::uint32_t style = 0;  // BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN, BS_DIBPATTERNPT
  QColor color{Qt::white};
  std::uint32_t hatch = 0;  // HS_* when hatched
  QImage pattern;           // pattern brushes
  bool monochrome = false;  // `pattern` holds bits that take the text and background colours
};

struct LogicalFont {
  LogFontW logFont;
};

struct LogicalPalette {};

using GdiObject = std::variant<LogicalPen, LogicalBrush, LogicalFont, LogicalPalette>;

// --- Commands ---------------------------------------------------------------

// Integer settings of the device context, one record each.
enum class DcValue { MapMode, BkMode, PolyFillMode, Rop2, StretchBltMode, TextAlign, ArcDirection, MiterLimit };
struct SetDcValue {
  DcValue which;
  std::uint32_t value = 0;
};

enum class DcColour { Text, Background };
struct SetDcColour {
  DcColour which;
  gdi::ColorRef colour;
};

enum class DcPoint { WindowExt, WindowOrg, ViewportExt, ViewportOrg, BrushOrg };
struct SetDcPoint {
  DcPoint which;
  QPoint value;
};

// EMR_SCALEVIEWPORTEXTEX / EMR_SCALEWINDOWEXTEX.
struct ScaleExtent {
  bool viewport = false;
  std::int32_t xNum = 1, xDenom = 1, yNum = 1, yDenom = 1;
};

// EMR_SETWORLDTRANSFORM (mode Set) and EMR_MODIFYWORLDTRANSFORM.
enum class WorldTransformMode : std::uint32_t { Identity = 1, LeftMultiply = 2, RightMultiply = 3, Set = 4 };
struct ChangeWorldTransform {
  WorldTransformMode mode;
  QTransform transform;
};

struct MoveTo {
  QPoint to;
};
struct LineTo {
  QPoint to;
};

enum class BoxShape { Rectangle, Ellipse };
struct DrawBox {
  BoxShape shape;
  RectL box;
};

struct DrawRoundRect {
  RectL box;
  SizeL corner;
};

enum class ArcShape { Arc, ArcTo, Chord, Pie };
struct DrawArc {
  ArcShape shape;
  RectL box;
  QPoint start;
  QPoint end;
};

struct DrawAngleArc {
  QPoint center;
  std::uint32_t radius = 0;
  float startAngle = 0;
  float sweepAngle = 0;
};

enum class PolyShape { Polygon, Polyline, PolyBezier, PolylineTo, PolyBezierTo };
struct DrawPoly {
  PolyShape shape;
  QPolygon points;
};

struct DrawPolyPoly {
  bool closed = false;  // PolyPolygon (filled) or PolyPolyline
  std::vector<QPolygon> polys;
};

struct SetPixel {
  QPoint at;
  gdi::ColorRef colour;
};

// Handle indices: 0 is the metafile itself; a table beyond this is not a
// picture's.
inline constexpr std::uint32_t kMaxHandles = 65536;
struct CreateObject {
  std::uint32_t index = 0;
  GdiObject object;
};
// Handles with the high bit set name stock objects.
inline constexpr std::uint32_t kStockObjectFlag = 0x80000000u;
struct SelectObject {
  std::uint32_t handle = 0;
};
struct DeleteObject {
  std::uint32_t index = 0;
};

enum class ClipRectOp { Intersect, Exclude };
struct ClipRect {
  ClipRectOp op;
  RectL rect;  // logical units
};

// EMR_EXTSELECTCLIPRGN: rectangles in device pixels; none with RGN_COPY
// resets the clip.
struct SelectClipRegion {
  std::uint32_t mode = 0;
  std::vector<RectL> rects;
};

struct OffsetClip {
  QPoint offset;  // logical units
};

// EMR_FILLRGN / EMR_PAINTRGN: rectangles in device pixels; FillRgn names a
// brush, PaintRgn uses the selected one.
struct FillRegion {
  std::optional<std::uint32_t> brush;
  std::vector<RectL> rects;
};

struct SaveDc {};
struct RestoreDc {
  std::int32_t saved = -1;  // negative: relative to the newest; positive: absolute
};

enum class PathOp { Begin, End, CloseFigure, Fill, Stroke, StrokeAndFill, Abort, Flatten, Widen };
struct PathCommand {
  PathOp op;
};
struct SelectClipPath {
  std::uint32_t mode = 0;
};

// EMR_EXTTEXTOUTA/W and EMR_SMALLTEXTOUT.
struct DrawText {
  QPoint reference;
  QString text;
  std::uint32_t options = 0;  // ETO_*
  std::optional<RectL> rectangle;
  std::vector<std::int32_t> dx;  // one per UTF-16 unit, or (dx, dy) pairs with ETO_PDY
};

// The bitmap records: a source rectangle of `image` (or none: a pattern-only
// raster operation) onto a destination rectangle in logical units. A
// negative width or height on one side and not the other mirrors.
struct DrawBitmap {
  std::int32_t destX = 0, destY = 0, destWidth = 0, destHeight = 0;
  std::int32_t srcX = 0, srcY = 0, srcWidth = 0, srcHeight = 0;  // image pixels, top-down
  std::uint32_t rop = 0;                                         // ternary raster operation
  QImage image;                                                  // null for pattern-only operations; prepared for `rop`
  std::optional<std::uint8_t> constantAlpha;                     // EMR_ALPHABLEND
};

using Command = std::variant<SetDcValue, SetDcColour, SetDcPoint, ScaleExtent, ChangeWorldTransform, MoveTo, LineTo,
                             DrawBox, DrawRoundRect, DrawArc, DrawAngleArc, DrawPoly, DrawPolyPoly, SetPixel,
                             CreateObject, SelectObject, DeleteObject, ClipRect, SelectClipRegion, OffsetClip,
                             FillRegion, SaveDc, RestoreDc, PathCommand, SelectClipPath, DrawText, DrawBitmap>;

// A parsed metafile: its header, its commands and the size of the handle
// table its commands use.
struct EmfDocument {
  EmrHeader header;
  std::vector<Command> commands;
  std::uint32_t handleCount = 1;
};

}  // namespace emf
