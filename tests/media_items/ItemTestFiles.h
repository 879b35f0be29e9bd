#pragma once
// Small pictures for the item tests, made by the program's own writers:
// bitmaps, icons and cursors with patterns that show a flipped row, a
// swapped nibble or a lost mask bit.

#include "media/bitmaps/BmpWriter.h"
#include "media/bitmaps/IconWriter.h"
#include "media/bytes/ByteWriter.h"
#include "media/items/ItemHeader.h"
#include "media/items/ItemStore.h"

#include <QByteArray>
#include <QImage>
#include <QTest>

#include <cstddef>
#include <span>
#include <vector>

using Bytes = std::vector<std::byte>;

// Every pixel a different colour, so a mirrored or shifted row shows.
inline QImage colourRamp(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y * 11 + 7) % 256));
  }
  return image;
}

// Colours off the palette (so they are quantised), with a transparent
// diagonal band and a half-transparent corner (alpha 127 and 128).
inline QImage iconPattern(int side) {
  QImage image(side, side, QImage::Format_ARGB32);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const bool band = (x + y) % 7 == 0;
      image.setPixel(x, y, qRgba((x * 29) % 256, (y * 41) % 256, ((x + y) * 13) % 256, band ? 0 : 255));
    }
  }
  image.setPixel(0, 0, qRgba(250, 250, 250, 127));
  image.setPixel(1, 0, qRgba(250, 250, 250, 128));
  return image;
}

inline Bytes must(MediaResult<Bytes> result) {
  if (!result) qFatal("writer failed: %s", result.error().message.c_str());
  return std::move(result.value());
}

inline Bytes testBmp(int width = 5, int height = 3) { return must(writeBmp24(colourRamp(width, height))); }
inline Bytes testIco() { return must(writeIco(iconPattern(32), iconPattern(16).mirrored(true, false))); }
inline Bytes testCur(QPoint hotSpot = {12, 1}) { return must(writeCur(iconPattern(32), hotSpot)); }

inline QByteArray toQByteArray(std::span<const std::byte> bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

inline std::span<const std::byte> asBytes(const QByteArray& bytes) {
  return std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// A copy of `bytes` with a little-endian field of `width` bytes set to `value`.
inline Bytes patched(Bytes bytes, std::size_t offset, std::size_t width, std::uint32_t value) {
  for (std::size_t i = 0; i < width; ++i) bytes.at(offset + i) = static_cast<std::byte>(value >> (8 * i));
  return bytes;
}

inline Bytes truncated(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

// Equal pixel for pixel: both transparent, or the same opaque colour.
inline bool samePixels(const QImage& actual, const QImage& expected) {
  if (actual.size() != expected.size()) return false;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb a = actual.pixel(x, y);
      const QRgb e = expected.pixel(x, y);
      if (qAlpha(a) == 0 && qAlpha(e) == 0) continue;
      if (a != e) {
        qWarning("pixel (%d,%d): %08x, expected %08x", x, y, a, e);
        return false;
      }
    }
  }
  return true;
}
