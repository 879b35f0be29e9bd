// Parsers for the records that draw lines, shapes and pixels.

#include "media/emf/EmfRecordParsers.h"

#include <cmath>
#include <limits>

namespace emf {

namespace {

bool isSixteenBit(RecordType type) {
  const auto value = static_cast<std::uint32_t>(type);
  return value >= static_cast<std::uint32_t>(RecordType::PolyBezier16) &&
         value <= static_cast<std::uint32_t>(RecordType::PolyPolygon16);
}

PolyShape polyShapeFor(RecordType type) {
  switch (type) {
    case RecordType::Polygon:
    case RecordType::Polygon16: return PolyShape::Polygon;
    case RecordType::Polyline:
    case RecordType::Polyline16: return PolyShape::Polyline;
    case RecordType::PolyBezier:
    case RecordType::PolyBezier16: return PolyShape::PolyBezier;
    case RecordType::PolylineTo:
    case RecordType::PolylineTo16: return PolyShape::PolylineTo;
    default: return PolyShape::PolyBezierTo;
  }
}

ArcShape arcShapeFor(RecordType type) {
  switch (type) {
    case RecordType::Arc: return ArcShape::Arc;
    case RecordType::ArcTo: return ArcShape::ArcTo;
    case RecordType::Chord: return ArcShape::Chord;
    default: return ArcShape::Pie;
  }
}

}  // namespace

ParseStatus parseMoveTo(RecordInput& in, CommandSink& out) {
  const QPoint to = readPointL(in.fields());
  if (!in.fields().ok()) return kFieldsPastEnd;
  out.add(MoveTo{to});
  return std::nullopt;
}

ParseStatus parseLineTo(RecordInput& in, CommandSink& out) {
  const QPoint to = readPointL(in.fields());
  if (!in.fields().ok()) return kFieldsPastEnd;
  out.add(LineTo{to});
  return std::nullopt;
}

ParseStatus parseBox(RecordInput& in, CommandSink& out) {
  const RectL box = readRectL(in.fields());
  if (!in.fields().ok()) return kFieldsPastEnd;
  out.add(DrawBox{in.type() == RecordType::Ellipse ? BoxShape::Ellipse : BoxShape::Rectangle, box});
  return std::nullopt;
}

ParseStatus parseRoundRect(RecordInput& in, CommandSink& out) {
  const RectL box = readRectL(in.fields());
  const SizeL corner = readSizeL(in.fields());
  if (!in.fields().ok()) return kFieldsPastEnd;
  out.add(DrawRoundRect{box, corner});
  return std::nullopt;
}

ParseStatus parseArc(RecordInput& in, CommandSink& out) {
  DrawArc arc{arcShapeFor(in.type()), readRectL(in.fields()), {}, {}};
  arc.start = readPointL(in.fields());
  arc.end = readPointL(in.fields());
  if (!in.fields().ok()) return kFieldsPastEnd;
  out.add(arc);
  return std::nullopt;
}

ParseStatus parseAngleArc(RecordInput& in, CommandSink& out) {
  DrawAngleArc arc;
  arc.center = readPointL(in.fields());
  arc.radius = in.fields().u32le();
  arc.startAngle = readFloat(in.fields());
  arc.sweepAngle = readFloat(in.fields());
  if (!in.fields().ok()) return kFieldsPastEnd;
  if (!std::isfinite(arc.startAngle) || !std::isfinite(arc.sweepAngle)) return std::nullopt;
  if (arc.radius > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
  out.add(arc);
  return std::nullopt;
}

ParseStatus parsePoly(RecordInput& in, CommandSink& out) {
  ByteReader& fields = in.fields();
  (void)readRectL(fields);  // bounds
  const std::uint32_t count = fields.u32le();
  if (!fields.ok()) return kFieldsPastEnd;
  auto points = readPoints(fields, count, isSixteenBit(in.type()));
  if (!points) return "point count runs past the record's end";
  out.add(DrawPoly{polyShapeFor(in.type()), std::move(*points)});
  return std::nullopt;
}

ParseStatus parsePolyPoly(RecordInput& in, CommandSink& out) {
  ByteReader& fields = in.fields();
  (void)readRectL(fields);  // bounds
  const std::uint32_t polyCount = fields.u32le();
  const std::uint32_t pointCount = fields.u32le();
  if (!fields.ok()) return kFieldsPastEnd;
  if (polyCount > fields.remaining() / 4) return "polygon count runs past the record's end";
  std::vector<std::uint32_t> counts(polyCount);
  std::uint64_t total = 0;
  for (auto& count : counts) {
    count = fields.u32le();
    total += count;
  }
  if (total != pointCount) return "polygon point counts disagree with the total";
  const bool sixteenBit = isSixteenBit(in.type());
  DrawPolyPoly draw;
  draw.closed = in.type() == RecordType::PolyPolygon || in.type() == RecordType::PolyPolygon16;
  draw.polys.reserve(polyCount);
  for (const std::uint32_t count : counts) {
    auto points = readPoints(fields, count, sixteenBit);
    if (!points) return "point count runs past the record's end";
    draw.polys.push_back(std::move(*points));
  }
  out.add(std::move(draw));
  return std::nullopt;
}

ParseStatus parseSetPixel(RecordInput& in, CommandSink& out) {
  const QPoint at = readPointL(in.fields());
  const gdi::ColorRef colour = gdi::ColorRef::read(in.fields());
  if (!in.fields().ok()) return kFieldsPastEnd;
  out.add(SetPixel{at, colour});
  return std::nullopt;
}

}  // namespace emf
