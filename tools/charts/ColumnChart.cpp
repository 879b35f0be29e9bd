#include "tools/charts/ColumnChart.h"

#include "tools/charts/ChartFurniture.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Shares of a category's width: the columns of one category together, and
// the rest left as the gap between categories.
constexpr double kClusterShare = 0.7;
// Where the columns stand in the plot's depth, as shares of it: from a
// quarter behind the front to a quarter before the back wall.
constexpr double kColumnFrontShare = 0.25;
constexpr double kColumnDepthShare = 0.5;
// The depth offset at most, as shares of the plot's width and height.
constexpr double kMaxDepthOfWidth = 0.12;
constexpr double kMaxDepthOfHeight = 0.15;
constexpr int kSideDarkness = 150;  // Qt's darker(): 100 is unchanged
constexpr int kTopLightness = 130;  // Qt's lighter()
constexpr double kTickLength = 3;

// The plot box: its front face (the value plane at the front edge of the
// floor) and how far back the walls stand, up and to the right.
struct Plot {
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
  double depth = 0;
  double min = 0;
  double max = 1;

  double yOf(double value) const { return bottom - (value - min) / (max - min) * (bottom - top); }
  double categoryWidth(int count) const { return (right - left) / count; }
};

QString tickText(const ChartData& data, double value) {
  return formatNumber(value, std::max(data.scale.min.decimals, data.scale.step.decimals));
}

std::vector<double> ticksOf(const ValueScale& scale) {
  std::vector<double> ticks;
  const int steps = static_cast<int>(std::lround((scale.max.value - scale.min.value) / scale.step.value));
  for (int i = 0; i <= steps; ++i) ticks.push_back(scale.min.value + i * scale.step.value);
  return ticks;
}

double widestTick(const ChartData& data, const ChartCanvas& canvas) {
  double widest = 0;
  for (const double tick : ticksOf(data.scale))
    widest = std::max(widest, canvas.textSize(tickText(data, tick), data.font).width());
  return widest;
}

Plot layoutPlot(const ChartData& data, const QRectF& area, const ChartCanvas& canvas) {
  const double gap = chartGap(canvas);
  const double cell = canvas.textSize(QStringLiteral("Ag"), data.font).height();
  Plot plot;
  plot.min = data.scale.min.value;
  plot.max = data.scale.max.value;
  plot.left = area.left() + widestTick(data, canvas) + kTickLength + gap / 2;
  if (!data.valueTitle.isEmpty()) plot.left += cell + gap / 2;
  plot.bottom = area.bottom() - cell - gap / 2;
  if (!data.categoryTitle.isEmpty()) plot.bottom -= cell + gap / 2;
  const double frontWidth = area.right() - plot.left;
  const double roughHeight = plot.bottom - area.top();
  plot.depth = std::round(std::min({data.depth * frontWidth / data.categories.size() * 0.5,
                                    frontWidth * kMaxDepthOfWidth, roughHeight * kMaxDepthOfHeight}));
  plot.left = std::round(plot.left);
  plot.right = std::round(area.right() - plot.depth);
  plot.bottom = std::round(plot.bottom);
  plot.top = std::round(area.top() + plot.depth + (data.valueLabels ? cell : cell / 2));
  return plot;
}

void drawWalls(const ChartData& data, const Plot& plot, ChartCanvas& canvas) {
  const double d = plot.depth;
  const QPolygonF back{QPointF(plot.left + d, plot.top - d), QPointF(plot.right + d, plot.top - d),
                       QPointF(plot.right + d, plot.bottom - d), QPointF(plot.left + d, plot.bottom - d)};
  const QPolygonF side{QPointF(plot.left, plot.top), QPointF(plot.left + d, plot.top - d),
                       QPointF(plot.left + d, plot.bottom - d), QPointF(plot.left, plot.bottom)};
  const QPolygonF floor{QPointF(plot.left, plot.bottom), QPointF(plot.right, plot.bottom),
                        QPointF(plot.right + d, plot.bottom - d), QPointF(plot.left + d, plot.bottom - d)};
  canvas.polygon(back, data.wall, data.lineColour);
  canvas.polygon(side, data.wall.darker(115), data.lineColour);
  canvas.polygon(floor, data.floor, data.lineColour);
}

// Where each column's value is written: above its top face, or below the
// column when it hangs down from zero.
struct ValueLabel {
  QString text;
  QRectF box;
};

