#include "media/emf/EmfTextLayout.h"

#include "media/gdi/FontMapping.h"
#include "media/gdi/GdiConstants.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace emf {

namespace {

// GDI's size for a font of height 0: 12 points on the reference device.
constexpr double kDefaultFontPoints = 12.0;
constexpr int kMaxFontPixelSize = 4096;

QFont fontFor(const LogFontW& logFont, int pixelSize) {
  QFont font(gdi::installedFamily(logFont.faceName, logFont.pitchAndFamily));
  font.setPixelSize(pixelSize);
  font.setWeight(gdi::fontWeight(logFont.weight));
  font.setItalic(logFont.italic != 0);
  font.setUnderline(logFont.underline != 0);
  font.setStrikeOut(logFont.strikeOut != 0);
  return font;
}

double lengthOf(const QTransform& toDevice, QPointF logicalVector) {
  const QPointF mapped = toDevice.map(logicalVector) - toDevice.map(QPointF(0, 0));
  return std::hypot(mapped.x(), mapped.y());
}

// The em height in device pixels; GDI's default for a height of 0.
double emHeight(const LogFontW& logFont, double yScale, double devicePixelsPerMmY) {
  if (logFont.height == 0) return kDefaultFontPoints * 25.4 / 72.0 * devicePixelsPerMmY;
  return gdi::emPixelsForHeight(logFont.height, yScale, fontFor(logFont, 1));
}

void setStretch(QFont& font, double factor) { font.setStretch(gdi::scaledStretch(font.stretch(), factor)); }

// Each glyph where the dx array puts it; ETO_PDY pairs also move it up.
void placeGlyphs(const DrawText& text, double xScale, double yScale, TextLayout& layout) {
  const std::size_t step = (text.options & gdi::ETO_PDY) ? 2 : 1;
  QPointF pen(0, 0);
  const qsizetype units = text.text.size();
  for (qsizetype i = 0; i < units; ++i) {
    const qsizetype span = (text.text[i].isHighSurrogate() && i + 1 < units) ? 2 : 1;
    layout.glyphs.push_back({text.text.mid(i, span), pen});
    for (qsizetype j = i; j < i + span; ++j) {
      const std::size_t at = static_cast<std::size_t>(j) * step;
      if (at >= text.dx.size()) break;
      pen.rx() += text.dx[at] * xScale / layout.scale;
      layout.logicalAdvance += text.dx[at];
      // dy raises the next glyph (GDI's own header bounds place it so).
      if (step == 2 && at + 1 < text.dx.size()) pen.ry() -= text.dx[at + 1] * yScale / layout.scale;
    }
    i += span - 1;
  }
  layout.advance = pen.x();
}

}  // namespace

std::optional<TextLayout> layoutText(const DrawText& text, const LogFontW& logFont, const QTransform& toDevice,
                                     double devicePixelsPerMmY, double maxEmDevicePixels) {
  TextLayout layout;
  // The escapement turns the baseline from the logical x axis towards
  // logical -y: anticlockwise on the device in MM_TEXT, and the text stays
  // upright where the mapping turns y upwards.
  const double escapement = logFont.escapement / 10.0 * std::numbers::pi / 180.0;
  layout.baselineVector = QPointF(std::cos(escapement), -std::sin(escapement));
  const double xScale = lengthOf(toDevice, layout.baselineVector);
  const double yScale = lengthOf(toDevice, QPointF(std::sin(escapement), std::cos(escapement)));
  const double em = emHeight(logFont, yScale, devicePixelsPerMmY);
  if (!(em > 0) || !std::isfinite(em) || em > maxEmDevicePixels) return std::nullopt;

  const int pixelSize = std::clamp(static_cast<int>(std::lround(em)), 1, kMaxFontPixelSize);
  layout.scale = em / pixelSize;
  layout.font = fontFor(logFont, pixelSize);
  if (logFont.width > 0) {
    const double average = gdi::weightedAverageCharWidth(QFontMetricsF(layout.font)) * layout.scale;
    if (average > 0) setStretch(layout.font, logFont.width * xScale / average);
  }
  const double natural = QFontMetricsF(layout.font).horizontalAdvance(text.text);
  if (text.dx.empty()) {
    layout.advance = natural;
    layout.logicalAdvance = xScale > 0 ? natural * layout.scale / xScale : 0;
    return layout;
  }
  placeGlyphs(text, xScale, yScale, layout);
  // A substitute face wider than the writer's would pile its glyphs onto one
  // another at the file's positions: narrow it until the text fits.
  if (layout.advance > 0 && natural > layout.advance * 1.03) {
    setStretch(layout.font, std::max(0.6, layout.advance / natural));
  }
  return layout;
}

}  // namespace emf
