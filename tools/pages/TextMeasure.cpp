#include "tools/pages/TextMeasure.h"

#include "base/FontSubstitution.h"

#include <cmath>

namespace pages {

namespace {

constexpr double kTwipsPerPoint = 20;

}  // namespace

QFont measuringFont(const FontChoice& font) {
  const QByteArray face = font.face.toUtf8();
  const std::string_view installed =
      substituteFace(std::string_view(face.constData(), static_cast<std::size_t>(face.size())));
  QFont measuring(QString::fromUtf8(installed.data(), static_cast<qsizetype>(installed.size())));
  measuring.setPixelSize(static_cast<int>(std::lround(font.points * kTwipsPerPoint)));
  measuring.setWeight(font.bold ? QFont::Bold : QFont::Normal);
  measuring.setItalic(font.italic);
  measuring.setKerning(false);
  // Design widths, not widths fitted to a pixel grid: the page is laid out
  // once for every size it is shown at.
  measuring.setHintingPreference(QFont::PreferNoHinting);
  measuring.setStyleStrategy(QFont::NoFontMerging);
  return measuring;
}

TextMeasure::Measured& TextMeasure::measured(const FontChoice& font) {
  for (const auto& entry : fonts_) {
    if (entry->font == font) return *entry;
  }
  fonts_.push_back(std::make_unique<Measured>(Measured{font, QFontMetricsF(measuringFont(font)), {}}));
  return *fonts_.back();
}

double TextMeasure::advance(const FontChoice& font, QChar character) {
  Measured& entry = measured(font);
  const auto found = entry.advances.constFind(character.unicode());
  if (found != entry.advances.cend()) return *found;
  const double width = entry.metrics.horizontalAdvance(character);
  entry.advances.insert(character.unicode(), width);
  return width;
}

double TextMeasure::ascent(const FontChoice& font) { return measured(font).metrics.ascent(); }

double TextMeasure::lineHeight(const FontChoice& font) { return measured(font).metrics.lineSpacing(); }

}  // namespace pages