// Room a gridline keeps from a value's figures, in pixels.
constexpr double kLabelClearance = 1;

// A gridline along the back wall from `from` to `to` at `y`, broken where a
// value is written across it, so that no line runs through the figures.
void drawGridline(double y, double from, double to, const std::vector<ValueLabel>& labels, const ChartData& data,
                  ChartCanvas& canvas) {
  std::vector<std::pair<double, double>> gaps;
  for (const ValueLabel& label : labels) {
    const QRectF clear = label.box.adjusted(-kLabelClearance, -kLabelClearance, kLabelClearance, kLabelClearance);
    if (y >= clear.top() && y <= clear.bottom()) gaps.emplace_back(std::floor(clear.left()), std::ceil(clear.right()));
  }
  std::sort(gaps.begin(), gaps.end());
  double x = from;
  for (const auto& [left, right] : gaps) {
    if (left > x) canvas.line(QPointF(x, y), QPointF(std::min(left, to), y), data.lineColour);
    x = std::max(x, right);
    if (x >= to) return;
  }
  canvas.line(QPointF(x, y), QPointF(to, y), data.lineColour);
}

void drawScale(const ChartData& data, const Plot& plot, const std::vector<ValueLabel>& labels, ChartCanvas& canvas) {
  const double gap = chartGap(canvas);
  for (const double tick : ticksOf(data.scale)) {
    const double y = std::round(plot.yOf(tick));
    if (data.gridlines && tick != plot.min) {
      canvas.line(QPointF(plot.left, y), QPointF(plot.left + plot.depth, y - plot.depth), data.lineColour);
      drawGridline(y - plot.depth, plot.left + plot.depth, plot.right + plot.depth, labels, data, canvas);
    }
    canvas.line(QPointF(plot.left - kTickLength, y), QPointF(plot.left, y), data.lineColour);
    const QString text = tickText(data, tick);
    const QSizeF size = canvas.textSize(text, data.font);
    canvas.text(QPointF(plot.left - kTickLength - gap / 2 - size.width(), y - size.height() / 2), text, data.font,
                data.textColour);
  }
}

// One column: front face from `base` up to `top`, `width` wide, `deep` deep.
void drawColumn(const ChartData& data, QColor colour, double left, double width, double top, double base, double deep,
                ChartCanvas& canvas) {
  const double right = left + width;
  if (base - top >= 0.5) {
    canvas.polygon(QPolygonF{QPointF(left, top), QPointF(right, top), QPointF(right, base), QPointF(left, base)},
                   colour, data.lineColour);
    canvas.polygon(QPolygonF{QPointF(right, top), QPointF(right + deep, top - deep), QPointF(right + deep, base - deep),
                             QPointF(right, base)},
                   colour.darker(kSideDarkness), data.lineColour);
  }
  canvas.polygon(QPolygonF{QPointF(left, top), QPointF(right, top), QPointF(right + deep, top - deep),
                           QPointF(left + deep, top - deep)},
                 colour.lighter(kTopLightness), data.lineColour);
}

struct ColumnPlace {
  double left = 0;
  double width = 0;
  double shift = 0;  // how far back the front face stands
  double deep = 0;
};

ColumnPlace placeColumn(const ChartData& data, const Plot& plot, int category, std::size_t series) {
  const double slot = plot.categoryWidth(static_cast<int>(data.categories.size()));
  const double cluster = slot * kClusterShare;
  const double width = cluster / data.series.size();
  const double shift = std::round(plot.depth * kColumnFrontShare);
  const double left = plot.left + category * slot + (slot - cluster) / 2 + series * width;
  // Thin columns of a large cluster stay no deeper than they are wide, so
  // their sides do not crowd out their fronts.
  const double deep = std::min(std::round(plot.depth * kColumnDepthShare), std::round(width));
  return {std::round(left + shift), std::round(left + width) - std::round(left), shift, deep};
}

// Columns grow from zero, or from the scale's end nearest to zero when the
// scale does not reach it.
double baseValue(const Plot& plot) { return std::clamp(0.0, plot.min, plot.max); }

// The upper and lower edge of a column's front face.
std::pair<double, double> columnSpan(const Plot& plot, const ColumnPlace& place, double value) {
  const double valueY = std::round(plot.yOf(value)) - place.shift;
  const double baseY = std::round(plot.yOf(baseValue(plot))) - place.shift;
  return {std::min(valueY, baseY), std::max(valueY, baseY)};
}

