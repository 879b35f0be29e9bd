#include "media/wmf/WmfWriter.h"

#include "media/gdi/DibWriter.h"
#include "media/gdi/GdiConstants.h"
#include "media/wmf/WmfCharset.h"
#include "media/wmf/WmfCommand.h"
#include "media/wmf/WmfHeader.h"
#include "media/wmf/WmfRecordType.h"

#include <algorithm>
#include <limits>

namespace wmf {

namespace {

constexpr std::uint16_t kMfComment = 0x000F;  // the comment escape
constexpr std::uint32_t kHeaderWords = kMetaHeaderBytes / 2;
constexpr std::uint32_t kEofWords = 3;

std::int16_t saturate(long long value) {
  return static_cast<std::int16_t>(
      std::clamp<long long>(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// Y then X, as the point records store them.
void writePointYX(ByteWriter& out, QPoint point) {
  out.i16le(saturate(point.y()));
  out.i16le(saturate(point.x()));
}

// x, y, width, height as the bit-block records store them: height, width, y, x.
void writeBlitRect(ByteWriter& out, const QRect& rect) {
  out.i16le(saturate(rect.height()));
  out.i16le(saturate(rect.width()));
  writePointYX(out, rect.topLeft());
}

// The mask of a picture with alpha: black where it is opaque, white around it.
void writeMaskDib(ByteWriter& out, const QImage& image) {
  gdi::writeDib1(out, image.width(), image.height(), [&](int x, int y) { return qAlpha(image.pixel(x, y)) < 128; });
}

// The picture itself, black where it is transparent.
QImage paintPart(const QImage& image) {
  QImage paint = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) < 128) paint.setPixel(x, y, qRgb(0, 0, 0));
    }
  }
  return paint;
}

}  // namespace

// One record being built: its function and parameter bytes.
class WmfWriter::Record {
 public:
  explicit Record(RecordType type) : type_(type) {}
  ByteWriter& parameters() { return parameters_; }
  RecordType type() const { return type_; }
  const ByteWriter& bytes() const { return parameters_; }

 private:
  RecordType type_;
  ByteWriter parameters_;
};

WmfWriter::WmfWriter(const QRect& boundsTwips)
    : bounds_{saturate(boundsTwips.left()), saturate(boundsTwips.top()),
              saturate(static_cast<long long>(boundsTwips.left()) + boundsTwips.width()),
              saturate(static_cast<long long>(boundsTwips.top()) + boundsTwips.height())} {}

void WmfWriter::append(const Record& record) {
  const ByteWriter& parameters = record.bytes();
  const auto words = static_cast<std::uint32_t>(3 + (parameters.size() + 1) / 2);
  records_.u32le(words);
  records_.u16le(static_cast<std::uint16_t>(record.type()));
  records_.bytes(parameters.data());
  records_.padToWord();
  maxRecordWords_ = std::max(maxRecordWords_, words);
}

WmfWriter::ObjectHandle WmfWriter::takeSlot(std::uint8_t charSet) {
  auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& slot) { return !slot.used; });
  if (free == slots_.end()) free = slots_.insert(slots_.end(), Slot{});
  *free = Slot{true, charSet};
  return static_cast<ObjectHandle>(free - slots_.begin());
}

void WmfWriter::setWindowOrg(QPoint origin) {
  Record record(RecordType::SetWindowOrg);
  writePointYX(record.parameters(), origin);
  append(record);
}

void WmfWriter::setWindowExt(QSize extent) {
  Record record(RecordType::SetWindowExt);
  writePointYX(record.parameters(), QPoint(extent.width(), extent.height()));
  append(record);
}

WmfWriter::ObjectHandle WmfWriter::createFont(const FontObject& font) {
  Record record(RecordType::CreateFontIndirect);
  font.write(record.parameters());
  append(record);
  return takeSlot(font.charSet);
}

WmfWriter::ObjectHandle WmfWriter::createBrush(const LogBrush& brush) {
  Record record(RecordType::CreateBrushIndirect);
  brush.write(record.parameters());
  append(record);
  return takeSlot(CharacterSet::Ansi);
}

WmfWriter::ObjectHandle WmfWriter::createPen(const PenObject& pen) {
  Record record(RecordType::CreatePenIndirect);
  pen.write(record.parameters());
  append(record);
  return takeSlot(CharacterSet::Ansi);
}

void WmfWriter::selectObject(ObjectHandle handle) {
  Record record(RecordType::SelectObject);
  record.parameters().u16le(handle);
  append(record);
  if (handle < slots_.size()) selectedCharSet_ = slots_[handle].charSet;
}

void WmfWriter::deleteObject(ObjectHandle handle) {
  Record record(RecordType::DeleteObject);
  record.parameters().u16le(handle);
  append(record);
  if (handle < slots_.size()) slots_[handle].used = false;
}

void WmfWriter::setTextColor(const QColor& colour) {
  Record record(RecordType::SetTextColor);
  gdi::ColorRef::fromQColor(colour).write(record.parameters());
  append(record);
}

