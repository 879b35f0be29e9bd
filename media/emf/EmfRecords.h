#pragma once
// The enhanced metafile's on-disk objects, one struct each, named and
// commented as the published format names them. Each read...() takes the
// fields in file order through a ByteReader; the caller checks ok() once
// after a record's fields.

#include "media/bytes/ByteReader.h"
#include "media/gdi/ColorRef.h"
#include "media/gdi/LogFont.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

namespace emf {

// RectL: a rectangle by its edges, 32-bit signed; inclusive-inclusive in
// the header, inclusive-exclusive where GDI draws it.
struct RectL {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  constexpr bool operator==(const RectL&) const = default;
};

// SizeL: a width and a height, 32-bit signed.
struct SizeL {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
};

// XForm: the world-space to page-space transform, six IEEE floats.
struct XForm {
  float m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
};

// LogPen: the pen of EMR_CREATEPEN. Width.x is the width in logical units.
struct LogPen {
  std::uint32_t penStyle = 0;
  QPoint width;
  gdi::ColorRef colorRef;
};

// LogPenEx: the pen of EMR_EXTCREATEPEN, with an optional user dash style.
struct LogPenEx {
  std::uint32_t penStyle = 0;
  std::uint32_t width = 0;
  std::uint32_t brushStyle = 0;
  gdi::ColorRef colorRef;
  std::uint32_t brushHatch = 0;
  std::vector<std::uint32_t> styleEntries;
};

// LogBrush: the brush of EMR_CREATEBRUSHINDIRECT.
struct LogBrush {
  std::uint32_t brushStyle = 0;
  gdi::ColorRef color;
  std::uint32_t brushHatch = 0;
};

// LogFontW: the font of EMR_EXTCREATEFONTINDIRECTW (the first 92 bytes of
// its elw field). Height < 0 is the character height, > 0 the cell height,
// both in logical units; escapement in tenths of a degree, anticlockwise.
struct LogFontW : gdi::LogFont {
  QString faceName;  // up to 32 UTF-16 units, ends at the first NUL
};
inline constexpr std::size_t kLogFontWFixedBytes = 28;
inline constexpr std::size_t kLogFontWFaceUnits = 32;

// EmrText: the text object inside EMR_EXTTEXTOUTA/W. Offsets count from the
// start of the record; the rectangle is absent when ETO_NO_RECT is set.
struct EmrText {
  QPoint reference;
  std::uint32_t chars = 0;
  std::uint32_t offString = 0;
  std::uint32_t options = 0;
  RectL rectangle;
  std::uint32_t offDx = 0;
};

// RegionDataHeader: the header of a RegionData object (clip regions), whose
// rectangles follow it.
struct RegionDataHeader {
  std::uint32_t size = 0;
  std::uint32_t type = 0;
  std::uint32_t countRects = 0;
  std::uint32_t rgnSize = 0;
  RectL bounds;
};
inline constexpr std::size_t kRegionDataHeaderBytes = 32;

RectL readRectL(ByteReader& in);
QPoint readPointL(ByteReader& in);
QPoint readPointS(ByteReader& in);
SizeL readSizeL(ByteReader& in);
float readFloat(ByteReader& in);
XForm readXForm(ByteReader& in);
LogPen readLogPen(ByteReader& in);
LogBrush readLogBrush(ByteReader& in);
// Reads the fixed part and as much of the face name as `in` holds.
LogFontW readLogFontW(ByteReader& in);
// The style entries are read only if the reader holds them all.
LogPenEx readLogPenEx(ByteReader& in);
EmrText readEmrText(ByteReader& in);
RegionDataHeader readRegionDataHeader(ByteReader& in);

}  // namespace emf
