#include "media/gdi/FontMapping.h"

#include "base/FontSubstitution.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace gdi {

namespace {

constexpr std::uint8_t kFixedPitch = 0x01;
constexpr std::uint8_t kFamilyRoman = 0x10;
constexpr std::uint8_t kFamilyModern = 0x30;
constexpr std::uint8_t kFamilyScript = 0x40;
constexpr int kNormalWeight = 400;

// Faces the substitution table does not know: by the family the font
// declares, then by words in the name.
QString familyByKind(const QString& face, std::uint8_t pitchAndFamily) {
  const std::uint8_t family = pitchAndFamily & 0xF0;
  if ((pitchAndFamily & 0x03) == kFixedPitch || family == kFamilyModern) return QStringLiteral("Liberation Mono");
  if (family == kFamilyRoman) return QStringLiteral("Liberation Serif");
  if (family == kFamilyScript) return QStringLiteral("Z003");
  // Whole words: "Monotype" names a foundry, not a fixed pitch.
  static const QRegularExpression monoWords(
      QStringLiteral("\\b(Courier\\w*|Mono|Monospaced?|Console|Terminal|Fixed\\w*)\\b"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression sansWords(QStringLiteral("\\bSans"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression serifWords(
      QStringLiteral("\\b(Times|Roman|Serif|Garamond|Bookman|Georgia|Century|Palatino|Book Antiqua|Cambria)"),
      QRegularExpression::CaseInsensitiveOption);
  if (monoWords.match(face).hasMatch()) return QStringLiteral("Liberation Mono");
  if (sansWords.match(face).hasMatch()) return {};
  if (serifWords.match(face).hasMatch()) return QStringLiteral("Liberation Serif");
  return {};
}

}  // namespace

QString installedFamily(const QString& face, std::uint8_t pitchAndFamily) {
  const QByteArray utf8 = face.toUtf8();
  const std::string_view chosen =
      substituteFace(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  if (chosen == substituteFace(std::string_view{})) {
    if (QString byKind = familyByKind(face, pitchAndFamily); !byKind.isEmpty()) return byKind;
  }
  return QString::fromUtf8(chosen.data(), static_cast<qsizetype>(chosen.size()));
}

QFont::Weight fontWeight(std::int32_t lfWeight) {
  return static_cast<QFont::Weight>(lfWeight <= 0 ? kNormalWeight : std::min(lfWeight, 1000));
}

double emPerCell(const QFont& face) {
  QFont probe(face);
  probe.setPixelSize(100);
  const QFontMetricsF metrics(probe);
  const double cell = metrics.ascent() + metrics.descent();
  return cell > 0 ? 100.0 / cell : 1.0;
}

double emPixelsForHeight(std::int32_t lfHeight, double scale, const QFont& face) {
  if (lfHeight < 0) return -static_cast<double>(lfHeight) * scale;
  return lfHeight * scale * emPerCell(face);
}

double weightedAverageCharWidth(const QFontMetricsF& metrics) {
  static constexpr int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                       56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
  double sum = 0;
  for (int i = 0; i < 26; ++i) sum += kWeights[i] * metrics.horizontalAdvance(QChar(u'a' + i));
  sum += kWeights[26] * metrics.horizontalAdvance(QChar(u' '));
  return sum / 1000.0;
}

int scaledStretch(int currentStretch, double factor) {
  if (!std::isfinite(factor)) return currentStretch;
  const int current = currentStretch > 0 ? currentStretch : 100;
  return static_cast<int>(std::lround(std::clamp(current * factor, double(kMinStretch), double(kMaxStretch))));
}

}  // namespace gdi
