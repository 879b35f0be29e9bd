#pragma once
// The metafile's small on-disk objects, one struct each, named and commented
// as the published format names them. read() takes the fields in file order
// through a ByteReader (the caller checks ok() once after a record's fields);
// write() puts them back in the same order.

#include "media/bytes/ByteReader.h"
#include "media/bytes/ByteWriter.h"
#include "media/gdi/ColorRef.h"
#include "media/gdi/LogFont.h"

#include <QByteArray>
#include <QColor>

#include <cstdint>

namespace wmf {

// Rect: Left, Top, Right, Bottom, 16-bit signed, in logical units. GDI fills
// up to but not including the right and bottom edges.
struct Rect {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;

  static Rect read(ByteReader& in);
  void write(ByteWriter& out) const;
  constexpr bool operator==(const Rect&) const = default;
};

// PenStyle bits of the Pen Object.
namespace PenStyle {
inline constexpr std::uint16_t Solid = 0x0000;
inline constexpr std::uint16_t Dash = 0x0001;
inline constexpr std::uint16_t Dot = 0x0002;
inline constexpr std::uint16_t DashDot = 0x0003;
inline constexpr std::uint16_t DashDotDot = 0x0004;
inline constexpr std::uint16_t Null = 0x0005;
inline constexpr std::uint16_t InsideFrame = 0x0006;
inline constexpr std::uint16_t StyleMask = 0x000F;
inline constexpr std::uint16_t EndCapSquare = 0x0100;
inline constexpr std::uint16_t EndCapFlat = 0x0200;
inline constexpr std::uint16_t EndCapMask = 0x0F00;
inline constexpr std::uint16_t JoinBevel = 0x1000;
inline constexpr std::uint16_t JoinMiter = 0x2000;
inline constexpr std::uint16_t JoinMask = 0xF000;
}  // namespace PenStyle

// Pen Object: PenStyle, Width (a PointS of which only x counts; 0 draws one
// device pixel wide), ColorRef.
struct PenObject {
  std::uint16_t penStyle = PenStyle::Solid;
  std::int16_t width = 0;
  gdi::ColorRef colorRef;

  static PenObject read(ByteReader& in);
  void write(ByteWriter& out) const;
  constexpr bool operator==(const PenObject&) const = default;
};

// BrushStyle values of the LogBrush Object.
namespace BrushStyle {
inline constexpr std::uint16_t Solid = 0;
inline constexpr std::uint16_t Null = 1;
inline constexpr std::uint16_t Hatched = 2;
inline constexpr std::uint16_t Pattern = 3;
inline constexpr std::uint16_t DibPattern = 5;
inline constexpr std::uint16_t DibPatternPt = 6;
}  // namespace BrushStyle

// LogBrush Object: BrushStyle, ColorRef, BrushHatch (HatchStyle for hatched
// brushes).
struct LogBrush {
  std::uint16_t brushStyle = BrushStyle::Solid;
  gdi::ColorRef colorRef;
  std::uint16_t brushHatch = 0;

  static LogBrush read(ByteReader& in);
  void write(ByteWriter& out) const;
  constexpr bool operator==(const LogBrush&) const = default;
};

// CharacterSet values of the Font Object that pick a text encoding.
namespace CharacterSet {
inline constexpr std::uint8_t Ansi = 0;
inline constexpr std::uint8_t Default = 1;
inline constexpr std::uint8_t Symbol = 2;
inline constexpr std::uint8_t Mac = 77;
inline constexpr std::uint8_t ShiftJis = 128;
inline constexpr std::uint8_t Hangul = 129;
inline constexpr std::uint8_t Johab = 130;
inline constexpr std::uint8_t Gb2312 = 134;
inline constexpr std::uint8_t ChineseBig5 = 136;
inline constexpr std::uint8_t Greek = 161;
inline constexpr std::uint8_t Turkish = 162;
inline constexpr std::uint8_t Vietnamese = 163;
inline constexpr std::uint8_t Hebrew = 177;
inline constexpr std::uint8_t Arabic = 178;
inline constexpr std::uint8_t Baltic = 186;
inline constexpr std::uint8_t Russian = 204;
inline constexpr std::uint8_t Thai = 222;
inline constexpr std::uint8_t EastEurope = 238;
inline constexpr std::uint8_t Oem = 255;
}  // namespace CharacterSet

// Font Object: Height (negative: character height, positive: cell height,
// both in logical units), Width (average character width, 0 for the font's
// own), Escapement (tenths of a degree), Orientation, Weight (0-1000), Italic,
// Underline, StrikeOut, CharSet, OutPrecision, ClipPrecision, Quality,
// PitchAndFamily, then Facename: at most 32 bytes, NUL-terminated, and often
// cut short by the end of the record.
struct FontObject : gdi::LogFont {
  QByteArray facename;  // the bytes before the NUL, in the font's own charset

  // Reads the fixed fields and whatever part of the face name `in` holds.
  static FontObject read(ByteReader& in);
  void write(ByteWriter& out) const;
  bool operator==(const FontObject&) const = default;
};

inline constexpr std::size_t kFacenameBytes = 32;

}  // namespace wmf
