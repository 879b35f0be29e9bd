#pragma once
// A chart as its .chart file describes it, checked and complete: what kind
// it is, its frame, its texts, fonts and colours, and its data. The chart
// drawers read nothing else.

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

enum class ChartKind { Pie3d, Columns3d };

// A font as the program's screens give one: face, points, bold, italic.
struct ChartFont {
  QString face = QStringLiteral("Arial");
  double points = 8;
  bool bold = false;
  bool italic = false;
};

// A number as written in the file, with the decimals it was written with,
// so that labels show it as the author wrote it.
struct ChartValue {
  double value = 0;
  int decimals = 0;
};

// One pie slice: its name, its value and its colour.
struct PieSlice {
  QString name;
  ChartValue value;
  QColor colour;
};

// One column series: a name for the legend, a colour, one value per
// category.
struct ColumnSeries {
  QString name;
  QColor colour;
  std::vector<ChartValue> values;
};

enum class LegendPlace { None, Right, Bottom };

// What the text beside each pie slice says.
enum class SliceLabels { None, Name, Value, Percent, NameAndValue, NameAndPercent };

struct ValueScale {
  ChartValue min;
  ChartValue max;
  ChartValue step;
};

struct ChartData {
  ChartKind kind = ChartKind::Pie3d;
  QSize frameHundredthsMm;  // the picture's extent, as the metafile header stores it

  std::optional<QColor> ground;  // the whole picture's background; none: transparent
  QColor textColour{Qt::black};
  QColor lineColour{Qt::black};
  QString title;
  // What the values measure ("%", "tonnellate"): not drawn, since the
  // pictures never wrote it, but read with every value of the chart's table.
  QString unit;
  ChartFont titleFont{QStringLiteral("Arial"), 10, true, false};
  ChartFont font;  // labels, scale, legend
  LegendPlace legend = LegendPlace::None;
  QColor legendGround{Qt::white};

  // Pie.
  std::vector<PieSlice> slices;
  SliceLabels sliceLabels = SliceLabels::Name;
  double startAngle = 0;   // degrees clockwise from twelve o'clock
  double tilt = 0.5;       // the top ellipse's height over its width
  double thickness = 0.2;  // the rim's height over the horizontal radius

  // Columns.
  QStringList categories;
  std::vector<ColumnSeries> series;
  ValueScale scale;
  QString valueTitle;
  QString categoryTitle;
  bool valueLabels = false;
  bool gridlines = true;
  QColor wall{0xC0, 0xC0, 0xC0};
  QColor floor{0x80, 0x80, 0x80};
  double depth = 0.5;  // the plot's depth over one category's width
};
