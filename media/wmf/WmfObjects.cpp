#include "media/wmf/WmfObjects.h"

#include <algorithm>

namespace wmf {

Rect Rect::read(ByteReader& in) {
  Rect rect;
  rect.left = in.i16le();
  rect.top = in.i16le();
  rect.right = in.i16le();
  rect.bottom = in.i16le();
  return rect;
}

void Rect::write(ByteWriter& out) const {
  out.i16le(left);
  out.i16le(top);
  out.i16le(right);
  out.i16le(bottom);
}

PenObject PenObject::read(ByteReader& in) {
  PenObject pen;
  pen.penStyle = in.u16le();
  pen.width = in.i16le();
  (void)in.i16le();  // Width.y: unused
  pen.colorRef = gdi::ColorRef::read(in);
  return pen;
}

void PenObject::write(ByteWriter& out) const {
  out.u16le(penStyle);
  out.i16le(width);
  out.i16le(0);
  colorRef.write(out);
}

LogBrush LogBrush::read(ByteReader& in) {
  LogBrush brush;
  brush.brushStyle = in.u16le();
  brush.colorRef = gdi::ColorRef::read(in);
  brush.brushHatch = in.u16le();
  return brush;
}

void LogBrush::write(ByteWriter& out) const {
  out.u16le(brushStyle);
  colorRef.write(out);
  out.u16le(brushHatch);
}

FontObject FontObject::read(ByteReader& in) {
  FontObject font;
  static_cast<gdi::LogFont&>(font) = gdi::LogFont::read(in, gdi::LogFontSizes::Words16);
  // Writers often end the record right after the face name's NUL, or even
  // before it: take what is there, up to 32 bytes.
  const auto name = in.bytes(std::min(in.remaining(), kFacenameBytes));
  for (const std::byte b : name) {
    if (b == std::byte{0}) break;
    font.facename.append(static_cast<char>(b));
  }
  return font;
}

void FontObject::write(ByteWriter& out) const {
  gdi::LogFont::write(out, gdi::LogFontSizes::Words16);
  const auto length = std::min<qsizetype>(facename.size(), kFacenameBytes - 1);
  for (qsizetype i = 0; i < length; ++i) out.u8(static_cast<std::uint8_t>(facename[i]));
  out.zeros(kFacenameBytes - static_cast<std::size_t>(length));
}

}  // namespace wmf
