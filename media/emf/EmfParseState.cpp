// Parsers for the records that change the device context: settings,
// mapping, world transform, saved states, clipping and path brackets.

#include "media/emf/EmfRecordParsers.h"

#include <cmath>

namespace emf {

namespace {

constexpr std::uint32_t kRgnDataTypeRects = 1;

DcValue dcValueFor(RecordType type) {
  switch (type) {
    case RecordType::SetMapMode: return DcValue::MapMode;
    case RecordType::SetBkMode: return DcValue::BkMode;
    case RecordType::SetPolyFillMode: return DcValue::PolyFillMode;
    case RecordType::SetRop2: return DcValue::Rop2;
    case RecordType::SetStretchBltMode: return DcValue::StretchBltMode;
    case RecordType::SetTextAlign: return DcValue::TextAlign;
    case RecordType::SetArcDirection: return DcValue::ArcDirection;
    default: return DcValue::MiterLimit;
  }
}

DcPoint dcPointFor(RecordType type) {
  switch (type) {
    case RecordType::SetWindowExtEx: return DcPoint::WindowExt;
    case RecordType::SetWindowOrgEx: return DcPoint::WindowOrg;
    case RecordType::SetViewportExtEx: return DcPoint::ViewportExt;
    case RecordType::SetViewportOrgEx: return DcPoint::ViewportOrg;
    default: return DcPoint::BrushOrg;
  }
}

PathOp pathOpFor(RecordType type) {
  switch (type) {
    case RecordType::BeginPath: return PathOp::Begin;
    case RecordType::EndPath: return PathOp::End;
    case RecordType::CloseFigure: return PathOp::CloseFigure;
    case RecordType::FillPath: return PathOp::Fill;
    case RecordType::StrokePath: return PathOp::Stroke;
    case RecordType::StrokeAndFillPath: return PathOp::StrokeAndFill;
    case RecordType::FlattenPath: return PathOp::Flatten;
    case RecordType::WidenPath: return PathOp::Widen;
    default: return PathOp::Abort;
  }
}

bool allFinite(const XForm& form) {
  for (const float v : {form.m11, form.m12, form.m21, form.m22, form.dx, form.dy}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// A RegionData object of `size` bytes at the reader: its rectangles, in
// device pixels.
std::optional<std::vector<RectL>> readRegionData(ByteReader& in, std::uint32_t size) {
  if (size < kRegionDataHeaderBytes || size > in.remaining()) return std::nullopt;
  ByteReader region = in.sub(size);
  const RegionDataHeader header = readRegionDataHeader(region);
  if (!region.ok() || header.type != kRgnDataTypeRects) return std::nullopt;
  if (header.countRects > region.remaining() / 16) return std::nullopt;
  std::vector<RectL> rects;
  rects.reserve(header.countRects);
  for (std::uint32_t i = 0; i < header.countRects; ++i) rects.push_back(readRectL(region));
  return rects;
}

}  // namespace

ParseStatus parseDcValue(RecordInput& in, CommandSink& out) {
  const std::uint32_t value = in.fields().u32le();
  if (!in.fields().ok()) return kFieldsPastEnd;
  out.add(SetDcValue{dcValueFor(in.type()), value});
  return std::nullopt;
}

ParseStatus parseDcColour(RecordInput& in, CommandSink& out) {
  const gdi::ColorRef colour = gdi::ColorRef::read(in.fields());
  if (!in.fields().ok()) return kFieldsPastEnd;
  out.add(SetDcColour{in.type() == RecordType::SetTextColor ? DcColour::Text : DcColour::Background, colour});
  return std::nullopt;
}

ParseStatus parseDcPoint(RecordInput& in, CommandSink& out) {
  const QPoint value = readPointL(in.fields());
  if (!in.fields().ok()) return kFieldsPastEnd;
  out.add(SetDcPoint{dcPointFor(in.type()), value});
  return std::nullopt;
}

ParseStatus parseScaleExtent(RecordInput& in, CommandSink& out) {
  ScaleExtent scale;
  scale.viewport = in.type() == RecordType::ScaleViewportExtEx;
  scale.xNum = in.fields().i32le();
  scale.xDenom = in.fields().i32le();
  scale.yNum = in.fields().i32le();
  scale.yDenom = in.fields().i32le();
  if (!in.fields().ok()) return kFieldsPastEnd;
  if (scale.xDenom != 0 && scale.yDenom != 0) out.add(scale);
  return std::nullopt;
}

ParseStatus parseWorldTransform(RecordInput& in, CommandSink& out) {
  const XForm form = readXForm(in.fields());
  std::uint32_t mode = static_cast<std::uint32_t>(WorldTransformMode::Set);
  if (in.type() == RecordType::ModifyWorldTransform) mode = in.fields().u32le();
  if (!in.fields().ok()) return kFieldsPastEnd;
  const bool knownMode = mode >= static_cast<std::uint32_t>(WorldTransformMode::Identity) &&
                         mode <= static_cast<std::uint32_t>(WorldTransformMode::Set);
  if (!knownMode || !allFinite(form)) return std::nullopt;  // GDI refuses it; so do we
  const QTransform transform(form.m11, form.m12, form.m21, form.m22, form.dx, form.dy);
  out.add(ChangeWorldTransform{static_cast<WorldTransformMode>(mode), transform});
  return std::nullopt;
}

ParseStatus parseSaveDc(RecordInput&, CommandSink& out) {
  out.add(SaveDc{});
  return std::nullopt;
}

ParseStatus parseRestoreDc(RecordInput& in, CommandSink& out) {
  const std::int32_t saved = in.fields().i32le();
  if (!in.fields().ok()) return kFieldsPastEnd;
  out.add(RestoreDc{saved});
  return std::nullopt;
}

ParseStatus parseClipRect(RecordInput& in, CommandSink& out) {
  const RectL rect = readRectL(in.fields());
  if (!in.fields().ok()) return kFieldsPastEnd;
  out.add(ClipRect{in.type() == RecordType::IntersectClipRect ? ClipRectOp::Intersect : ClipRectOp::Exclude, rect});
  return std::nullopt;
}

ParseStatus parseOffsetClip(RecordInput& in, CommandSink& out) {
  const QPoint offset = readPointL(in.fields());
  if (!in.fields().ok()) return kFieldsPastEnd;
  out.add(OffsetClip{offset});
  return std::nullopt;
}

ParseStatus parseSelectClipRegion(RecordInput& in, CommandSink& out) {
  ByteReader& fields = in.fields();
  const std::uint32_t size = fields.u32le();
  const std::uint32_t mode = fields.u32le();
  if (!fields.ok()) return kFieldsPastEnd;
  if (size == 0) {  // no region: only RGN_COPY means anything, "no clipping"
    out.add(SelectClipRegion{mode, {}});
    return std::nullopt;
  }
  auto rects = readRegionData(fields, size);
  if (!rects) return "region data runs past the record's end";
  out.add(SelectClipRegion{mode, std::move(*rects)});
  return std::nullopt;
}

ParseStatus parseFillRegion(RecordInput& in, CommandSink& out) {
  ByteReader& fields = in.fields();
  (void)readRectL(fields);  // bounds
  const std::uint32_t size = fields.u32le();
  FillRegion fill;
  if (in.type() == RecordType::FillRgn) fill.brush = fields.u32le();
  if (!fields.ok()) return kFieldsPastEnd;
  auto rects = readRegionData(fields, size);
  if (!rects) return "region data runs past the record's end";
  fill.rects = std::move(*rects);
  out.add(std::move(fill));
  return std::nullopt;
}

ParseStatus parsePathCommand(RecordInput& in, CommandSink& out) {
  out.add(PathCommand{pathOpFor(in.type())});
  return std::nullopt;
}

ParseStatus parseSelectClipPath(RecordInput& in, CommandSink& out) {
  const std::uint32_t mode = in.fields().u32le();
  if (!in.fields().ok()) return kFieldsPastEnd;
  out.add(SelectClipPath{mode});
  return std::nullopt;
}

}  // namespace emf
