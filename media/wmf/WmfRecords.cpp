#include "media/wmf/WmfRecords.h"

#include "media/wmf/WmfCommand.h"

namespace wmf {

namespace {

// Marks `in` failed: the record is malformed although every read so far fit.
void fail(ByteReader& in) { in.skip(in.remaining() + 1); }

// A string's bytes and the padding byte that keeps the next field on a word.
std::span<const std::byte> readPaddedString(ByteReader& in, std::int16_t length) {
  if (length < 0) {
    fail(in);
    return {};
  }
  const auto string = in.bytes(static_cast<std::size_t>(length));
  if (length % 2 != 0 && in.remaining() > 0) in.skip(1);
  return string;
}

// Reads `count` x, y pairs after checking that they are all there.
std::vector<QPoint> readPoints(ByteReader& in, std::size_t count) {
  if (count > in.remaining() / 4) {
    fail(in);
    return {};
  }
  std::vector<QPoint> points;
  points.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int x = in.i16le();
    const int y = in.i16le();
    points.emplace_back(x, y);
  }
  return points;
}

}  // namespace

QPoint readPointYX(ByteReader& in) {
  const int y = in.i16le();
  const int x = in.i16le();
  return {x, y};
}

Rect readRectBRTL(ByteReader& in) {
  Rect rect;
  rect.bottom = in.i16le();
  rect.right = in.i16le();
  rect.top = in.i16le();
  rect.left = in.i16le();
  return rect;
}

MetaExtTextOut MetaExtTextOut::read(ByteReader& in) {
  MetaExtTextOut record;
  record.y = in.i16le();
  record.x = in.i16le();
  const std::int16_t length = in.i16le();
  record.fwOpts = in.u16le();
  if ((record.fwOpts & (TextOption::Opaque | TextOption::Clipped)) != 0) record.rectangle = Rect::read(in);
  record.string = readPaddedString(in, length);
  if (!in.ok()) return record;
  // The spacing array is optional: present only when the record has room.
  const std::size_t values = static_cast<std::size_t>(length) * ((record.fwOpts & TextOption::Pdy) ? 2 : 1);
  if (values > 0 && in.remaining() >= values * 2) {
    record.dx.reserve(values);
    for (std::size_t i = 0; i < values; ++i) record.dx.push_back(in.i16le());
  }
  return record;
}

MetaTextOut MetaTextOut::read(ByteReader& in) {
  MetaTextOut record;
  const std::int16_t length = in.i16le();
  record.string = readPaddedString(in, length);
  record.yStart = in.i16le();
  record.xStart = in.i16le();
  return record;
}

MetaPolyPoints MetaPolyPoints::read(ByteReader& in) {
  MetaPolyPoints record;
  const std::int16_t count = in.i16le();
  if (count < 0) {
    fail(in);
    return record;
  }
  record.points = readPoints(in, static_cast<std::size_t>(count));
  return record;
}

MetaPolyPolygon MetaPolyPolygon::read(ByteReader& in) {
  MetaPolyPolygon record;
  const std::size_t polygons = in.u16le();
  if (polygons > in.remaining() / 2) {
    fail(in);
    return record;
  }
  std::vector<std::size_t> counts;
  counts.reserve(polygons);
  std::size_t total = 0;
  for (std::size_t i = 0; i < polygons; ++i) {
    counts.push_back(in.u16le());
    total += counts.back();
  }
  if (total > in.remaining() / 4) {
    fail(in);
    return record;
  }
  record.polygons.reserve(polygons);
  for (const std::size_t count : counts) record.polygons.push_back(readPoints(in, count));
  return record;
}

MetaArc MetaArc::read(ByteReader& in) {
  MetaArc record;
  record.end = readPointYX(in);
  record.start = readPointYX(in);
  record.box = readRectBRTL(in);
  return record;
}

MetaRoundRect MetaRoundRect::read(ByteReader& in) {
  MetaRoundRect record;
  record.height = in.i16le();
  record.width = in.i16le();
  record.rect = readRectBRTL(in);
  return record;
}

MetaBlit MetaBlit::read(RecordType type, std::uint32_t recordWords, ByteReader& in) {
  MetaBlit record;
  record.rasterOperation = in.u32le();
  if (type == RecordType::PatBlt) {
    const int height = in.i16le();
    const int width = in.i16le();
    const QPoint at = readPointYX(in);
    record.dest = QRect(at.x(), at.y(), width, height);
    return record;
  }
  const bool stretchDib = type == RecordType::StretchDib;
  record.withBitmap = stretchDib || recordWords != wordsWithoutBitmap(type);
  record.deviceDependent = record.withBitmap && (type == RecordType::BitBlt || type == RecordType::StretchBlt);
  if (stretchDib) record.colorUsage = in.u16le();
  const bool stretches = type != RecordType::BitBlt && type != RecordType::DibBitBlt;
  int sourceHeight = 0;
  int sourceWidth = 0;
  if (stretches) {
    sourceHeight = in.i16le();
    sourceWidth = in.i16le();
  }
  const QPoint source = readPointYX(in);
  if (!record.withBitmap) (void)in.u16le();  // Reserved
  const int height = in.i16le();
  const int width = in.i16le();
  const QPoint dest = readPointYX(in);
  if (!stretches) {
    sourceHeight = height;
    sourceWidth = width;
  }
  record.source = QRect(source.x(), source.y(), sourceWidth, sourceHeight);
  record.dest = QRect(dest.x(), dest.y(), width, height);
  if (record.withBitmap) record.dib = in.bytes(in.remaining());
  return record;
}

MetaDibCreatePatternBrush MetaDibCreatePatternBrush::read(ByteReader& in) {
  MetaDibCreatePatternBrush record;
  record.style = in.u16le();
  record.colorUsage = in.u16le();
  record.target = in.bytes(in.remaining());
  return record;
}

MetaSetPixel MetaSetPixel::read(ByteReader& in) {
  MetaSetPixel record;
  record.colorRef = gdi::ColorRef::read(in);
  record.point = readPointYX(in);
  return record;
}

MetaScaleExt MetaScaleExt::read(ByteReader& in) {
  MetaScaleExt record;
  record.yDenom = in.i16le();
  record.yNum = in.i16le();
  record.xDenom = in.i16le();
  record.xNum = in.i16le();
  return record;
}

}  // namespace wmf
