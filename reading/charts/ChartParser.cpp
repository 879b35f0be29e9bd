/*
 * Turns the text of a chart file into a ChartData, or into one message saying what is wrong and
 * where. parseChart cuts each line into key and value, finds the key in kKeyRules and lets that
 * rule's function check the value and store it. KeyLines records where keys stood, since the data
 * alone cannot tell a setting that was given from one still at its default. Checks that need
 * several lines together wait in checkWhole until the last line is read, so the lines may come in
 * any order. The first fault ends the reading.
 */
#include "reading/charts/ChartParser.h"

#include "reading/charts/ChartLimits.h"

#include <QHash>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <optional>

namespace {

using Fault = std::optional<QString>;  // what is wrong with a value, or nothing

// --- Values -----------------------------------------------------------------

// Decimal numbers with a point or a comma, no grouping: "77,79", "1000000".
std::optional<ChartValue> parseNumber(const QString& text) {
  // At most nine digits before the point and six after it; a plus sign, an exponent or a bare "5,"
  // is refused. "77,79" gives 77.79 with 2 decimals, "1000000" gives 0 decimals.
  static const QRegularExpression pattern(QStringLiteral("^-?\\d{1,9}([.,](\\d{1,6}))?$"));
  const auto match = pattern.match(text.trimmed());
  if (!match.hasMatch()) return std::nullopt;
  QString plain = text.trimmed();
  plain.replace(QLatin1Char(','), QLatin1Char('.'));
  return ChartValue{plain.toDouble(), static_cast<int>(match.captured(2).size())};
}

std::optional<QColor> parseColour(const QString& text) {
  // The pattern is needed because QColor itself would also take names such as "red" and the short
  // form "#F00".
  static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
  if (!pattern.match(text.trimmed()).hasMatch()) return std::nullopt;
  return QColor(text.trimmed());
}

// "6541 x 8690".
std::optional<QSize> parseSize(const QString& text) {
  // Seven digits at most keep toInt within range, and no sign is allowed, so neither side can be
  // negative.
  static const QRegularExpression pattern(QStringLiteral("^(\\d{1,7})\\s*[xX]\\s*(\\d{1,7})$"));
  const auto match = pattern.match(text.trimmed());
  if (!match.hasMatch()) return std::nullopt;
  return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

std::optional<bool> parseSwitch(const QString& text) {
  if (text == QLatin1String("on")) return true;
  if (text == QLatin1String("off")) return false;
  return std::nullopt;
}

// Empty items are kept, so that each part stays in its place: "Acqua | | 40" still has three
// parts, and the fault reported is the empty colour, not a wrong count.
QStringList splitList(const QString& text) {
  QStringList items = text.split(QLatin1Char('|'));
  for (QString& item : items) item = item.trimmed();
  return items;
}

Fault checkText(const QString& text) {
  // The length is counted in UTF-16 units, and a text of exactly the limit passes.
  if (text.size() > chart_limits::kMaxTextLength) {
    return QStringLiteral("text longer than %1 characters").arg(chart_limits::kMaxTextLength);
  }
  return std::nullopt;
}

// "Arial, 10, bold italic".
Fault applyFont(ChartFont& font, const QString& text) {
  // The comma parts the fields here, so a size with decimals needs a point: in "Arial, 8,5" the 5
  // would be taken for a style and refused.
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() < 2 || parts.size() > 3 || parts[0].trimmed().isEmpty()) {
    return QStringLiteral("a font is 'face, points' or 'face, points, bold italic'");
  }
  const auto points = parseNumber(parts[1]);
  if (!points || points->value < chart_limits::kMinFontPoints || points->value > chart_limits::kMaxFontPoints) {
    return QStringLiteral("font size '%1' is not a number of points from %2 to %3")
        .arg(parts[1].trimmed())
        .arg(chart_limits::kMinFontPoints)
        .arg(chart_limits::kMaxFontPoints);
  }
  // Built apart and copied at the end, so that a bad style leaves the font as it was. Bold and
  // italic start as off, whatever the font had before: "title-font: Arial, 10" takes away the
  // title's default bold.
  ChartFont parsed{parts[0].trimmed(), points->value, false, false};
  const QStringList styles = parts.size() == 3 ? parts[2].split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList{};
  for (const QString& style : styles) {
    if (style == QLatin1String("bold")) {
      parsed.bold = true;
    } else if (style == QLatin1String("italic")) {
      parsed.italic = true;
    } else if (style != QLatin1String("normal")) {
      return QStringLiteral("font style '%1' is not bold, italic or normal").arg(style);
    }
  }
  font = parsed;
  return std::nullopt;
}

Fault applyColour(QColor& colour, const QString& text) {
  const auto parsed = parseColour(text);
  if (!parsed) return QStringLiteral("colour '%1' is not #RRGGBB").arg(text);
  colour = *parsed;
  return std::nullopt;
}

// Both bounds are themselves allowed. The start angle in degrees goes through here as well as the
// true ratios.
Fault applyRatio(double& ratio, const QString& text, double low, double high) {
  const auto parsed = parseNumber(text);
  if (!parsed || parsed->value < low || parsed->value > high) {
    return QStringLiteral("'%1' is not a number from %2 to %3").arg(text).arg(low).arg(high);
  }
  ratio = parsed->value;
  return std::nullopt;
}

Fault applyNumber(ChartValue& number, const QString& text) {
  const auto parsed = parseNumber(text);
  if (!parsed) return QStringLiteral("'%1' is not a number").arg(text);
  number = *parsed;
  return std::nullopt;
}

Fault applySwitch(bool& flag, const QString& text) {
  const auto parsed = parseSwitch(text);
  if (!parsed) return QStringLiteral("'%1' is not on or off").arg(text);
  flag = *parsed;
  return std::nullopt;
}

Fault applyText(QString& target, const QString& text) {
  if (auto fault = checkText(text)) return fault;
  target = text;
  return std::nullopt;
}

// --- Keys -------------------------------------------------------------------

Fault applyKind(ChartData& data, const QString& text) {
  if (text == QLatin1String("pie3d")) {
    data.kind = ChartKind::Pie3d;
  } else if (text == QLatin1String("columns3d")) {
    data.kind = ChartKind::Columns3d;
  } else {
    return QStringLiteral("kind '%1' is not pie3d or columns3d").arg(text);
  }
  return std::nullopt;
}

Fault applyFrameSize(ChartData& data, const QString& text, bool inTwips) {
  const auto size = parseSize(text);
  if (!size) return QStringLiteral("a frame is 'width x height' in whole units");
  // Twips to hundredths of a millimetre: 1440 twips are 2540 hundredths.
  const auto convert = [inTwips](int value) {
    // The factor is a double, so a seven-digit value cannot overflow an int on the way. 6541 twips
    // come to 11537.6 and are rounded to 11538.
    return inTwips ? static_cast<int>(std::lround(value * 2540.0 / 1440.0)) : value;
  };
  const QSize hundredths(convert(size->width()), convert(size->height()));
  // The limits are tested after the conversion, so that both frame keys obey the same ones: 283
  // twips round to 499 and are refused, 284 round to 501 and pass.
  const auto fits = [](int v) {
    return v >= chart_limits::kMinFrameHundredthsMm && v <= chart_limits::kMaxFrameHundredthsMm;
  };
  if (!fits(hundredths.width()) || !fits(hundredths.height())) {
    return QStringLiteral("frame %1 x %2 hundredths of a millimetre is not from %3 to %4 each way")
        .arg(hundredths.width())
        .arg(hundredths.height())
        .arg(chart_limits::kMinFrameHundredthsMm)
        .arg(chart_limits::kMaxFrameHundredthsMm);
  }
  data.frameHundredthsMm = hundredths;
  return std::nullopt;
}

Fault applyGround(ChartData& data, const QString& text) {
  if (text == QLatin1String("none")) {
    data.ground.reset();
    return std::nullopt;
  }
  // applyColour needs a QColor to write to, and the optional ground may not hold one yet.
  QColor colour;
  if (auto fault = applyColour(colour, text)) return fault;
  data.ground = colour;
  return std::nullopt;
}

Fault applyLegend(ChartData& data, const QString& text) {
  static const QHash<QString, LegendPlace> places{{QStringLiteral("none"), LegendPlace::None},
                                                  {QStringLiteral("right"), LegendPlace::Right},
                                                  {QStringLiteral("bottom"), LegendPlace::Bottom}};
  // Asked first, because value() gives a default LegendPlace for an unknown word, and that is
  // None: a misspelt place would quietly drop the legend.
  if (!places.contains(text)) return QStringLiteral("legend '%1' is not none, right or bottom").arg(text);
  data.legend = places.value(text);
  return std::nullopt;
}

Fault applySliceLabels(ChartData& data, const QString& text) {
  static const QHash<QString, SliceLabels> kinds{{QStringLiteral("none"), SliceLabels::None},
                                                 {QStringLiteral("name"), SliceLabels::Name},
                                                 {QStringLiteral("value"), SliceLabels::Value},
                                                 {QStringLiteral("percent"), SliceLabels::Percent},
                                                 {QStringLiteral("name+value"), SliceLabels::NameAndValue},
                                                 {QStringLiteral("name+percent"), SliceLabels::NameAndPercent}};
  // As for the legend: value() alone would turn an unknown word into SliceLabels::None.
  if (!kinds.contains(text)) {
    return QStringLiteral("slice-labels '%1' is not none, name, value, percent, name+value or name+percent").arg(text);
  }
  data.sliceLabels = kinds.value(text);
  return std::nullopt;
}

// "oleina | 77,79 | #FFD700".
Fault applySlice(ChartData& data, const QString& text) {
  // Tested before the new slice is added, so the limit can be reached but not passed.
  if (data.slices.size() >= chart_limits::kMaxSlices) {
    return QStringLiteral("more than %1 slices").arg(chart_limits::kMaxSlices);
  }
  const QStringList parts = splitList(text);
  if (parts.size() != 3) return QStringLiteral("a slice is 'name | value | #RRGGBB'");
  PieSlice slice{parts[0], {}, {}};
  if (auto fault = checkText(parts[0])) return fault;
  if (auto fault = applyNumber(slice.value, parts[1])) return fault;
  // Zero is allowed for a single slice; checkPie sees to it that the sum is above zero.
  if (slice.value.value < 0) return QStringLiteral("slice value %1 is negative").arg(parts[1]);
  if (auto fault = applyColour(slice.colour, parts[2])) return fault;
  data.slices.push_back(slice);
  return std::nullopt;
}

Fault applyCategories(ChartData& data, const QString& text) {
  const QStringList categories = splitList(text);
  // The list's size is signed and the limit is not; the cast keeps the comparison between signed
  // numbers.
  if (categories.size() > static_cast<qsizetype>(chart_limits::kMaxCategories)) {
    return QStringLiteral("more than %1 categories").arg(chart_limits::kMaxCategories);
  }
  for (const QString& category : categories) {
    if (auto fault = checkText(category)) return fault;
  }
  data.categories = categories;
  return std::nullopt;
}

// "Acqua | #FF0000 | 40" (one value per category).
Fault applySeries(ChartData& data, const QString& text) {
  if (data.series.size() >= chart_limits::kMaxSeries) {
    return QStringLiteral("more than %1 series").arg(chart_limits::kMaxSeries);
  }
  const QStringList parts = splitList(text);
  if (parts.size() < 3) return QStringLiteral("a series is 'name | #RRGGBB | value | value ...'");
  // The first two parts are the name and the colour, the rest are values. Whether their count
  // matches the categories is left to checkSeries, as the 'categories' line may still follow.
  if (parts.size() - 2 > static_cast<qsizetype>(chart_limits::kMaxCategories)) {
    return QStringLiteral("more than %1 values").arg(chart_limits::kMaxCategories);
  }
  ColumnSeries series{parts[0], {}, {}};
  if (auto fault = checkText(parts[0])) return fault;
  if (auto fault = applyColour(series.colour, parts[1])) return fault;
  for (qsizetype i = 2; i < parts.size(); ++i) {
    ChartValue value;
    if (auto fault = applyNumber(value, parts[i])) return fault;
    series.values.push_back(value);
  }
  data.series.push_back(std::move(series));
  return std::nullopt;
}

// One row of the key table. The apply member is a plain function pointer, which the lambdas below
// convert to because they capture nothing; it gets the trimmed value and returns what is wrong
// with it, or nothing. A repeatable key may stand on several lines, each adding one item.
struct KeyRule {
  const char* key;
  bool repeatable;
  Fault (*apply)(ChartData&, const QString&);
};

// A new key needs a row here and a higher count in the array's type. Only 'slice' and 'series'
// repeat, since their functions append; the others replace a setting, so a second line would
// silently undo the first.
const std::array<KeyRule, 29> kKeyRules{{
    {"kind", false, applyKind},
    {"frame", false, [](ChartData& d, const QString& v) { return applyFrameSize(d, v, false); }},
    {"frame-twips", false, [](ChartData& d, const QString& v) { return applyFrameSize(d, v, true); }},
    {"ground", false, applyGround},
    {"text-colour", false, [](ChartData& d, const QString& v) { return applyColour(d.textColour, v); }},
    {"line-colour", false, [](ChartData& d, const QString& v) { return applyColour(d.lineColour, v); }},
    {"title", false, [](ChartData& d, const QString& v) { return applyText(d.title, v); }},
    {"title-font", false, [](ChartData& d, const QString& v) { return applyFont(d.titleFont, v); }},
    {"font", false, [](ChartData& d, const QString& v) { return applyFont(d.font, v); }},
    {"legend", false, applyLegend},
    {"legend-ground", false, [](ChartData& d, const QString& v) { return applyColour(d.legendGround, v); }},
    {"slice", true, applySlice},
    {"slice-labels", false, applySliceLabels},
    {"start-angle", false, [](ChartData& d, const QString& v) { return applyRatio(d.startAngle, v, -360, 360); }},
    {"tilt", false, [](ChartData& d, const QString& v) { return applyRatio(d.tilt, v, 0.2, 1); }},
    {"thickness", false, [](ChartData& d, const QString& v) { return applyRatio(d.thickness, v, 0, 0.5); }},
    {"categories", false, applyCategories},
    {"series", true, applySeries},
    {"scale-min", false, [](ChartData& d, const QString& v) { return applyNumber(d.scale.min, v); }},
    {"scale-max", false, [](ChartData& d, const QString& v) { return applyNumber(d.scale.max, v); }},
    {"scale-step", false, [](ChartData& d, const QString& v) { return applyNumber(d.scale.step, v); }},
    {"value-title", false, [](ChartData& d, const QString& v) { return applyText(d.valueTitle, v); }},
    {"category-title", false, [](ChartData& d, const QString& v) { return applyText(d.categoryTitle, v); }},
    {"unit", false, [](ChartData& d, const QString& v) { return applyText(d.unit, v); }},
    {"value-labels", false, [](ChartData& d, const QString& v) { return applySwitch(d.valueLabels, v); }},
    {"gridlines", false, [](ChartData& d, const QString& v) { return applySwitch(d.gridlines, v); }},
    {"wall", false, [](ChartData& d, const QString& v) { return applyColour(d.wall, v); }},
    {"floor", false, [](ChartData& d, const QString& v) { return applyColour(d.floor, v); }},
    {"depth", false, [](ChartData& d, const QString& v) { return applyRatio(d.depth, v, 0, 2); }},
}};

// The match is exact, case included. The pointer leads into kKeyRules, so it stays valid as long
// as the table does; null means that the key is unknown.
const KeyRule* ruleFor(const QString& key) {
  for (const KeyRule& rule : kKeyRules) {
    if (key == QLatin1String(rule.key)) return &rule;
  }
  return nullptr;
}

// --- Whole-chart checks -----------------------------------------------------

struct KeyLines {
  // Also tells whether a key was given at all. For the keys that may repeat it keeps the first
  // line.
  QHash<QString, int> first;     // key -> line of its (only) occurrence
  std::vector<int> seriesLines;  // line of each series, in order
};

QString located(const QString& source, int line, const QString& message) {
  return line > 0 ? QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(message)
                  : QStringLiteral("%1: %2").arg(source, message);
}

// applySlice has refused negative values by now, so a sum above zero means that at least one slice
// has a share of the pie.
Fault checkPie(const ChartData& data) {
  double total = 0;
  for (const PieSlice& slice : data.slices) total += slice.value.value;
  if (data.slices.empty()) return QStringLiteral("a pie needs 'slice' lines");
  if (!(total > 0)) return QStringLiteral("the slices add up to nothing");
  return std::nullopt;
}

Fault checkScale(const ValueScale& scale) {
  const double span = scale.max.value - scale.min.value;
  if (!(span > 0)) return QStringLiteral("scale-max must be above scale-min");
  if (!(scale.step.value > 0)) return QStringLiteral("scale-step must be above zero");
  // From 0 to 100 by 25 makes 4 steps and passes; by 30 it makes 3.33 and fails.
  const double steps = span / scale.step.value;
  // Decimal fractions are not exact in a double: 0.3 / 0.1 comes out just under 3, hence the small
  // tolerance around a whole number.
  if (steps > chart_limits::kMaxScaleSteps || std::abs(steps - std::round(steps)) > 1e-6) {
    return QStringLiteral("the scale from scale-min to scale-max must be a whole number of steps, at most %1")
        .arg(chart_limits::kMaxScaleSteps);
  }
  return std::nullopt;
}

// Column checks that belong to one series line.
Fault checkSeries(const ChartData& data, const ColumnSeries& series) {
  // A value belongs to the category at the same position, so the two counts must agree.
  if (series.values.size() != static_cast<std::size_t>(data.categories.size())) {
    return QStringLiteral("series '%1' has %2 values for %3 categories")
        .arg(series.name)
        .arg(series.values.size())
        .arg(data.categories.size());
  }
  for (const ChartValue& value : series.values) {
    // Both ends belong to the scale: with a scale from 0 to 100, the value 100 passes.
    if (value.value < data.scale.min.value || value.value > data.scale.max.value) {
      return QStringLiteral("series '%1': value %2 lies outside the scale").arg(series.name).arg(value.value);
    }
  }
  return std::nullopt;
}

std::optional<QString> checkColumns(const ChartData& data, const KeyLines& lines, const QString& source) {
  if (data.categories.isEmpty()) return located(source, 0, QStringLiteral("columns need a 'categories' line"));
  if (data.series.empty()) return located(source, 0, QStringLiteral("columns need 'series' lines"));
  // A scale value left out is 0 in the data, just like one written as 0, so only the recorded
  // lines tell the two apart.
  for (const char* key : {"scale-min", "scale-max", "scale-step"}) {
    if (!lines.first.contains(QLatin1String(key))) {
      return located(source, 0, QStringLiteral("columns need a '%1' line").arg(QLatin1String(key)));
    }
  }
  if (auto fault = checkScale(data.scale)) {
    // The fault may lie in any of the three scale lines or between them; the message points at
    // 'scale-max' for all of these.
    return located(source, lines.first.value(QStringLiteral("scale-max")), *fault);
  }
  for (std::size_t i = 0; i < data.series.size(); ++i) {
    // parseChart adds one entry to seriesLines for each series that applySeries has stored, so one
    // index fits both lists.
    if (auto fault = checkSeries(data, data.series[i])) return located(source, lines.seriesLines[i], *fault);
  }
  return std::nullopt;
}

std::optional<QString> checkWhole(const ChartData& data, const KeyLines& lines, const QString& source) {
  // ChartData starts out as a pie, so without this test a file that names no kind would be taken
  // for one.
  if (!lines.first.contains(QStringLiteral("kind"))) return located(source, 0, QStringLiteral("no 'kind' line"));
  if (!lines.first.contains(QStringLiteral("frame")) && !lines.first.contains(QStringLiteral("frame-twips"))) {
    return located(source, 0, QStringLiteral("no 'frame' or 'frame-twips' line"));
  }
  // The test for repeated keys in parseChart compares equal names only, so this pair has to be
  // caught here.
  if (lines.first.contains(QStringLiteral("frame")) && lines.first.contains(QStringLiteral("frame-twips"))) {
    return located(source, lines.first.value(QStringLiteral("frame-twips")),
                   QStringLiteral("give the frame once, as 'frame' or as 'frame-twips'"));
  }
  // Only the data of the chart's own kind is checked from here on.
  if (data.kind == ChartKind::Pie3d) {
    if (auto fault = checkPie(data)) return located(source, 0, *fault);
    return std::nullopt;
  }
  return checkColumns(data, lines, source);
}

}  // namespace

