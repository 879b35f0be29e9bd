#pragma once
// The metafile records with more than a couple of fields, one struct each,
// named as the published format names them. Parameters are stored in reverse
// order of the classic call's arguments (Y before X, Bottom before Top).
// read() takes a reader over exactly the record's parameter bytes; the caller
// checks ok() afterwards.

#include "media/bytes/ByteReader.h"
#include "media/wmf/WmfObjects.h"
#include "media/wmf/WmfRecordType.h"

#include <QPoint>
#include <QRect>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace wmf {

// Y then X, as MoveTo, LineTo and the window and viewport records store a point.
QPoint readPointYX(ByteReader& in);
// Bottom, Right, Top, Left, as the shape and clip records store a rectangle.
Rect readRectBRTL(ByteReader& in);

// META_EXTTEXTOUT: Y, X, StringLength, fwOpts, Rectangle (only with
// ETO_OPAQUE or ETO_CLIPPED), String (padded to a whole word), Dx (optional:
// one distance per byte, two with ETO_PDY).
struct MetaExtTextOut {
  std::int16_t y = 0;
  std::int16_t x = 0;
  std::uint16_t fwOpts = 0;
  std::optional<Rect> rectangle;
  std::span<const std::byte> string;
  std::vector<std::int16_t> dx;

  static MetaExtTextOut read(ByteReader& in);
};

// META_TEXTOUT: StringLength, String (padded to a whole word), YStart, XStart.
struct MetaTextOut {
  std::span<const std::byte> string;
  std::int16_t yStart = 0;
  std::int16_t xStart = 0;

  static MetaTextOut read(ByteReader& in);
};

// META_POLYGON and META_POLYLINE: NumberofPoints, aPoints (x, y pairs).
struct MetaPolyPoints {
  std::vector<QPoint> points;

  static MetaPolyPoints read(ByteReader& in);
};

// META_POLYPOLYGON: NumberOfPolygons, aPointsPerPolygon, aPoints.
struct MetaPolyPolygon {
  std::vector<std::vector<QPoint>> polygons;

  static MetaPolyPolygon read(ByteReader& in);
};

// META_ARC, META_PIE, META_CHORD: the end and start points (YEnd, XEnd,
// YStart, XStart; called radials for pie and chord), then the bounding box.
struct MetaArc {
  QPoint end;
  QPoint start;
  Rect box;

  static MetaArc read(ByteReader& in);
};

// META_ROUNDRECT: Height, Width (of the corner ellipse), Bottom, Right, Top, Left.
struct MetaRoundRect {
  std::int16_t height = 0;
  std::int16_t width = 0;
  Rect rect;

  static MetaRoundRect read(ByteReader& in);
};

// The bit-block transfers, brought to one shape: META_PATBLT, META_BITBLT,
// META_STRETCHBLT, META_DIBBITBLT, META_DIBSTRETCHBLT and META_STRETCHDIB.
// Source and destination are x, y, width, height; `dib` holds the bitmap's
// bytes, empty for the forms without a source bitmap.
struct MetaBlit {
  std::uint32_t rasterOperation = 0;
  std::uint16_t colorUsage = 0;  // META_STRETCHDIB only
  QRect source;
  QRect dest;
  std::span<const std::byte> dib;
  bool withBitmap = false;
  // META_BITBLT and META_STRETCHBLT carry a device-dependent bitmap, which
  // the player does not draw.
  bool deviceDependent = false;

  static MetaBlit read(RecordType type, std::uint32_t recordWords, ByteReader& in);
};

// META_DIBCREATEPATTERNBRUSH: Style, ColorUsage, Target (a DIB).
struct MetaDibCreatePatternBrush {
  std::uint16_t style = 0;
  std::uint16_t colorUsage = 0;
  std::span<const std::byte> target;

  static MetaDibCreatePatternBrush read(ByteReader& in);
};

// META_SETPIXEL: ColorRef, Y, X.
struct MetaSetPixel {
  gdi::ColorRef colorRef;
  QPoint point;

  static MetaSetPixel read(ByteReader& in);
};

// META_SCALEWINDOWEXT and META_SCALEVIEWPORTEXT: yDenom, yNum, xDenom, xNum.
struct MetaScaleExt {
  std::int16_t yDenom = 1;
  std::int16_t yNum = 1;
  std::int16_t xDenom = 1;
  std::int16_t xNum = 1;

  static MetaScaleExt read(ByteReader& in);
};

}  // namespace wmf
