#include "tools/web/TextContrast.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

double linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share) {
  const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

// The least share of `to` mixed into `fore` that reads on `back`, if any.
std::optional<double> leastShare(const QColor& fore, const QColor& back, const QColor& to, double needed) {
  if (contrastRatio(to, back) < needed) return std::nullopt;
  double low = 0, high = 1;
  for (int step = 0; step < 20; ++step) {
    const double middle = (low + high) / 2;
    (contrastRatio(mixed(fore, to, middle), back) >= needed ? high : low) = middle;
  }
  return high;
}

}  // namespace

double contrastRatio(const QColor& first, const QColor& second) {
  const double a = luminance(first) + 0.05;
  const double b = luminance(second) + 0.05;
  return std::max(a, b) / std::min(a, b);
}

namespace {

double distance(const QColor& a, const QColor& b) {
  return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// The nearest colour on the way from `moving` to black or to white that
// reads against `fixed`.
QColor nearestReadable(const QColor& moving, const QColor& fixed, double needed) {
  const std::optional<double> darker = leastShare(moving, fixed, Qt::black, needed);
  const std::optional<double> lighter = leastShare(moving, fixed, Qt::white, needed);
  if (darker && (!lighter || *darker <= *lighter)) return mixed(moving, Qt::black, *darker);
  if (lighter) return mixed(moving, Qt::white, *lighter);
  return contrastRatio(Qt::black, fixed) >= contrastRatio(Qt::white, fixed) ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace

TextColours readableColours(const TextColours& designed, int pixelSize, bool bold, bool backMayChange) {
  // Large: 18 points, or 14 points bold (24 and 18.67 CSS pixels).
  const bool large = pixelSize >= 24 || (bold && pixelSize * 3 >= 56);
  // A little above the threshold, so that rounding to whole channel values
  // never falls below it.
  const double needed = (large ? 3.0 : 4.5) + 0.02;
  if (contrastRatio(designed.fore, designed.back) >= needed) return designed;
  const TextColours newFore{nearestReadable(designed.fore, designed.back, needed), designed.back};
  if (!backMayChange) return newFore;
  const TextColours newBack{designed.fore, nearestReadable(designed.back, designed.fore, needed)};
  const bool backReads = contrastRatio(newBack.fore, newBack.back) >= needed - 0.02;
  return backReads && distance(newBack.back, designed.back) < distance(newFore.fore, designed.fore) ? newBack : newFore;
}
