// The player's text: ExtTextOut with the selected font, text colour,
// alignment, background mode and dx spacing. Glyphs are drawn upright on the
// device, turned by the font's escapement, each where the dx array puts it.

#include "media/emf/EmfLimits.h"
#include "media/emf/EmfPlayer.h"
#include "media/emf/EmfTextLayout.h"
#include "media/gdi/TextAlign.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace emf {

namespace {

// Whether Qt's glyph cache can draw text under `transform`: a turn and an
// even scale to a moderate size. Anything else (a picture stretched unevenly,
// giant text) is drawn as outlines: FreeType fails, and Qt 6.4 with it, on
// glyph bitmaps under extreme transforms.
bool glyphCacheCopes(const QTransform& transform, int pixelSize) {
  constexpr double kMaxCachedGlyphPixels = 256;
  const double a = transform.m11(), b = transform.m12(), c = transform.m21(), d = transform.m22();
  const double scale = std::sqrt(std::abs(a * d - b * c));
  const double tolerance = 1e-3 * std::max(scale, 1e-12);
  const bool similarity = std::abs(a - d) <= tolerance && std::abs(b + c) <= tolerance;
  return similarity && scale > 0 && pixelSize * scale <= kMaxCachedGlyphPixels;
}

}  // namespace

void EmfPlayer::operator()(const DrawText& command) {
  if (pathOpen_) return;  // text in paths is not supported
  if ((command.options & gdi::ETO_OPAQUE) && command.rectangle) {
    const RectL& r = *command.rectangle;
    const QRectF logical = QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized();
    fillDeviceRect(toDevice_.mapRect(logical), QBrush(dc_.backgroundColour));
  }
  const bool clipped = (command.options & gdi::ETO_CLIPPED) && command.rectangle;
  if (clipped) {
    const RectL& r = *command.rectangle;
    painter_.save();
    useDeviceSpace(false);
    painter_.setClipRect(toDevice_.mapRect(QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized()),
                         Qt::IntersectClip);
  }
  drawGlyphs(command);
  if (clipped) painter_.restore();
}

void EmfPlayer::drawGlyphs(const DrawText& command) {
  // Glyph indices name glyphs of the writer's font, which is not ours.
  if (command.text.isEmpty() || (command.options & gdi::ETO_GLYPH_INDEX)) return;
  const double targetScale = std::sqrt(std::abs((deviceToTarget_ * base_).determinant()));
  const auto layout = layoutText(command, dc_.font.logFont, toDevice_, pixelsPerMm_.y(),
                                 targetScale > 0 ? kMaxTextPixels / targetScale : 0);
  if (!layout) return;
  const QFontMetricsF metrics(layout->font);
  const QPointF offset =
      gdi::textAlignOffset(dc_.textAlign, QPointF(layout->advance, 0), metrics.ascent(), metrics.descent());

  const bool updatePosition = (dc_.textAlign & gdi::TA_UPDATECP) != 0;
  const QPointF reference = updatePosition ? dc_.position : QPointF(command.reference);
  const QPointF origin = toDevice(reference);
  const QPointF baseline = toDevice(reference + layout->baselineVector) - origin;
  QTransform textToDevice;
  textToDevice.translate(origin.x(), origin.y());
  textToDevice.rotate(std::atan2(baseline.y(), baseline.x()) * 180.0 / std::numbers::pi);
  textToDevice.scale(layout->scale, layout->scale);
  painter_.setTransform(textToDevice * deviceToTarget_ * base_);

  if (dc_.bkMode == gdi::OPAQUE) {
    painter_.fillRect(
        QRectF(offset.x(), offset.y() - metrics.ascent(), layout->advance, metrics.ascent() + metrics.descent()),
        dc_.backgroundColour);
  }
  if (glyphCacheCopes(painter_.transform(), layout->font.pixelSize())) {
    painter_.setFont(layout->font);
    painter_.setPen(dc_.textColour);
    if (layout->glyphs.empty()) painter_.drawText(offset, command.text);
    for (const PlacedGlyph& glyph : layout->glyphs) {
      if (!glyph.text.trimmed().isEmpty()) painter_.drawText(offset + glyph.at, glyph.text);
    }
  } else {
    QPainterPath outlines;
    if (layout->glyphs.empty()) outlines.addText(offset, layout->font, command.text);
    for (const PlacedGlyph& glyph : layout->glyphs) outlines.addText(offset + glyph.at, layout->font, glyph.text);
    painter_.fillPath(outlines, dc_.textColour);
  }

  if (updatePosition) {
    dc_.position.rx() += gdi::currentPositionShift(dc_.textAlign, layout->logicalAdvance);
  }
}

}  // namespace emf
