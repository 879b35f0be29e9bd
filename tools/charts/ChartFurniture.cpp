#include "tools/charts/ChartFurniture.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// The swatch beside a legend name, as a share of the text's cell height.
constexpr double kSwatchShare = 0.7;

struct LegendMetrics {
  double rowHeight = 0;
  double swatch = 0;
  double pad = 0;
  std::vector<double> entryWidths;  // swatch, gap and name
};

LegendMetrics measureLegend(const ChartData& data, const std::vector<LegendEntry>& entries, const ChartCanvas& canvas) {
  LegendMetrics metrics;
  metrics.rowHeight = canvas.textSize(QStringLiteral("Ag"), data.font).height();
  metrics.swatch = std::round(metrics.rowHeight * kSwatchShare);
  metrics.pad = std::max(3.0, std::round(metrics.rowHeight * 0.35));
  for (const LegendEntry& entry : entries) {
    metrics.entryWidths.push_back(metrics.swatch + metrics.pad + canvas.textSize(entry.name, data.font).width());
  }
  return metrics;
}

void drawEntry(const ChartData& data, const LegendEntry& entry, QPointF at, const LegendMetrics& metrics,
               ChartCanvas& canvas) {
  const double swatchTop = at.y() + std::round((metrics.rowHeight - metrics.swatch) / 2);
  canvas.rectangle(QRectF(at.x(), swatchTop, metrics.swatch, metrics.swatch), entry.colour, data.lineColour);
  canvas.text(QPointF(at.x() + metrics.swatch + metrics.pad, at.y()), entry.name, data.font, data.textColour);
}

// One column of entries at the right, centred on the area's height.
QRectF drawRightLegend(const ChartData& data, const std::vector<LegendEntry>& entries, const QRectF& area,
                       const LegendMetrics& metrics, ChartCanvas& canvas) {
  const double widest = *std::max_element(metrics.entryWidths.begin(), metrics.entryWidths.end());
  const QSizeF box(std::round(widest + 2 * metrics.pad), std::round(entries.size() * metrics.rowHeight + metrics.pad));
  const QRectF frame(std::round(area.right() - box.width()), std::round(area.center().y() - box.height() / 2),
                     box.width(), box.height());
  canvas.rectangle(frame, data.legendGround, data.lineColour);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    drawEntry(data, entries[i],
              QPointF(frame.left() + metrics.pad, frame.top() + metrics.pad / 2 + i * metrics.rowHeight), metrics,
              canvas);
  }
  QRectF left = area;
  left.setRight(frame.left() - chartGap(canvas));
  return left;
}

// Entries side by side along the bottom, as many rows as they need.
QRectF drawBottomLegend(const ChartData& data, const std::vector<LegendEntry>& entries, const QRectF& area,
                        const LegendMetrics& metrics, ChartCanvas& canvas) {
  const double spacing = 2 * metrics.pad;
  const double usable = area.width() - 2 * metrics.pad;
  std::vector<std::vector<std::size_t>> rows(1);
  double rowWidth = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const double needed = (rows.back().empty() ? 0 : spacing) + metrics.entryWidths[i];
    if (!rows.back().empty() && rowWidth + needed > usable) {
      rows.emplace_back();
      rowWidth = 0;
    }
    rowWidth += rows.back().empty() ? metrics.entryWidths[i] : needed;
    rows.back().push_back(i);
  }
  double widest = 0;
  for (const auto& row : rows) {
    double width = 0;
    for (std::size_t i : row) width += metrics.entryWidths[i] + (width > 0 ? spacing : 0);
    widest = std::max(widest, width);
  }
  const QSizeF box(std::round(widest + 2 * metrics.pad), std::round(rows.size() * metrics.rowHeight + metrics.pad));
  const QRectF frame(std::round(area.center().x() - box.width() / 2), std::round(area.bottom() - box.height()),
                     box.width(), box.height());
  canvas.rectangle(frame, data.legendGround, data.lineColour);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    double x = frame.left() + metrics.pad;
    for (std::size_t i : rows[r]) {
      drawEntry(data, entries[i], QPointF(x, frame.top() + metrics.pad / 2 + r * metrics.rowHeight), metrics, canvas);
      x += metrics.entryWidths[i] + spacing;
    }
  }
  QRectF above = area;
  above.setBottom(frame.top() - chartGap(canvas));
  return above;
}

}  // namespace

double chartGap(const ChartCanvas& canvas) {
  return std::max(4.0, std::round(std::min(canvas.size().width(), canvas.size().height()) * 0.025));
}

QRectF drawGroundAndTitle(const ChartData& data, ChartCanvas& canvas) {
  const QRectF whole(QPointF(0, 0), canvas.size());
  if (data.ground) canvas.rectangle(whole, *data.ground, std::nullopt);
  const double gap = chartGap(canvas);
  QRectF area = whole.adjusted(gap, gap, -gap, -gap);
  if (data.title.isEmpty()) return area;
  const QSizeF title = canvas.textSize(data.title, data.titleFont);
  canvas.text(QPointF(std::round(whole.center().x() - title.width() / 2), area.top()), data.title, data.titleFont,
              data.textColour);
  area.setTop(area.top() + title.height() + gap);
  return area;
}

QRectF drawLegend(const ChartData& data, const std::vector<LegendEntry>& entries, const QRectF& area,
                  ChartCanvas& canvas) {
  if (data.legend == LegendPlace::None || entries.empty()) return area;
  const LegendMetrics metrics = measureLegend(data, entries, canvas);
  if (data.legend == LegendPlace::Right) return drawRightLegend(data, entries, area, metrics, canvas);
  return drawBottomLegend(data, entries, area, metrics, canvas);
}

QString formatNumber(double value, int decimals) {
  static const QLocale italian(QLocale::Italian, QLocale::Italy);
  return italian.toString(value, 'f', decimals);
}
