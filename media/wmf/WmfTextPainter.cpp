#include "media/wmf/WmfTextPainter.h"

#include "media/gdi/GdiConstants.h"
#include "media/gdi/TextAlign.h"

#include <QPainter>

#include <cmath>

namespace wmf {

namespace {

// Where each character starts along the baseline and where the run ends, in
// painter units, from the reference point.
struct RunLayout {
  std::vector<QPointF> starts;
  QPointF end;
};

RunLayout layoutFromFile(const TextRun& run, const LogicalMapping& mapping) {
  RunLayout layout;
  layout.starts.reserve(run.characters.size());
  QPointF position;
  for (const QPointF& advance : run.advances) {
    layout.starts.push_back(position);
    position += QPointF(advance.x() * mapping.scaleX(), advance.y() * mapping.scaleY());
  }
  layout.end = position;
  return layout;
}

// A lone printable UTF-16 unit is measured from the font's own advance: the
// string form lays the character out as a line of text (itemising, shaping)
// and costs many times more for the same width. Control characters keep the
// string form, which gives a tab its tab width.
double advanceOf(const QString& character, const QFontMetricsF& metrics) {
  if (character.size() == 1 && character.at(0).unicode() >= 0x20) return metrics.horizontalAdvance(character.at(0));
  return metrics.horizontalAdvance(character);
}

RunLayout layoutFromFont(const TextRun& run, const DeviceContext& dc, const LogicalMapping& mapping,
                         const QFontMetricsF& metrics) {
  RunLayout layout;
  layout.starts.reserve(run.characters.size());
  const double extra = dc.charExtra * std::abs(mapping.scaleX());
  double x = 0;
  for (const QString& character : run.characters) {
    layout.starts.emplace_back(x, 0);
    x += advanceOf(character, metrics) + extra;
  }
  layout.end = QPointF(x, 0);
  return layout;
}

void drawLine(QPainter& painter, double fromX, double toX, double y, double thickness, const QColor& colour) {
  const double left = std::min(fromX, toX);
  painter.fillRect(QRectF(left, y, std::abs(toX - fromX), std::max(thickness, 1.0)), colour);
}

// Control characters draw nothing, and neither do dingbats (private-use
// characters) that the font has no picture for, rather than a box.
bool drawsNothing(const QString& character, const QFontMetricsF& metrics) {
  if (character.isEmpty() || character.at(0).unicode() < 0x20) return true;
  const char16_t code = character.at(0).unicode();
  return code >= 0xE000 && code <= 0xF8FF && !metrics.inFont(character.at(0));
}

void drawCharacters(QPainter& painter, const TextRun& run, const RunLayout& layout, QPointF origin,
                    const QRectF& visible, const QFontMetricsF& metrics) {
  const double reach = metrics.height() * 2 + metrics.maxWidth();
  for (std::size_t i = 0; i < run.characters.size() && i < layout.starts.size(); ++i) {
    const QString& character = run.characters[i];
    if (drawsNothing(character, metrics)) continue;
    const QPointF at = origin + layout.starts[i];
    if (!visible.adjusted(-reach, -reach, reach, reach).contains(at)) continue;
    painter.drawText(at, character);
  }
}

// Draws the run in a frame whose origin is the reference point and whose x
// axis runs along the baseline.
void drawRun(const PaintTarget& target, const DeviceContext& dc, const DeviceFont& font, const TextRun& run,
             const RunLayout& layout, QPointF offset, const QRectF& visibleInFrame) {
  QPainter& painter = target.painter;
  const QFontMetricsF& metrics = font.metrics;
  const double startX = offset.x();
  const double endX = offset.x() + layout.end.x();
  if (dc.opaqueBackground) {
    painter.fillRect(QRectF(QPointF(std::min(startX, endX), offset.y() - metrics.ascent()),
                            QPointF(std::max(startX, endX), offset.y() + metrics.descent())),
                     dc.bkColour);
  }
  painter.setFont(font.font);
  painter.setPen(dc.textColour);
  drawCharacters(painter, run, layout, offset, visibleInFrame, metrics);
  if (font.underline)
    drawLine(painter, startX, endX, offset.y() + metrics.underlinePos(), metrics.lineWidth(), dc.textColour);
  if (font.strikeOut)
    drawLine(painter, startX, endX, offset.y() - metrics.strikeOutPos(), metrics.lineWidth(), dc.textColour);
}

}  // namespace

const FontValue& defaultFontValue() {
  static const FontValue font{};
  return font;
}

std::optional<QPointF> paintText(const PaintTarget& target, const DeviceContext& dc, const LogicalMapping& mapping,
                                 FontMapper& fonts, const TextRun& run) {
  QPainter& painter = target.painter;
  const bool useCurrentPosition = (dc.textAlign & gdi::TA_UPDATECP) != 0;
  const QPointF reference = useCurrentPosition ? dc.currentPosition : QPointF(run.reference);
  const FontValue& fontValue = dc.font ? *dc.font : defaultFontValue();
  const DeviceFont& font =
      fonts.fontFor(fontValue, mapping.scaleX(), mapping.scaleY(), target.naturalPixel, painter.device());

  painter.save();
  if (run.rect) {
    const QRectF rect = mapping.map(*run.rect);
    if (run.options & TextOption::Opaque) painter.fillRect(rect, dc.bkColour);
    if (run.options & TextOption::Clipped) painter.setClipRect(rect, Qt::IntersectClip);
  }
  const bool placedByFile = !run.advances.empty() && run.advances.size() == run.characters.size();
  const RunLayout layout = placedByFile ? layoutFromFile(run, mapping) : layoutFromFont(run, dc, mapping, font.metrics);
  if (font.visible && !run.characters.empty()) {
    QTransform frame;
    frame.translate(mapping.map(reference).x(), mapping.map(reference).y());
    frame.rotate(-font.escapementDegrees);
    painter.setTransform(frame, true);
    const QRectF visibleInFrame = frame.inverted().mapRect(target.visible);
    drawRun(target, dc, font, run, layout,
            gdi::textAlignOffset(dc.textAlign, layout.end, font.metrics.ascent(), font.metrics.descent()),
            visibleInFrame);
  }
  painter.restore();

  if (!useCurrentPosition) return std::nullopt;
  const double advanceX = mapping.scaleX() != 0 ? layout.end.x() / mapping.scaleX() : 0;
  return dc.currentPosition + QPointF(gdi::currentPositionShift(dc.textAlign, advanceX), 0);
}

}  // namespace wmf
