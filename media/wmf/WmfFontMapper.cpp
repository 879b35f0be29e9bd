#include "media/wmf/WmfFontMapper.h"

#include "media/gdi/FontMapping.h"
#include "media/wmf/WmfCharset.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace wmf {

namespace {

constexpr double kMinVisibleEm = 0.3;
// Larger sizes gain nothing and make the font engine rasterise huge glyphs.
constexpr double kMaxEm = 4096;
// A font that gives no height gets the system font's cell, in screen pixels.
constexpr double kDefaultCellPixels = 16;

double emPixels(const FontObject& logFont, const QFont& font, double scaleY, double naturalPixel) {
  if (logFont.height != 0) return gdi::emPixelsForHeight(logFont.height, scaleY, font);
  return kDefaultCellPixels * naturalPixel * gdi::emPerCell(font);
}

// Stretches the glyphs so that their average width is `averageWidth`.
void stretchToWidth(QFont& font, double averageWidth, QPaintDevice* device) {
  const double natural = gdi::weightedAverageCharWidth(QFontMetricsF(font, device));
  if (natural <= 0) return;
  font.setStretch(gdi::scaledStretch(100, averageWidth / natural));
}

DeviceFont makeDeviceFont(const FontValue& value, double scaleX, double scaleY, double naturalPixel,
                          QPaintDevice* device) {
  const FontObject& logFont = value.logFont;
  QFont font(installedFamilyFor(value));
  font.setWeight(gdi::fontWeight(logFont.weight));
  font.setItalic(logFont.italic != 0);
  font.setKerning(false);
  const double em = emPixels(logFont, font, std::abs(scaleY), naturalPixel);
  const double dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
  font.setPointSizeF(std::clamp(em, kMinVisibleEm, kMaxEm) * 72.0 / dpi);
  if (logFont.width != 0) stretchToWidth(font, std::abs(logFont.width * scaleX), device);
  return DeviceFont{font,
                    QFontMetricsF(font, device),
                    logFont.underline != 0,
                    logFont.strikeOut != 0,
                    logFont.escapement / 10.0,
                    em >= kMinVisibleEm};
}

}  // namespace

QString installedFamilyFor(const FontValue& font) {
  if (isSymbolEncodedFace(font.face)) return QStringLiteral("Standard Symbols PS");
  return gdi::installedFamily(font.face, font.logFont.pitchAndFamily);
}

const DeviceFont& FontMapper::fontFor(const FontValue& font, double scaleX, double scaleY, double naturalPixel,
                                      QPaintDevice* device) {
  const Key key{&font, scaleX, scaleY, naturalPixel, device};
  if (!last_ || !(key == key_)) {
    last_ = makeDeviceFont(font, scaleX, scaleY, naturalPixel, device);
    key_ = key;
  }
  return *last_;
}

}  // namespace wmf
