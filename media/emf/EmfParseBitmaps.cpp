// Parsers for the bitmap records: BitBlt, StretchBlt, AlphaBlend and
// TransparentBlt share one layout; StretchDIBits and SetDIBitsToDevice
// have their own.

#include "media/emf/EmfRasterOps.h"
#include "media/emf/EmfRecordParsers.h"
#include "media/gdi/DibDecoder.h"
#include "media/gdi/GdiConstants.h"
#include "media/gdi/RasterOp.h"

#include <algorithm>
#include <cstdint>

namespace emf {

namespace {

constexpr std::uint8_t kAlphaFormatSourceAlpha = 1;  // AC_SRC_ALPHA

// For a bottom-up DIB, StretchDIBits measures the source rectangle from
// the bottom-left corner; images are stored top-down here.
std::int32_t topDownSourceY(const gdi::DecodedDib& dib, std::int32_t ySrc, std::int32_t cySrc) {
  if (!dib.bottomUp) return ySrc;
  const std::int64_t y = std::int64_t{dib.image.height()} - ySrc - cySrc;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(y, INT32_MIN, INT32_MAX));
}

}  // namespace

BitmapLocation readBitmapLocation(ByteReader& in) {
  BitmapLocation location;
  location.offBmi = in.u32le();
  location.cbBmi = in.u32le();
  location.offBits = in.u32le();
  location.cbBits = in.u32le();
  return location;
}

MediaResult<gdi::DecodedDib> readRecordBitmap(const RecordInput& in, CommandSink& out, const BitmapLocation& location,
                                              std::uint32_t usage, bool keepAlpha) {
  const auto info = in.slice(location.offBmi, location.cbBmi);
  const auto bits = in.slice(location.offBits, location.cbBits);
  if (!info || !bits) return MediaError{"bitmap runs past the record's end"};
  const auto pixels = gdi::dibPixelCount(*info);
  if (pixels && !out.takeBitmapPixels(*pixels)) return MediaError{"bitmaps too large for one picture"};
  const std::uint32_t colorUsage = usage == gdi::DIB_PAL_COLORS ? gdi::DIB_PAL_COLORS : gdi::DIB_RGB_COLORS;
  return gdi::decodeDib(*info, *bits, colorUsage, keepAlpha);
}

ParseStatus parseBitBlt(RecordInput& in, CommandSink& out) {
  ByteReader& fields = in.fields();
  DrawBitmap draw;
  (void)readRectL(fields);  // bounds
  draw.destX = fields.i32le();
  draw.destY = fields.i32le();
  draw.destWidth = fields.i32le();
  draw.destHeight = fields.i32le();
  const std::uint32_t operation = fields.u32le();  // ROP, blend function or transparent colour
  draw.srcX = fields.i32le();
  draw.srcY = fields.i32le();
  (void)readXForm(fields);  // the source's transform: no producer writes anything but a scale
  fields.skip(4);           // source background colour
  const std::uint32_t usage = fields.u32le();
  const BitmapLocation location = readBitmapLocation(fields);
  draw.srcWidth = draw.destWidth;
  draw.srcHeight = draw.destHeight;
  if (in.type() != RecordType::BitBlt) {
    draw.srcWidth = fields.i32le();
    draw.srcHeight = fields.i32le();
  }
  if (!fields.ok()) return kFieldsPastEnd;
  draw.rop = operation;
  if (in.type() == RecordType::AlphaBlend) {
    draw.rop = gdi::SRCCOPY;
    draw.constantAlpha = static_cast<std::uint8_t>((operation >> 16) & 0xFF);
  }
  std::optional<QRgb> transparent;
  if (in.type() == RecordType::TransparentBlt) {
    draw.rop = gdi::SRCCOPY;
    transparent = gdi::ColorRef::fromWord(operation).toQColor().rgb();
  }
  if (location.cbBmi != 0 && gdi::ropUsesSource(draw.rop)) {
    const bool alpha = in.type() == RecordType::AlphaBlend && ((operation >> 24) & kAlphaFormatSourceAlpha) != 0;
    auto dib = readRecordBitmap(in, out, location, usage, alpha);
    if (!dib) return dib.error().message;
    if (dib->image.isNull()) return std::nullopt;
    draw.image = prepareSourceForRop(dib->image, draw.rop, transparent);
  }
  out.add(std::move(draw));
  return std::nullopt;
}

ParseStatus parseStretchDiBits(RecordInput& in, CommandSink& out) {
  ByteReader& fields = in.fields();
  DrawBitmap draw;
  (void)readRectL(fields);  // bounds
  draw.destX = fields.i32le();
  draw.destY = fields.i32le();
  draw.srcX = fields.i32le();
  const std::int32_t ySrc = fields.i32le();
  draw.srcWidth = fields.i32le();
  draw.srcHeight = fields.i32le();
  const BitmapLocation location = readBitmapLocation(fields);
  const std::uint32_t usage = fields.u32le();
  draw.rop = fields.u32le();
  draw.destWidth = fields.i32le();
  draw.destHeight = fields.i32le();
  if (!fields.ok()) return kFieldsPastEnd;
  if (!gdi::ropUsesSource(draw.rop)) {
    out.add(std::move(draw));  // drawn with the brush alone
    return std::nullopt;
  }
  if (location.cbBmi == 0) return std::nullopt;  // nothing to copy
  auto dib = readRecordBitmap(in, out, location, usage);
  if (!dib) return dib.error().message;
  if (dib->image.isNull()) return std::nullopt;
  draw.srcY = topDownSourceY(dib.value(), ySrc, draw.srcHeight);
  draw.image = prepareSourceForRop(dib->image, draw.rop, std::nullopt);
  out.add(std::move(draw));
  return std::nullopt;
}

ParseStatus parseSetDiBitsToDevice(RecordInput& in, CommandSink& out) {
  ByteReader& fields = in.fields();
  DrawBitmap draw;
  (void)readRectL(fields);  // bounds
  draw.destX = fields.i32le();
  draw.destY = fields.i32le();
  draw.srcX = fields.i32le();
  const std::int32_t ySrc = fields.i32le();
  draw.srcWidth = fields.i32le();
  draw.srcHeight = fields.i32le();
  const BitmapLocation location = readBitmapLocation(fields);
  const std::uint32_t usage = fields.u32le();
  fields.skip(8);  // first scan line and scan line count: the bits hold whole images here
  if (!fields.ok()) return kFieldsPastEnd;
  if (location.cbBmi == 0) return std::nullopt;
  auto dib = readRecordBitmap(in, out, location, usage);
  if (!dib) return dib.error().message;
  if (dib->image.isNull()) return std::nullopt;
  draw.rop = gdi::SRCCOPY;
  draw.destWidth = draw.srcWidth;
  draw.destHeight = draw.srcHeight;
  draw.srcY = topDownSourceY(dib.value(), ySrc, draw.srcHeight);
  draw.image = prepareSourceForRop(dib->image, draw.rop, std::nullopt);
  out.add(std::move(draw));
  return std::nullopt;
}

}  // namespace emf