void drawColumns(const ChartData& data, const Plot& plot, ChartCanvas& canvas) {
  for (int c = 0; c < data.categories.size(); ++c) {
    for (std::size_t s = 0; s < data.series.size(); ++s) {
      const ColumnPlace place = placeColumn(data, plot, c, s);
      const auto [top, bottom] = columnSpan(plot, place, data.series[s].values[static_cast<std::size_t>(c)].value);
      drawColumn(data, data.series[s].colour, place.left, place.width, top, bottom, place.deep, canvas);
    }
  }
}

std::vector<ValueLabel> valueLabels(const ChartData& data, const Plot& plot, ChartCanvas& canvas) {
  std::vector<ValueLabel> labels;
  if (!data.valueLabels) return labels;
  for (int c = 0; c < data.categories.size(); ++c) {
    for (std::size_t s = 0; s < data.series.size(); ++s) {
      const ChartValue& value = data.series[s].values[static_cast<std::size_t>(c)];
      const ColumnPlace place = placeColumn(data, plot, c, s);
      const auto [top, bottom] = columnSpan(plot, place, value.value);
      const QString text = formatNumber(value.value, value.decimals);
      const QSizeF size = canvas.textSize(text, data.font);
      const bool hangs = value.value < baseValue(plot);
      const double y = hangs ? bottom + 1 : top - place.deep - size.height() - 1;
      const double x = place.left + (place.width + (hangs ? 0 : place.deep) - size.width()) / 2;
      labels.push_back({text, QRectF(QPointF(x, y), size)});
    }
  }
  return labels;
}

void drawValueLabels(const ChartData& data, const std::vector<ValueLabel>& labels, ChartCanvas& canvas) {
  for (const ValueLabel& label : labels) canvas.text(label.box.topLeft(), label.text, data.font, data.textColour);
}

// Category names under the floor's front edge; when they would touch, only
// every second (third, ...) one.
void drawCategoryLabels(const ChartData& data, const Plot& plot, ChartCanvas& canvas) {
  const double gap = chartGap(canvas);
  const double slot = plot.categoryWidth(static_cast<int>(data.categories.size()));
  double widest = 0;
  for (const QString& category : data.categories)
    widest = std::max(widest, canvas.textSize(category, data.font).width());
  const int every = std::max(1, static_cast<int>(std::ceil((widest + gap) / slot)));
  for (int c = 0; c < data.categories.size(); c += every) {
    const QSizeF size = canvas.textSize(data.categories[c], data.font);
    const double centre = plot.left + (c + 0.5) * slot;
    canvas.text(QPointF(std::round(centre - size.width() / 2), plot.bottom + gap / 2), data.categories[c], data.font,
                data.textColour);
  }
}

void drawAxisTitles(const ChartData& data, const Plot& plot, const QRectF& area, ChartCanvas& canvas) {
  if (!data.categoryTitle.isEmpty()) {
    const QSizeF size = canvas.textSize(data.categoryTitle, data.font);
    const double centre = (plot.left + plot.right) / 2;
    canvas.text(QPointF(std::round(centre - size.width() / 2), area.bottom() - size.height()), data.categoryTitle,
                data.font, data.textColour);
  }
  if (!data.valueTitle.isEmpty()) {
    const QSizeF size = canvas.textSize(data.valueTitle, data.font);
    const double middle = (plot.top + plot.bottom) / 2;
    canvas.verticalText(QPointF(area.left(), std::round(middle + size.width() / 2)), data.valueTitle, data.font,
                        data.textColour);
  }
}

}  // namespace

void drawColumns3d(const ChartData& data, ChartCanvas& canvas) {
  QRectF area = drawGroundAndTitle(data, canvas);
  std::vector<LegendEntry> entries;
  for (const ColumnSeries& series : data.series) entries.push_back({series.name, series.colour});
  area = drawLegend(data, entries, area, canvas);

  const Plot plot = layoutPlot(data, area, canvas);
  const std::vector<ValueLabel> labels = valueLabels(data, plot, canvas);
  drawWalls(data, plot, canvas);
  drawScale(data, plot, labels, canvas);
  drawColumns(data, plot, canvas);
  drawValueLabels(data, labels, canvas);
  drawCategoryLabels(data, plot, canvas);
  drawAxisTitles(data, plot, area, canvas);
}
