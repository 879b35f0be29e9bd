// Parsers for the records that create, select and delete GDI objects.

#include "media/emf/EmfLimits.h"
#include "media/emf/EmfRecordParsers.h"
#include "media/gdi/BitmapInfoHeader.h"
#include "media/gdi/GdiConstants.h"
#include "media/gdi/MonoPattern.h"

#include <cstdlib>

namespace emf {

namespace {

// Index 0 is the metafile itself; a create record aimed there or beyond the
// largest table is skipped, as GDI would refuse it.
bool usableIndex(std::uint32_t index) { return index > 0 && index < kMaxHandles; }

void addObject(CommandSink& out, std::uint32_t index, GdiObject object) {
  if (!usableIndex(index)) return;
  out.noteHandle(index);
  out.add(CreateObject{index, std::move(object)});
}

// Whether the brush's bitmap has one bit per pixel: only then does a
// monochrome brush take its colours from the context. A bitmap of more
// bits keeps its own colours, as GDI makes a colour bitmap of it.
bool oneBitPerPixel(const RecordInput& in, const BitmapLocation& location) {
  const auto info = in.slice(location.offBmi, location.cbBmi);
  if (!info) return false;
  ByteReader reader(*info);
  const gdi::BitmapInfoHeader header = gdi::readBitmapInfoHeader(reader);
  return reader.ok() && header.biBitCount == 1;
}

std::vector<double> userDashes(const LogPenEx& pen) {
  if ((pen.penStyle & gdi::PS_STYLE_MASK) != gdi::PS_USERSTYLE) return {};
  if (pen.styleEntries.empty() || pen.styleEntries.size() > kMaxDashEntries) return {};
  std::vector<double> dashes(pen.styleEntries.begin(), pen.styleEntries.end());
  return dashes;
}

}  // namespace

ParseStatus parseCreatePen(RecordInput& in, CommandSink& out) {
  const std::uint32_t index = in.fields().u32le();
  const LogPen pen = readLogPen(in.fields());
  if (!in.fields().ok()) return kFieldsPastEnd;
  LogicalPen logical;
  logical.style = pen.penStyle;
  logical.width = std::abs(static_cast<double>(pen.width.x()));
  logical.cosmetic = pen.width.x() == 0;
  logical.color = pen.colorRef.toQColor();
  addObject(out, index, logical);
  return std::nullopt;
}

ParseStatus parseExtCreatePen(RecordInput& in, CommandSink& out) {
  ByteReader& fields = in.fields();
  const std::uint32_t index = fields.u32le();
  fields.skip(16);  // the pen's pattern bitmap: offsets and sizes, not drawn
  const LogPenEx pen = readLogPenEx(fields);
  if (!fields.ok()) return kFieldsPastEnd;
  LogicalPen logical;
  logical.style = pen.penStyle;
  if (pen.brushStyle == gdi::BS_NULL) logical.style = (pen.penStyle & ~gdi::PS_STYLE_MASK) | gdi::PS_NULL;
  logical.cosmetic = (pen.penStyle & gdi::PS_GEOMETRIC) == 0;
  logical.width = logical.cosmetic ? 0 : pen.width;
  logical.color = pen.colorRef.toQColor();
  logical.userDashes = userDashes(pen);
  addObject(out, index, logical);
  return std::nullopt;
}

ParseStatus parseCreateBrush(RecordInput& in, CommandSink& out) {
  const std::uint32_t index = in.fields().u32le();
  const LogBrush brush = readLogBrush(in.fields());
  if (!in.fields().ok()) return kFieldsPastEnd;
  addObject(out, index, LogicalBrush{brush.brushStyle, brush.color.toQColor(), brush.brushHatch, {}});
  return std::nullopt;
}

ParseStatus parseCreatePatternBrush(RecordInput& in, CommandSink& out) {
  ByteReader& fields = in.fields();
  const std::uint32_t index = fields.u32le();
  const std::uint32_t usage = fields.u32le();
  const BitmapLocation location = readBitmapLocation(fields);
  if (!fields.ok()) return kFieldsPastEnd;
  auto pattern = readRecordBitmap(in, out, location, usage);
  if (!pattern) return pattern.error().message;
  LogicalBrush brush{gdi::BS_DIBPATTERNPT, Qt::black, 0, pattern->image};
  if (in.type() == RecordType::CreateMonoBrush && oneBitPerPixel(in, location)) {
    brush.pattern = gdi::monoPatternBits(pattern->image);
    brush.monochrome = true;
  }
  // A pattern that does not decode paints as a solid black brush.
  addObject(out, index, std::move(brush));
  return std::nullopt;
}

ParseStatus parseCreateFont(RecordInput& in, CommandSink& out) {
  const std::uint32_t index = in.fields().u32le();
  const LogFontW font = readLogFontW(in.fields());
  if (!in.fields().ok()) return kFieldsPastEnd;
  addObject(out, index, LogicalFont{font});
  return std::nullopt;
}

ParseStatus parseCreatePalette(RecordInput& in, CommandSink& out) {
  const std::uint32_t index = in.fields().u32le();
  if (!in.fields().ok()) return kFieldsPastEnd;
  addObject(out, index, LogicalPalette{});  // colours are not managed; the slot is taken
  return std::nullopt;
}

ParseStatus parseSelectObject(RecordInput& in, CommandSink& out) {
  const std::uint32_t handle = in.fields().u32le();
  if (!in.fields().ok()) return kFieldsPastEnd;
  out.add(SelectObject{handle});
  return std::nullopt;
}

ParseStatus parseDeleteObject(RecordInput& in, CommandSink& out) {
  const std::uint32_t index = in.fields().u32le();
  if (!in.fields().ok()) return kFieldsPastEnd;
  out.add(DeleteObject{index});
  return std::nullopt;
}

}  // namespace emf
