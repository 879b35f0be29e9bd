#include "media/wmf/WmfFontMapper.h"

#include "media/wmf/WmfCharset.h"
#include "ui/FontSpec.h"

#include <QPaintDevice>
#include <QStringList>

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
constexpr int kNormalWeight = 400;

constexpr std::uint8_t kFixedPitch = 0x01;
constexpr std::uint8_t kFamilyRoman = 0x10;
constexpr std::uint8_t kFamilyModern = 0x30;
constexpr std::uint8_t kFamilyScript = 0x40;

// Faces the substitution table does not know: by the family the font
// declares, then by words in the name.
QString familyByKind(const FontValue& font) {
  const std::uint8_t pitchAndFamily = font.logFont.pitchAndFamily;
  const std::uint8_t family = pitchAndFamily & 0xF0;
  if ((pitchAndFamily & 0x03) == kFixedPitch || family == kFamilyModern) return QStringLiteral("Liberation Mono");
  if (family == kFamilyRoman) return QStringLiteral("Liberation Serif");
  if (family == kFamilyScript) return QStringLiteral("Z003");
  static const QStringList monoWords{"Courier", "Mono", "Console", "Terminal", "Fixed"};
  static const QStringList serifWords{"Times", "Roman", "Serif", "Garamond", "Bookman", "Georgia", "Century",
                                      "Palatino", "Book Antiqua", "Cambria"};
  for (const QString& word : monoWords) {
    if (font.face.contains(word, Qt::CaseInsensitive)) return QStringLiteral("Liberation Mono");
  }
  if (font.face.contains(QLatin1String("Sans"), Qt::CaseInsensitive)) return {};
  for (const QString& word : serifWords) {
    if (font.face.contains(word, Qt::CaseInsensitive)) return QStringLiteral("Liberation Serif");
  }
  return {};
}

// Cell height to character (em) height, from the face's own ascent and descent.
double emPerCell(const QFont& font) {
  QFont probe(font);
  probe.setPixelSize(100);
  const QFontMetricsF metrics(probe);
  const double cell = metrics.ascent() + metrics.descent();
  return cell > 0 ? 100.0 / cell : 1.0;
}

// Negative heights give the character height, positive ones the cell height.
double emPixels(const FontObject& logFont, const QFont& font, double scaleY, double naturalPixel) {
  if (logFont.height < 0) return -static_cast<double>(logFont.height) * scaleY;
  const double cell = logFont.height > 0 ? logFont.height * scaleY : kDefaultCellPixels * naturalPixel;
  return cell * emPerCell(font);
}

// Glyphs between a quarter and four times their own width: real fonts ask for
// far less, and extreme stretches make the glyph rasteriser fail.
constexpr int kMinStretch = 25;
constexpr int kMaxStretch = 400;

void stretchToWidth(QFont& font, double averageWidth, QPaintDevice* device) {
  const double natural = QFontMetricsF(font, device).averageCharWidth();
  if (natural <= 0) return;
  const double stretch = std::clamp(100 * averageWidth / natural, double(kMinStretch), double(kMaxStretch));
  font.setStretch(static_cast<int>(std::lround(stretch)));
}

DeviceFont makeDeviceFont(const FontValue& value, double scaleX, double scaleY, double naturalPixel,
                          QPaintDevice* device) {
  const FontObject& logFont = value.logFont;
  QFont font(installedFamilyFor(value));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(logFont.weight == 0 ? kNormalWeight : logFont.weight, 1, 1000)));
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
  const QByteArray utf8 = font.face.toUtf8();
  const std::string_view chosen = substituteFace(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  if (chosen == substituteFace(std::string_view{})) {
    if (QString byKind = familyByKind(font); !byKind.isEmpty()) return byKind;
  }
  return QString::fromUtf8(chosen.data(), static_cast<qsizetype>(chosen.size()));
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
