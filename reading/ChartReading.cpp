/*
 * Turns a chart's data into a Chart block whose table holds ready-made text, so nothing after it
 * needs to know units or decimals. readChart picks the layout by the chart's kind, and both
 * layouts write their numbers through valueText.
 */
#include "reading/ChartReading.h"

#include <QLocale>

namespace reading {

namespace {

QString valueText(const ChartValue& value, const QString& unit) {
  static const QLocale italian(QLocale::Italian, QLocale::Italy);
  // The decimals are fixed for each value: 12.5 with 2 decimals and the unit "kg" becomes "12,50
  // kg", zeros kept.
  const QString number = italian.toString(value.value, 'f', value.decimals);
  return unit.isEmpty() ? number : number + u' ' + unit;
}

QString orDefault(const QString& text, const QString& fallback) { return text.isEmpty() ? fallback : text; }

ReadingTable pieTable(const ChartData& chart) {
  ReadingTable table;
  table.rows.push_back({true, {QStringLiteral("Voce"), QStringLiteral("Valore")}});
  for (const PieSlice& slice : chart.slices)
    table.rows.push_back({false, {slice.name, valueText(slice.value, chart.unit)}});
  return table;
}

ReadingTable columnTable(const ChartData& chart) {
  ReadingTable table;
  const QString rowHead = orDefault(chart.categoryTitle, QStringLiteral("Voce"));
  if (chart.categories.size() == 1) {
    table.rows.push_back({true, {rowHead, orDefault(chart.valueTitle, QStringLiteral("Valore"))}});
    for (const ColumnSeries& series : chart.series) {
      // A series without values gets no row, as front() on an empty list is undefined.
      if (!series.values.empty())
        table.rows.push_back({false, {series.name, valueText(series.values.front(), chart.unit)}});
    }
    return table;
  }
  TableRow head{true, {rowHead}};
  for (const ColumnSeries& series : chart.series) head.cells << series.name;
  table.rows.push_back(head);
  for (qsizetype category = 0; category < chart.categories.size(); ++category) {
    TableRow row{false, {chart.categories[category]}};
    for (const ColumnSeries& series : chart.series) {
      const auto at = static_cast<std::size_t>(category);
      // A series may be shorter than the list of categories; the empty cell keeps the later series
      // under their own headings.
      row.cells << (at < series.values.size() ? valueText(series.values[at], chart.unit) : QString());
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace

Block readChart(const ChartData& chart) {
  Block block;
  block.kind = BlockKind::Chart;
  block.text = chart.title;
  block.table = chart.kind == ChartKind::Pie3d ? pieTable(chart) : columnTable(chart);
  return block;
}

}  // namespace reading
