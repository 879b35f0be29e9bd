#pragma once
// Small metafiles made in the tests: raw records word by word (for the
// malformed cases the writer cannot make) wrapped in the two headers, and
// rendering into an image.

#include "media/bytes/ByteWriter.h"
#include "media/wmf/WmfDecoder.h"
#include "media/wmf/WmfHeader.h"
#include "media/wmf/WmfRecordType.h"

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

using Bytes = std::vector<std::byte>;

inline std::span<const std::byte> bytesOf(const Bytes& bytes) { return {bytes.data(), bytes.size()}; }

// One record: its size in words, its function, then the given words.
inline Bytes rawRecord(wmf::RecordType type, const std::vector<std::int32_t>& words) {
  ByteWriter out;
  out.u32le(static_cast<std::uint32_t>(3 + words.size()));
  out.u16le(static_cast<std::uint16_t>(type));
  for (const std::int32_t word : words) out.u16le(static_cast<std::uint16_t>(word));
  return out.take();
}

// A record whose size field says `words` whatever follows.
inline Bytes recordClaiming(std::uint32_t words, wmf::RecordType type, const std::vector<std::int32_t>& params) {
  Bytes record = rawRecord(type, params);
  for (int i = 0; i < 4; ++i) record[static_cast<std::size_t>(i)] = static_cast<std::byte>((words >> (8 * i)) & 0xFF);
  return record;
}

// A BitmapInfoHeader as words, for hand-made bitmap records.
inline std::vector<std::int32_t> dibHeaderWords(std::int32_t width, std::int32_t height, std::int32_t bitCount,
                                                std::int32_t colorUsed = 0) {
  const auto low = [](std::int32_t v) { return v & 0xFFFF; };
  const auto high = [](std::int32_t v) { return (v >> 16) & 0xFFFF; };
  return {40, 0, low(width), high(width), low(height),    high(height),    1, bitCount, 0, 0, 0, 0,
          0,  0, 0,          0,           low(colorUsed), high(colorUsed), 0, 0};
}

// StretchDIB parameters before the bitmap: SRCCOPY of `source` pixels onto
// (0, 0, 10, 10).
inline std::vector<std::int32_t> stretchDibWords(std::int32_t sourceWidth, std::int32_t sourceHeight) {
  return {0x0020, 0x00CC, 0, sourceHeight, sourceWidth, 0, 0, 10, 10, 0, 0};
}

inline std::vector<std::int32_t> joined(std::vector<std::int32_t> first, const std::vector<std::int32_t>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

inline const Bytes kEofRecord = rawRecord(wmf::RecordType::Eof, {});

inline Bytes metaHeader(std::uint16_t type = 1, std::uint16_t headerSize = 9, std::uint16_t version = 0x0300) {
  wmf::MetaHeader header;
  header.type = type;
  header.headerSize = headerSize;
  header.version = version;
  ByteWriter out;
  header.write(out);
  return out.take();
}

inline Bytes placeableHeader(wmf::Rect box, std::uint16_t inch = 1440) {
  wmf::MetaPlaceable placeable;
  placeable.boundingBox = box;
  placeable.inch = inch;
  placeable.checksum = placeable.computedChecksum();
  ByteWriter out;
  placeable.write(out);
  return out.take();
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A placeable file of 100 x 100 logical units on a box of 1500 x 1500 twips
// (100 x 100 pixels): one logical unit per pixel.
inline Bytes placeableFile(std::initializer_list<Bytes> records, wmf::Rect box = {0, 0, 1500, 1500}) {
  Bytes file = concat({placeableHeader(box), metaHeader(), rawRecord(wmf::RecordType::SetWindowOrg, {0, 0}),
                       rawRecord(wmf::RecordType::SetWindowExt, {100, 100})});
  for (const Bytes& record : records) file.insert(file.end(), record.begin(), record.end());
  file.insert(file.end(), kEofRecord.begin(), kEofRecord.end());
  return file;
}

inline QImage renderPicture(const Picture& picture, QSize size, QColor background = Qt::white) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(background);
  QPainter painter(&image);
  picture.draw(painter, QPoint(0, 0));
  return image;
}

// Every pixel of `image` that is not `background`, as a bounding rectangle.
inline QRect inkRect(const QImage& image, QColor background = Qt::white) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != background) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}
