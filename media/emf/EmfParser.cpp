#include "media/emf/EmfParser.h"

#include "media/emf/EmfLimits.h"
#include "media/emf/EmfRecordParsers.h"

#include <array>
#include <string>
#include <utility>

namespace emf {

namespace {

constexpr std::size_t kRecordPrefixBytes = 8;  // type and size
constexpr std::size_t kParserTableSize = 128;

using T = RecordType;

// Which parser reads which record type; types not listed draw nothing here
// (comments, palettes, colour management, layout) and are skipped.
constexpr std::pair<RecordType, RecordParser> kParsers[] = {
    {T::PolyBezier, parsePoly},
    {T::Polygon, parsePoly},
    {T::Polyline, parsePoly},
    {T::PolyBezierTo, parsePoly},
    {T::PolylineTo, parsePoly},
    {T::PolyPolyline, parsePolyPoly},
    {T::PolyPolygon, parsePolyPoly},
    {T::SetWindowExtEx, parseDcPoint},
    {T::SetWindowOrgEx, parseDcPoint},
    {T::SetViewportExtEx, parseDcPoint},
    {T::SetViewportOrgEx, parseDcPoint},
    {T::SetBrushOrgEx, parseDcPoint},
    {T::SetPixelV, parseSetPixel},
    {T::SetMapMode, parseDcValue},
    {T::SetBkMode, parseDcValue},
    {T::SetPolyFillMode, parseDcValue},
    {T::SetRop2, parseDcValue},
    {T::SetStretchBltMode, parseDcValue},
    {T::SetTextAlign, parseDcValue},
    {T::SetTextColor, parseDcColour},
    {T::SetBkColor, parseDcColour},
    {T::OffsetClipRgn, parseOffsetClip},
    {T::MoveToEx, parseMoveTo},
    {T::ExcludeClipRect, parseClipRect},
    {T::IntersectClipRect, parseClipRect},
    {T::ScaleViewportExtEx, parseScaleExtent},
    {T::ScaleWindowExtEx, parseScaleExtent},
    {T::SaveDc, parseSaveDc},
    {T::RestoreDc, parseRestoreDc},
    {T::SetWorldTransform, parseWorldTransform},
    {T::ModifyWorldTransform, parseWorldTransform},
    {T::SelectObject, parseSelectObject},
    {T::CreatePen, parseCreatePen},
    {T::CreateBrushIndirect, parseCreateBrush},
    {T::DeleteObject, parseDeleteObject},
    {T::AngleArc, parseAngleArc},
    {T::Ellipse, parseBox},
    {T::Rectangle, parseBox},
    {T::RoundRect, parseRoundRect},
    {T::Arc, parseArc},
    {T::Chord, parseArc},
    {T::Pie, parseArc},
    {T::CreatePalette, parseCreatePalette},
    {T::LineTo, parseLineTo},
    {T::ArcTo, parseArc},
    {T::SetArcDirection, parseDcValue},
    {T::SetMiterLimit, parseDcValue},
    {T::BeginPath, parsePathCommand},
    {T::EndPath, parsePathCommand},
    {T::CloseFigure, parsePathCommand},
    {T::FillPath, parsePathCommand},
    {T::StrokeAndFillPath, parsePathCommand},
    {T::StrokePath, parsePathCommand},
    {T::FlattenPath, parsePathCommand},
    {T::WidenPath, parsePathCommand},
    {T::SelectClipPath, parseSelectClipPath},
    {T::AbortPath, parsePathCommand},
    {T::FillRgn, parseFillRegion},
    {T::PaintRgn, parseFillRegion},
    {T::ExtSelectClipRgn, parseSelectClipRegion},
    {T::BitBlt, parseBitBlt},
    {T::StretchBlt, parseBitBlt},
    {T::SetDiBitsToDevice, parseSetDiBitsToDevice},
    {T::StretchDiBits, parseStretchDiBits},
    {T::ExtCreateFontIndirectW, parseCreateFont},
    {T::ExtTextOutA, parseExtTextOut},
    {T::ExtTextOutW, parseExtTextOut},
    {T::PolyBezier16, parsePoly},
    {T::Polygon16, parsePoly},
    {T::Polyline16, parsePoly},
    {T::PolyBezierTo16, parsePoly},
    {T::PolylineTo16, parsePoly},
    {T::PolyPolyline16, parsePolyPoly},
    {T::PolyPolygon16, parsePolyPoly},
    {T::CreateMonoBrush, parseCreatePatternBrush},
    {T::CreateDibPatternBrushPt, parseCreatePatternBrush},
    {T::ExtCreatePen, parseExtCreatePen},
    {T::SmallTextOut, parseSmallTextOut},
    {T::AlphaBlend, parseBitBlt},
    {T::TransparentBlt, parseBitBlt},
};

constexpr std::array<RecordParser, kParserTableSize> makeParserTable() {
  std::array<RecordParser, kParserTableSize> table{};
  for (const auto& [type, parser] : kParsers) table[static_cast<std::size_t>(type)] = parser;
  return table;
}

constexpr auto kParserTable = makeParserTable();

RecordParser parserFor(std::uint32_t type) { return type < kParserTableSize ? kParserTable[type] : nullptr; }

struct RecordPrefix {
  std::uint32_t type = 0;
  std::uint32_t size = 0;
};

// The type and size at `offset`, checked: size >= 8, a multiple of 4 and
// within the file.
MediaResult<RecordPrefix> readPrefix(std::span<const std::byte> file, std::size_t offset) {
  ByteReader in(file);
  in.seek(offset);
  RecordPrefix prefix{in.u32le(), in.u32le()};
  if (!in.ok()) return MediaError{"truncated record header"};
  const std::string what = "record of type " + std::to_string(prefix.type);
  if (prefix.size < kRecordPrefixBytes || prefix.size % 4 != 0) {
    return MediaError{what + ": bad record size " + std::to_string(prefix.size)};
  }
  if (prefix.size > file.size() - offset) return MediaError{what + " runs past the end of the file"};
  return prefix;
}

MediaError recordError(std::size_t index, std::uint32_t type, const std::string& what) {
  return MediaError{"EMF record " + std::to_string(index) + " (type " + std::to_string(type) + "): " + what};
}

}  // namespace

MediaResult<EmfDocument> parseEmf(std::span<const std::byte> file) {
  auto first = readPrefix(file, 0);
  if (!first) return MediaError{"EMF header: " + first.error().message};
  if (first->type != static_cast<std::uint32_t>(RecordType::Header) || first->size < kEmrHeaderBaseBytes) {
    return MediaError{"EMF: the file does not start with a header record"};
  }
  auto header = readEmrHeader(ByteReader(file.first(first->size)));
  if (!header) return header.error();

  EmfDocument document;
  document.header = header.value();
  CommandSink sink(document);
  std::size_t offset = first->size;
  for (std::size_t index = 1; offset < file.size(); ++index) {
    auto prefix = readPrefix(file, offset);
    if (!prefix) return MediaError{"EMF record " + std::to_string(index) + ": " + prefix.error().message};
    if (prefix->type == static_cast<std::uint32_t>(RecordType::Eof)) break;
    if (const RecordParser parser = parserFor(prefix->type)) {
      RecordInput input(static_cast<RecordType>(prefix->type), file.subspan(offset, prefix->size));
      if (auto failure = parser(input, sink)) return recordError(index, prefix->type, *failure);
    }
    offset += prefix->size;
  }
  return document;
}

RecordInput::RecordInput(RecordType type, std::span<const std::byte> record)
    : type_(type), record_(record), fields_(record) {
  fields_.skip(kRecordPrefixBytes);
}

std::optional<std::span<const std::byte>> RecordInput::slice(std::uint64_t offset, std::uint64_t size) const {
  if (offset > record_.size() || size > record_.size() - offset) return std::nullopt;
  return record_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
}

CommandSink::CommandSink(EmfDocument& document) : document_(document), bitmapPixelsLeft_(kMaxDocumentBitmapPixels) {}

bool CommandSink::takeBitmapPixels(std::int64_t pixels) {
  if (pixels < 0) return true;  // a nonsensical size: the decoder refuses it
  if (pixels > bitmapPixelsLeft_) return false;
  bitmapPixelsLeft_ -= pixels;
  return true;
}

void CommandSink::noteHandle(std::uint32_t index) {
  if (index >= document_.handleCount) document_.handleCount = index + 1;
}

std::optional<QPolygon> readPoints(ByteReader& in, std::uint32_t count, bool sixteenBit) {
  const std::size_t pointBytes = sixteenBit ? 4 : 8;
  if (count > in.remaining() / pointBytes) return std::nullopt;
  QPolygon points;
  points.reserve(static_cast<qsizetype>(count));
  for (std::uint32_t i = 0; i < count; ++i) points.append(sixteenBit ? readPointS(in) : readPointL(in));
  return points;
}

}  // namespace emf
