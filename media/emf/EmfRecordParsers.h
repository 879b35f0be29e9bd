#pragma once
// The per-record parsers behind parseEmf: each reads one record's fields,
// checks them against the record's end and appends commands. A parser
// returns an error message for a malformed record, nothing when it is fine.

#include "media/MediaResult.h"
#include "media/bytes/ByteReader.h"
#include "media/emf/EmfCommands.h"
#include "media/emf/EmfRecordType.h"
#include "media/gdi/DibDecoder.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace emf {

// One record: its type, its bytes (offsets inside records count from the
// record's start) and a reader over its fields after type and size.
class RecordInput {
 public:
  RecordInput(RecordType type, std::span<const std::byte> record);

  RecordType type() const { return type_; }
  ByteReader& fields() { return fields_; }
  std::span<const std::byte> bytes() const { return record_; }

  // The `size` bytes at `offset` from the record's start, or nothing when
  // they do not lie inside the record (checked without overflow).
  std::optional<std::span<const std::byte>> slice(std::uint64_t offset, std::uint64_t size) const;

 private:
  RecordType type_;
  std::span<const std::byte> record_;
  ByteReader fields_;
};

// Where parsers put their output.
class CommandSink {
 public:
  explicit CommandSink(EmfDocument& document);
  void add(Command command) { document_.commands.push_back(std::move(command)); }
  // A create record at `index`: the handle table grows to hold it.
  void noteHandle(std::uint32_t index);
  // Takes `pixels` from the metafile's bitmap budget; false when too few
  // are left.
  bool takeBitmapPixels(std::int64_t pixels);

 private:
  EmfDocument& document_;
  std::int64_t bitmapPixelsLeft_;
};

using ParseStatus = std::optional<std::string>;  // an error message, or nothing
using RecordParser = ParseStatus (*)(RecordInput&, CommandSink&);

// Device-context state, transforms, clipping, paths (EmfParseState.cpp).
ParseStatus parseDcValue(RecordInput& in, CommandSink& out);
ParseStatus parseDcColour(RecordInput& in, CommandSink& out);
ParseStatus parseDcPoint(RecordInput& in, CommandSink& out);
ParseStatus parseScaleExtent(RecordInput& in, CommandSink& out);
ParseStatus parseWorldTransform(RecordInput& in, CommandSink& out);
ParseStatus parseSaveDc(RecordInput& in, CommandSink& out);
ParseStatus parseRestoreDc(RecordInput& in, CommandSink& out);
ParseStatus parseClipRect(RecordInput& in, CommandSink& out);
ParseStatus parseOffsetClip(RecordInput& in, CommandSink& out);
ParseStatus parseSelectClipRegion(RecordInput& in, CommandSink& out);
ParseStatus parseFillRegion(RecordInput& in, CommandSink& out);
ParseStatus parsePathCommand(RecordInput& in, CommandSink& out);
ParseStatus parseSelectClipPath(RecordInput& in, CommandSink& out);

// Lines, shapes and pixels (EmfParseShapes.cpp).
ParseStatus parseMoveTo(RecordInput& in, CommandSink& out);
ParseStatus parseLineTo(RecordInput& in, CommandSink& out);
ParseStatus parseBox(RecordInput& in, CommandSink& out);
ParseStatus parseRoundRect(RecordInput& in, CommandSink& out);
ParseStatus parseArc(RecordInput& in, CommandSink& out);
ParseStatus parseAngleArc(RecordInput& in, CommandSink& out);
ParseStatus parsePoly(RecordInput& in, CommandSink& out);
ParseStatus parsePolyPoly(RecordInput& in, CommandSink& out);
ParseStatus parseSetPixel(RecordInput& in, CommandSink& out);

// Pens, brushes, fonts, palettes; selecting and deleting (EmfParseObjects.cpp).
ParseStatus parseCreatePen(RecordInput& in, CommandSink& out);
ParseStatus parseExtCreatePen(RecordInput& in, CommandSink& out);
ParseStatus parseCreateBrush(RecordInput& in, CommandSink& out);
ParseStatus parseCreatePatternBrush(RecordInput& in, CommandSink& out);
ParseStatus parseCreateFont(RecordInput& in, CommandSink& out);
ParseStatus parseCreatePalette(RecordInput& in, CommandSink& out);
ParseStatus parseSelectObject(RecordInput& in, CommandSink& out);
ParseStatus parseDeleteObject(RecordInput& in, CommandSink& out);

// Text (EmfParseText.cpp).
ParseStatus parseExtTextOut(RecordInput& in, CommandSink& out);
ParseStatus parseSmallTextOut(RecordInput& in, CommandSink& out);

// Bitmaps (EmfParseBitmaps.cpp).
ParseStatus parseBitBlt(RecordInput& in, CommandSink& out);
ParseStatus parseStretchDiBits(RecordInput& in, CommandSink& out);
ParseStatus parseSetDiBitsToDevice(RecordInput& in, CommandSink& out);

// Where a record keeps a bitmap: BitmapInfo and bits by offset from the
// record's start and size, in this order on disk.
struct BitmapLocation {
  std::uint32_t offBmi = 0;
  std::uint32_t cbBmi = 0;
  std::uint32_t offBits = 0;
  std::uint32_t cbBits = 0;
};
BitmapLocation readBitmapLocation(ByteReader& in);
// Decodes the bitmap at `location`, which must lie inside the record and
// fit the metafile's bitmap budget.
MediaResult<gdi::DecodedDib> readRecordBitmap(const RecordInput& in, CommandSink& out, const BitmapLocation& location,
                                              std::uint32_t usage, bool keepAlpha = false);

// Reads `count` points (POINTL, or POINTS when `sixteenBit`) after checking
// that they all lie before the reader's end.
std::optional<QPolygon> readPoints(ByteReader& in, std::uint32_t count, bool sixteenBit);

inline constexpr const char* kFieldsPastEnd = "fields run past the record's end";

}  // namespace emf
