#pragma once
// Small metafiles for tests: a header and an end record from the writer,
// with raw records (type, then 32-bit words) spliced in between, and the
// helpers to decode and draw them.

#include "media/emf/EmfDecoder.h"
#include "media/emf/EmfPicture.h"
#include "media/emf/EmfWriter.h"

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace emftest {

// A reference device of 960 pixels over 254 mm: 96 dots per inch, so a
// picture's natural size in pixels equals its size in device pixels.
inline const QSize kDevicePixels{960, 960};
inline const QSize kDeviceMillimetres{254, 254};
// A 240 x 192 pixel frame in hundredths of a millimetre.
inline constexpr emf::RectL kFrame{0, 0, 6350, 5080};
inline const QSize kPictureSize{240, 192};

inline void beginPicture(emf::EmfWriter& writer) { writer.begin(kFrame, kDevicePixels, kDeviceMillimetres); }

using RawRecord = std::vector<std::uint32_t>;  // type, then the fields

inline void appendWord(std::vector<std::byte>& out, std::uint32_t word) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>((word >> (8 * i)) & 0xFF));
}

// The writer's header, `records` with their sizes filled in, then EOF.
inline std::vector<std::byte> fileWith(std::initializer_list<RawRecord> records, bool withEof = true) {
  emf::EmfWriter writer;
  beginPicture(writer);
  std::vector<std::byte> frame = writer.finish();
  constexpr std::size_t kEofBytes = 20;
  std::vector<std::byte> file(frame.begin(), frame.end() - kEofBytes);
  for (const RawRecord& record : records) {
    appendWord(file, record.at(0));
    appendWord(file, static_cast<std::uint32_t>(4 * (record.size() + 1)));
    for (std::size_t i = 1; i < record.size(); ++i) appendWord(file, record[i]);
  }
  if (withEof) file.insert(file.end(), frame.end() - kEofBytes, frame.end());
  return file;
}

inline std::uint32_t word(std::int32_t value) { return static_cast<std::uint32_t>(value); }

// Decodes `file` and draws it at natural size on white.
inline QImage render(std::span<const std::byte> file) {
  QImage image(kPictureSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  auto picture = decodeEmfPicture(file);
  if (!picture) return {};
  QPainter painter(&image);
  picture.value()->draw(painter, QPoint(0, 0));
  return image;
}

}  // namespace emftest