MediaResult<ChartData> parseChart(QStringView text, const QString& sourceName) {
  ChartData data;
  KeyLines lines;
  int lineNumber = 0;
  for (const QStringView rawLine : text.split(QLatin1Char('\n'))) {
    ++lineNumber;
    // Trimming also takes off the carriage return that Windows line ends leave behind.
    const QString line = rawLine.trimmed().toString();
    // A '#' starts a comment only at the beginning of a line, so colours inside values are left
    // alone.
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    // Covers a line without a colon (-1) and one that begins with it (0), so the key is never
    // empty.
    if (colon <= 0)
      return MediaError{located(sourceName, lineNumber, QStringLiteral("expected 'key: value'")).toStdString()};
    const QString key = line.left(colon).trimmed();
    // Only the first colon parts the line: "title: Olio: acidi" gives the title "Olio: acidi".
    const QString value = line.mid(colon + 1).trimmed();
    const KeyRule* rule = ruleFor(key);
    if (!rule) {
      return MediaError{
          located(sourceName, lineNumber, QStringLiteral("'%1' is not a chart key").arg(key)).toStdString()};
    }
    if (!rule->repeatable && lines.first.contains(key)) {
      return MediaError{
          located(sourceName, lineNumber,
                  QStringLiteral("'%1' given again (first on line %2)").arg(key).arg(lines.first.value(key)))
              .toStdString()};
    }
    if (auto fault = rule->apply(data, value)) return MediaError{located(sourceName, lineNumber, *fault).toStdString()};
    if (!lines.first.contains(key)) lines.first.insert(key, lineNumber);
    // Reached only when the rule has accepted the value, which keeps this list in step with
    // data.series.
    if (key == QLatin1String("series")) lines.seriesLines.push_back(lineNumber);
  }
  if (auto fault = checkWhole(data, lines, sourceName)) return MediaError{fault->toStdString()};
  return data;
}
