#pragma once
// A chart as the reader takes it: its title, and its data as a table whose
// every value carries its unit and is written the Italian way, as the chart
// writes its labels ("77,79 %", "1.000.000 tonnellate"). A pie has a row per
// slice; a column chart a row per category and a column per series, or,
// with a single category, a row per series.

#include "reading/ReadingModel.h"
#include "reading/charts/ChartData.h"

namespace reading {

Block readChart(const ChartData& chart);

}  // namespace reading
