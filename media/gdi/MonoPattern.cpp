#include "media/gdi/MonoPattern.h"

namespace gdi {

QImage monoPatternBits(const QImage& decoded) {
  if (decoded.isNull()) return {};
  QImage bits(decoded.size(), QImage::Format_Mono);
  bits.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  for (int y = 0; y < decoded.height(); ++y) {
    for (int x = 0; x < decoded.width(); ++x) bits.setPixel(x, y, qGray(decoded.pixel(x, y)) >= 128 ? 1 : 0);
  }
  return bits;
}

QImage colouredMonoPattern(const QImage& bits, QColor text, QColor background) {
  QImage coloured = bits;
  coloured.setColorTable({text.rgb(), background.rgb()});
  return coloured;
}

}  // namespace gdi
