#pragma once
// What every chart has around its data: the ground, the title, the legend,
// and numbers written the Italian way ("1.000.000", "77,79").

#include "reading/charts/ChartData.h"
#include "tools/charts/ChartCanvas.h"

#include <QRectF>
#include <QString>

#include <vector>

struct LegendEntry {
  QString name;
  QColor colour;
};

// Paints the ground and the title; returns the area left below the title,
// inside the margins.
QRectF drawGroundAndTitle(const ChartData& data, ChartCanvas& canvas);

// Paints the legend at the place the chart asks for within `area` and
// returns what is left of `area` for the plot.
QRectF drawLegend(const ChartData& data, const std::vector<LegendEntry>& entries, const QRectF& area,
                  ChartCanvas& canvas);

QString formatNumber(double value, int decimals);

// The gap between parts of a chart, from its size: small pictures keep
// their room for the data.
double chartGap(const ChartCanvas& canvas);
