#include "media/emf/EmfRecords.h"

#include <bit>

namespace emf {

RectL readRectL(ByteReader& in) {
  RectL rect;
  rect.left = in.i32le();
  rect.top = in.i32le();
  rect.right = in.i32le();
  rect.bottom = in.i32le();
  return rect;
}

QPoint readPointL(ByteReader& in) {
  const int x = in.i32le();
  const int y = in.i32le();
  return {x, y};
}

QPoint readPointS(ByteReader& in) {
  const int x = in.i16le();
  const int y = in.i16le();
  return {x, y};
}

SizeL readSizeL(ByteReader& in) {
  SizeL size;
  size.cx = in.i32le();
  size.cy = in.i32le();
  return size;
}

float readFloat(ByteReader& in) { return std::bit_cast<float>(in.u32le()); }

XForm readXForm(ByteReader& in) {
  XForm form;
  form.m11 = readFloat(in);
  form.m12 = readFloat(in);
  form.m21 = readFloat(in);
  form.m22 = readFloat(in);
  form.dx = readFloat(in);
  form.dy = readFloat(in);
  return form;
}

LogPen readLogPen(ByteReader& in) {
  LogPen pen;
  pen.penStyle = in.u32le();
  pen.width = readPointL(in);
  pen.colorRef = gdi::ColorRef::read(in);
  return pen;
}

LogBrush readLogBrush(ByteReader& in) {
  LogBrush brush;
  brush.brushStyle = in.u32le();
  brush.color = gdi::ColorRef::read(in);
  brush.brushHatch = in.u32le();
  return brush;
}

LogFontW readLogFontW(ByteReader& in) {
  LogFontW font;
  static_cast<gdi::LogFont&>(font) = gdi::LogFont::read(in, gdi::LogFontSizes::Words32);
  if (!in.ok()) return font;
  // Some writers cut the face name short; take what is there.
  for (std::size_t i = 0; i < kLogFontWFaceUnits && in.remaining() >= 2; ++i) {
    const char16_t unit = in.u16le();
    if (unit == 0) break;
    font.faceName.append(QChar(unit));
  }
  return font;
}

LogPenEx readLogPenEx(ByteReader& in) {
  LogPenEx pen;
  pen.penStyle = in.u32le();
  pen.width = in.u32le();
  pen.brushStyle = in.u32le();
  pen.colorRef = gdi::ColorRef::read(in);
  pen.brushHatch = in.u32le();
  const std::uint32_t count = in.u32le();
  if (!in.ok() || count > in.remaining() / 4) return pen;
  pen.styleEntries.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) pen.styleEntries.push_back(in.u32le());
  return pen;
}

EmrText readEmrText(ByteReader& in) {
  constexpr std::uint32_t kNoRectangle = 0x100;  // ETO_NO_RECT
  EmrText text;
  text.reference = readPointL(in);
  text.chars = in.u32le();
  text.offString = in.u32le();
  text.options = in.u32le();
  if ((text.options & kNoRectangle) == 0) text.rectangle = readRectL(in);
  text.offDx = in.u32le();
  return text;
}

RegionDataHeader readRegionDataHeader(ByteReader& in) {
  RegionDataHeader header;
  header.size = in.u32le();
  header.type = in.u32le();
  header.countRects = in.u32le();
  header.rgnSize = in.u32le();
  header.bounds = readRectL(in);
  return header;
}

}  // namespace emf
