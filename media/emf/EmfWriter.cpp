#include "media/emf/EmfWriter.h"

#include "media/emf/EmfHeader.h"
#include "media/emf/EmfRecordType.h"
#include "media/gdi/ColorRef.h"
#include "media/gdi/LogFont.h"

#include <algorithm>
#include <limits>

namespace {

using emf::RecordType;

constexpr std::uint32_t type(RecordType t) { return static_cast<std::uint32_t>(t); }

// Header offsets of the counts finish() fills in.
constexpr std::size_t kHeaderBytesOffset = 48;
constexpr std::size_t kHeaderRecordsOffset = 52;
constexpr std::size_t kHeaderHandlesOffset = 56;
// LOGFONTW and the rest of the LogFontPanose form Windows itself writes
// (full name, style, version, style size, match, reserved, vendor, culture,
// PANOSE and padding).
constexpr std::size_t kLogFontPanoseTailBytes = 320 - 92;
constexpr std::uint32_t kGraphicsModeCompatible = 1;

std::int16_t clamp16(int value) {
  return static_cast<std::int16_t>(
      std::clamp(value, int{std::numeric_limits<std::int16_t>::min()}, int{std::numeric_limits<std::int16_t>::max()}));
}

}  // namespace

namespace emf {

void EmfWriter::begin(const emf::RectL& frame, QSize devicePixels, QSize deviceMillimetres) {
  out_ = ByteWriter();
  records_ = 0;
  handlesInUse_.assign(1, true);
  beginRecord(type(RecordType::Header));
  // Bounds: the frame in reference-device pixels.
  const auto toPixels = [](int hundredths, int pixels, int millimetres) {
    return millimetres > 0 ? static_cast<std::int32_t>(std::int64_t{hundredths} * pixels / (millimetres * 100)) : 0;
  };
  rectL({toPixels(frame.left, devicePixels.width(), deviceMillimetres.width()),
         toPixels(frame.top, devicePixels.height(), deviceMillimetres.height()),
         toPixels(frame.right, devicePixels.width(), deviceMillimetres.width()),
         toPixels(frame.bottom, devicePixels.height(), deviceMillimetres.height())});
  rectL(frame);
  out_.u32le(emf::kEmfSignature);
  out_.u32le(0x10000);  // version
  out_.u32le(0);        // bytes, filled in by finish()
  out_.u32le(0);        // records
  out_.u16le(0);        // handles
  out_.u16le(0);        // reserved
  out_.u32le(0);        // no description
  out_.u32le(0);
  out_.u32le(0);  // no palette
  out_.i32le(devicePixels.width());
  out_.i32le(devicePixels.height());
  out_.i32le(deviceMillimetres.width());
  out_.i32le(deviceMillimetres.height());
  out_.u32le(0);  // no pixel format
  out_.u32le(0);
  out_.u32le(0);  // not OpenGL
  out_.i32le(deviceMillimetres.width() * 1000);
  out_.i32le(deviceMillimetres.height() * 1000);
  endRecord();
}

void EmfWriter::setWindowExt(QSize extent) {
  pointRecord(type(RecordType::SetWindowExtEx), {extent.width(), extent.height()});
}
void EmfWriter::setWindowOrg(QPoint origin) { pointRecord(type(RecordType::SetWindowOrgEx), origin); }
void EmfWriter::setViewportOrg(QPoint origin) { pointRecord(type(RecordType::SetViewportOrgEx), origin); }

std::uint32_t EmfWriter::createPen(std::uint32_t style, std::int32_t width, QColor colour) {
  const std::uint32_t handle = takeHandle();
  beginRecord(type(RecordType::CreatePen));
  out_.u32le(handle);
  out_.u32le(style);
  out_.i32le(width);
  out_.i32le(0);
  gdi::ColorRef::fromQColor(colour).write(out_);
  endRecord();
  return handle;
}

std::uint32_t EmfWriter::createBrush(std::uint32_t style, QColor colour, std::uint32_t hatch) {
  const std::uint32_t handle = takeHandle();
  beginRecord(type(RecordType::CreateBrushIndirect));
  out_.u32le(handle);
  out_.u32le(style);
  gdi::ColorRef::fromQColor(colour).write(out_);
  out_.u32le(hatch);
  endRecord();
  return handle;
}

std::uint32_t EmfWriter::createFont(const Font& font) {
  const std::uint32_t handle = takeHandle();
  beginRecord(type(RecordType::ExtCreateFontIndirectW));
  out_.u32le(handle);
  gdi::LogFont fields;
  fields.height = font.height;
  fields.width = font.width;
  fields.escapement = font.escapement;
  fields.orientation = font.orientation;
  fields.weight = font.weight;
  fields.italic = font.italic ? 1 : 0;
  fields.underline = font.underline ? 1 : 0;
  fields.strikeOut = font.strikeOut ? 1 : 0;
  fields.charSet = font.charSet;
  fields.write(out_, gdi::LogFontSizes::Words32);
  const QString face = font.face.left(static_cast<qsizetype>(emf::kLogFontWFaceUnits) - 1);
  for (qsizetype i = 0; i < static_cast<qsizetype>(emf::kLogFontWFaceUnits); ++i) {
    out_.u16le(i < face.size() ? face[i].unicode() : 0);
  }
  for (std::size_t i = 0; i < kLogFontPanoseTailBytes; ++i) out_.u8(0);
  endRecord();
  return handle;
}

void EmfWriter::selectObject(std::uint32_t handle) { valueRecord(type(RecordType::SelectObject), handle); }

void EmfWriter::deleteObject(std::uint32_t handle) {
  valueRecord(type(RecordType::DeleteObject), handle);
  if (handle < handlesInUse_.size() && handle != 0) handlesInUse_[handle] = false;
}

void EmfWriter::selectPalette(std::uint32_t handle) { valueRecord(type(RecordType::SelectPalette), handle); }
void EmfWriter::setBkMode(std::uint32_t mode) { valueRecord(type(RecordType::SetBkMode), mode); }

void EmfWriter::setTextColor(QColor colour) {
  beginRecord(type(RecordType::SetTextColor));
  gdi::ColorRef::fromQColor(colour).write(out_);
  endRecord();
}

void EmfWriter::setBkColor(QColor colour) {
  beginRecord(type(RecordType::SetBkColor));
  gdi::ColorRef::fromQColor(colour).write(out_);
  endRecord();
}

void EmfWriter::moveTo(QPoint point) { pointRecord(type(RecordType::MoveToEx), point); }
void EmfWriter::lineTo(QPoint point) { pointRecord(type(RecordType::LineTo), point); }
void EmfWriter::rectangle(const emf::RectL& box) { rectRecord(type(RecordType::Rectangle), box); }

void EmfWriter::polygon16(std::span<const QPoint> points) {
  beginRecord(type(RecordType::Polygon16));
  emf::RectL bounds;
  if (!points.empty()) {
    bounds = {points[0].x(), points[0].y(), points[0].x(), points[0].y()};
    for (const QPoint& p : points) {
      bounds = {std::min(bounds.left, p.x()), std::min(bounds.top, p.y()), std::max(bounds.right, p.x()),
                std::max(bounds.bottom, p.y())};
    }
  }
  rectL(bounds);
  out_.u32le(static_cast<std::uint32_t>(points.size()));
  for (const QPoint& p : points) {
    out_.u16le(static_cast<std::uint16_t>(clamp16(p.x())));
    out_.u16le(static_cast<std::uint16_t>(clamp16(p.y())));
  }
  endRecord();
}

void EmfWriter::extTextOutW(QPoint reference, const QString& text, std::span<const std::int32_t> dx,
                            std::uint32_t options, const emf::RectL& rectangle) {
  constexpr std::uint32_t kStringOffset = 76;  // prefix, bounds, mode, scales and EmrText
  const auto chars = static_cast<std::uint32_t>(text.size());
  const std::uint32_t stringBytes = (chars * 2 + 3) / 4 * 4;
  const bool withDx = !dx.empty();
  beginRecord(type(RecordType::ExtTextOutW));
  rectL({});  // bounds: not computed
  out_.u32le(kGraphicsModeCompatible);
  out_.u32le(0);  // x and y scale: unused in compatible mode
  out_.u32le(0);
  out_.i32le(reference.x());
  out_.i32le(reference.y());
  out_.u32le(chars);
  out_.u32le(kStringOffset);
  out_.u32le(options & ~0x100u);  // the rectangle is always written
  rectL(rectangle);
  out_.u32le(withDx ? kStringOffset + stringBytes : 0);
  for (const QChar c : text) out_.u16le(c.unicode());
  while ((out_.size() - recordStart_) % 4 != 0) out_.u8(0);
  for (std::uint32_t i = 0; withDx && i < chars; ++i) out_.i32le(i < dx.size() ? dx[i] : 0);
  endRecord();
}

void EmfWriter::excludeClipRect(const emf::RectL& rect) { rectRecord(type(RecordType::ExcludeClipRect), rect); }
void EmfWriter::intersectClipRect(const emf::RectL& rect) { rectRecord(type(RecordType::IntersectClipRect), rect); }

void EmfWriter::saveDC() {
  beginRecord(type(RecordType::SaveDc));
  endRecord();
}

void EmfWriter::restoreDC(std::int32_t saved) {
  valueRecord(type(RecordType::RestoreDc), static_cast<std::uint32_t>(saved));
}

std::vector<std::byte> EmfWriter::finish() {
  beginRecord(type(RecordType::Eof));
  out_.u32le(0);   // no palette entries
  out_.u32le(16);  // their offset
  out_.u32le(20);  // this record's size, repeated at its end
  endRecord();
  out_.patchU32(kHeaderBytesOffset, static_cast<std::uint32_t>(out_.size()));
  out_.patchU32(kHeaderRecordsOffset, records_);
  // The handle count and the reserved zero after it, as one 32-bit field.
  out_.patchU32(kHeaderHandlesOffset, static_cast<std::uint32_t>(handlesInUse_.size()) & 0xFFFF);
  return out_.take();
}

void EmfWriter::beginRecord(std::uint32_t recordType) {
  recordStart_ = out_.size();
  out_.u32le(recordType);
  out_.u32le(0);  // size, patched by endRecord()
}

void EmfWriter::endRecord() {
  while ((out_.size() - recordStart_) % 4 != 0) out_.u8(0);
  out_.patchU32(recordStart_ + 4, static_cast<std::uint32_t>(out_.size() - recordStart_));
  ++records_;
}

void EmfWriter::rectL(const emf::RectL& rect) {
  out_.i32le(rect.left);
  out_.i32le(rect.top);
  out_.i32le(rect.right);
  out_.i32le(rect.bottom);
}

void EmfWriter::pointRecord(std::uint32_t recordType, QPoint point) {
  beginRecord(recordType);
  out_.i32le(point.x());
  out_.i32le(point.y());
  endRecord();
}

void EmfWriter::rectRecord(std::uint32_t recordType, const emf::RectL& rect) {
  beginRecord(recordType);
  rectL(rect);
  endRecord();
}

void EmfWriter::valueRecord(std::uint32_t recordType, std::uint32_t value) {
  beginRecord(recordType);
  out_.u32le(value);
  endRecord();
}

std::uint32_t EmfWriter::takeHandle() {
  const auto free = std::find(handlesInUse_.begin() + 1, handlesInUse_.end(), false);
  const auto index = static_cast<std::uint32_t>(free - handlesInUse_.begin());
  if (free == handlesInUse_.end()) {
    handlesInUse_.push_back(true);
  } else {
    *free = true;
  }
  return index;
}

}  // namespace emf