void WmfWriter::setBkColor(const QColor& colour) {
  Record record(RecordType::SetBkColor);
  gdi::ColorRef::fromQColor(colour).write(record.parameters());
  append(record);
}

void WmfWriter::setBkMode(bool opaque) {
  Record record(RecordType::SetBkMode);
  record.parameters().u16le(opaque ? 2 : 1);
  append(record);
}

void WmfWriter::setTextAlign(std::uint16_t mode) {
  Record record(RecordType::SetTextAlign);
  record.parameters().u16le(mode);
  append(record);
}

void WmfWriter::setStretchBltMode(std::uint16_t mode) {
  Record record(RecordType::SetStretchBltMode);
  record.parameters().u16le(mode);
  append(record);
}

void WmfWriter::extTextOut(QPoint at, const QByteArray& text, std::span<const std::int16_t> dx, std::uint16_t options,
                           const std::optional<Rect>& rect) {
  Record record(RecordType::ExtTextOut);
  ByteWriter& out = record.parameters();
  writePointYX(out, at);
  const auto length =
      static_cast<std::int16_t>(std::min<qsizetype>(text.size(), std::numeric_limits<std::int16_t>::max()));
  out.i16le(length);
  const bool hasRect = (options & (TextOption::Opaque | TextOption::Clipped)) != 0;
  out.u16le(options);
  if (hasRect) rect.value_or(Rect{}).write(out);
  for (qsizetype i = 0; i < length; ++i) out.u8(static_cast<std::uint8_t>(text[i]));
  out.padToWord();
  Q_ASSERT_X(dx.empty() || dx.size() == static_cast<std::size_t>(length), "WmfWriter::extTextOut",
             "one distance per byte of text");
  if (dx.size() == static_cast<std::size_t>(length)) {
    for (const std::int16_t distance : dx) out.i16le(distance);
  }
  append(record);
}

void WmfWriter::extTextOut(QPoint at, const QString& text, std::span<const std::int16_t> dx, std::uint16_t options,
                           const std::optional<Rect>& rect) {
  extTextOut(at, encodeText(text, selectedCharSet_), dx, options, rect);
}

void WmfWriter::patBlt(const QRect& rect, std::uint32_t rasterOperation) {
  Record record(RecordType::PatBlt);
  record.parameters().u32le(rasterOperation);
  writeBlitRect(record.parameters(), rect);
  append(record);
}

void WmfWriter::stretchDib(const QRect& dest, const QImage& image, std::uint32_t rasterOperation) {
  Record record(RecordType::StretchDib);
  ByteWriter& out = record.parameters();
  out.u32le(rasterOperation);
  out.u16le(gdi::DIB_RGB_COLORS);
  writeBlitRect(out, image.rect());
  writeBlitRect(out, dest);
  gdi::writeDib24(out, image);
  append(record);
}

void WmfWriter::maskedStretchDib(const QRect& dest, const QImage& image) {
  Record mask(RecordType::StretchDib);
  ByteWriter& out = mask.parameters();
  out.u32le(RasterOperation::SrcAnd);
  out.u16le(gdi::DIB_RGB_COLORS);
  writeBlitRect(out, image.rect());
  writeBlitRect(out, dest);
  writeMaskDib(out, image);
  append(mask);
  stretchDib(dest, paintPart(image), RasterOperation::SrcPaint);
}

void WmfWriter::saveDc() { append(Record(RecordType::SaveDc)); }

void WmfWriter::restoreDc(int savedDc) {
  Record record(RecordType::RestoreDc);
  record.parameters().i16le(saturate(savedDc));
  append(record);
}

void WmfWriter::intersectClipRect(const Rect& rect) {
  Record record(RecordType::IntersectClipRect);
  ByteWriter& out = record.parameters();
  out.i16le(rect.bottom);
  out.i16le(rect.right);
  out.i16le(rect.top);
  out.i16le(rect.left);
  append(record);
}

void WmfWriter::escapeComment(const QByteArray& comment) {
  Record record(RecordType::Escape);
  ByteWriter& out = record.parameters();
  const auto length = static_cast<std::uint16_t>(std::min<qsizetype>(comment.size(), 0x7FFF));
  out.u16le(kMfComment);
  out.u16le(length);
  for (qsizetype i = 0; i < length; ++i) out.u8(static_cast<std::uint8_t>(comment[i]));
  append(record);
}

std::vector<std::byte> WmfWriter::finish() {
  MetaPlaceable placeable;
  placeable.boundingBox = bounds_;
  placeable.checksum = placeable.computedChecksum();

  MetaHeader header;
  header.size = kHeaderWords + static_cast<std::uint32_t>(records_.size() / 2) + kEofWords;
  header.numberOfObjects = static_cast<std::uint16_t>(slots_.size());
  header.maxRecord = std::max(maxRecordWords_, kEofWords);

  ByteWriter file;
  placeable.write(file);
  header.write(file);
  file.bytes(records_.data());
  file.u32le(kEofWords);
  file.u16le(static_cast<std::uint16_t>(RecordType::Eof));
  return file.take();
}

}  // namespace wmf
