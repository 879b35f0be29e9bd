// The chart compiler: chart text in, enhanced metafile out, read back with
// the program's own decoder. The frame is exact, only the chart record set
// appears, slices and columns measure what their values say, faults in the
// text name the file and the line, and the output is reproducible.

#include "media/bytes/ByteReader.h"
#include "media/emf/EmfCommands.h"
#include "media/emf/EmfDecoder.h"
#include "media/emf/EmfHeader.h"
#include "media/emf/EmfParser.h"
#include "media/emf/EmfRecordType.h"
#include "media/gdi/GdiConstants.h"
#include "reading/charts/ChartParser.h"
#include "tools/charts/ChartCompiler.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

using emf::RecordType;

namespace {

// A picture shows at its natural size rounded to whole 15-twip pixels.
constexpr int kTwipsPerPixel = 15;

// clang-format off
const std::set<RecordType> kChartRecords{
    RecordType::Header,          RecordType::Eof,           RecordType::SetWindowExtEx,
    RecordType::SetWindowOrgEx,  RecordType::SetViewportOrgEx, RecordType::SetBkMode,
    RecordType::SetTextColor,    RecordType::SetBkColor,    RecordType::MoveToEx,
    RecordType::LineTo,          RecordType::ExcludeClipRect, RecordType::IntersectClipRect,
    RecordType::SaveDc,          RecordType::RestoreDc,     RecordType::SelectObject,
    RecordType::SelectPalette,   RecordType::CreatePen,     RecordType::CreateBrushIndirect,
    RecordType::ExtCreateFontIndirectW, RecordType::DeleteObject, RecordType::Rectangle,
    RecordType::Polygon16,       RecordType::ExtTextOutW};
// clang-format on

const QString kPie = QStringLiteral(
    "kind: pie3d\n"
    "frame: 20000 x 20000\n"
    "title: Torta\n"
    "tilt: 1\n"
    "slice: uno | 50 | #FF0000\n"
    "slice: due | 25 | #00FF00\n"
    "slice: tre | 12,5 | #0000FF\n"
    "slice: quattro | 12,5 | #FFFF00\n"
    "slice: zero | 0 | #FF00FF\n");

// Two series over two categories give four columns. The values reach both ends of the scale: 40
// fills it, and the 0 of the second series is a column without height.
const QString kColumns = QStringLiteral(
    "kind: columns3d\n"
    "frame-twips: 5700 x 3795\n"
    "ground: #00C000\n"
    "title: Colonne\n"
    "legend: right\n"
    "value-title: Percento\n"
    "category-title: Paesi\n"
    "value-labels: on\n"
    "wall: #C0C0C0\n"
    "scale-min: 0\n"
    "scale-max: 40\n"
    "scale-step: 10\n"
    "categories: A | B\n"
    "series: Acqua | #FF0000 | 40 | 10\n"
    "series: Grassi | #FFFF00 | 30 | 0\n");

// For texts that must compile: a fault ends the whole test program with the compiler's message, so
// callers need no check. Tests that expect a fault call compileChartText themselves.
std::vector<std::byte> compiled(const QString& text) {
  auto result = compileChartText(text, QStringLiteral("prova.chart"));
  if (!result) qFatal("chart did not compile: %s", result.error().message.c_str());
  return std::move(result.value());
}

// Goes only as far as the list of commands, which the tests measure directly instead of comparing
// painted pixels. Like compiled, it stops the program on failure.
emf::EmfDocument parsed(const std::vector<std::byte>& file) {
  auto document = emf::parseEmf(file);
  if (!document) qFatal("metafile did not parse: %s", document.error().message.c_str());
  return std::move(document.value());
}

// The record types in file order, walked through the bounds-checked reader.
std::vector<std::uint32_t> recordTypes(std::span<const std::byte> file) {
  std::vector<std::uint32_t> types;
  ByteReader reader(file);
  while (!reader.atEnd()) {
    const std::uint32_t type = reader.u32le();
    const std::uint32_t size = reader.u32le();
    // The size counts its own 8 bytes of type and size, so a 20-byte record has 12 left to skip.
    // The test for less than 8 must come before the subtraction, which would wrap round to a huge
    // unsigned number. Any damage yields an empty list, which the caller rejects by its length.
    if (!reader.ok() || size < 8 || size - 8 > reader.remaining()) return {};
    reader.skip(size - 8);
    types.push_back(type);
  }
  return types;
}

// Every filled polygon with the colour of the brush it was filled with.
std::multimap<QRgb, QPolygon> polygonsByBrush(const emf::EmfDocument& document) {
  // Replays the file's object table: brushes by handle, as created so far. Creating a brush at an
  // index used before replaces the old colour, so a selection gets the latest one.
  std::map<std::uint32_t, QRgb> brushes;
  QRgb current = 0;
  std::multimap<QRgb, QPolygon> polygons;
  for (const emf::Command& command : document.commands) {
    if (const auto* create = std::get_if<emf::CreateObject>(&command)) {
      if (const auto* brush = std::get_if<emf::LogicalBrush>(&create->object))
        brushes[create->index] = brush->color.rgb();
    } else if (const auto* select = std::get_if<emf::SelectObject>(&command)) {
      // A handle that is not in the map, such as a pen's or a font's, leaves the current brush as
      // it was; selecting a pen does not change the fill.
      if (brushes.contains(select->handle)) current = brushes[select->handle];
    } else if (const auto* poly = std::get_if<emf::DrawPoly>(&command)) {
      if (poly->shape == emf::PolyShape::Polygon) polygons.emplace(current, poly->points);
    }
  }
  // Polygons of one colour keep the order in which they were drawn, because a multimap inserts
  // equal keys behind one another. The column test depends on it to pair fronts with values.
  return polygons;
}

// A fan's sweep in degrees, clockwise, from its centre (first point) over
// its arc (the rest); the pie under test is round (tilt 1).
double fanSweep(const QPolygon& fan) {
  const QPointF centre = fan.first();
  // Swapping the usual arguments and negating y measures clockwise from twelve o'clock, as y grows
  // downwards: a point straight to the right gives atan2(1, 0), which is 90 degrees.
  const auto angle = [&centre](QPointF p) { return std::atan2(p.x() - centre.x(), centre.y() - p.y()); };
  // The angle jumps from 180 to -180 degrees at six o'clock, so a slice across it comes out
  // negative. From 170 to -150 the difference is -320, and adding a full turn gives the true 40.
  double sweep = angle(fan.last()) - angle(fan[1]);
  while (sweep < 0) sweep += 2 * std::numbers::pi;
  return sweep * 180.0 / std::numbers::pi;
}

// An integer bounding rectangle counts both its end rows, so a polygon from y 100 to y 300
// measures 201. Wall and columns carry the same extra unit, which the column test's tolerance
// absorbs.
int heightOf(const QPolygon& polygon) { return polygon.boundingRect().height(); }

// The folder is a macro joined to the literal beside it, so the build must define it as a quoted
// string.
QString assetPath(const char* item) {
  return QStringLiteral(OLIO_CHART_ASSETS_DIR "/%1.chart").arg(QLatin1String(item));
}

}  // namespace

class ChartCompilerTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls each _data function once to fill a table, then runs the test of the same name
  // for every row; the two are tied by name alone.
  void framesAreExact_data();
  void framesAreExact();
  void onlyChartRecordsAppear_data();
  void onlyChartRecordsAppear();
  void sliceAnglesFollowValues();
  void columnHeightsFollowValues_data();
  void columnHeightsFollowValues();
  void gridlinesStopShortOfValues();
  void faultsNameFileAndLine_data();
  void faultsNameFileAndLine();
  void cutChartsFailCleanly();
  void unreadableFileIsAnError();
  void sameInputSameBytes();
  void unitIsReadNotDrawn();
};

void ChartCompilerTest::framesAreExact_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QSize>("frame");         // hundredths of a millimetre
  QTest::addColumn<QSize>("controlTwips");  // the image control on its screen
  QTest::newRow("oil pie") << assetPath("frmGrafici.Image1.Picture") << QSize(6541, 8690) << QSize(3705, 4920);
  QTest::newRow("olive columns") << assetPath("frmGrafici.Image2.Picture") << QSize(10049, 6689) << QSize(5700, 3795);
}

void ChartCompilerTest::framesAreExact() {
  QFETCH(QString, path);
  QFETCH(QSize, frame);
  QFETCH(QSize, controlTwips);
  const auto file = compileChart(path);
  // The message may be evaluated even when the check holds, so error() is asked for only after a
  // failure.
  QVERIFY2(file.ok(), file.ok() ? "" : file.error().message.c_str());
  const emf::EmfDocument document = parsed(file.value());
  QCOMPARE(document.header.frame, (emf::RectL{0, 0, frame.width(), frame.height()}));
  const QSize natural = emf::naturalSizeTwips(document.header);
  // Rounds to whole pixels and back to twips. With 2540 hundredths of a millimetre and 1440 twips
  // to the inch, a frame 6541 wide is about 3708 twips or 247.2 pixels; it shows as 247 pixels,
  // which are the control's 3705 twips.
  const auto shown = [](int twips) {
    return static_cast<int>(std::lround(double(twips) / kTwipsPerPixel)) * kTwipsPerPixel;
  };
  QCOMPARE(QSize(shown(natural.width()), shown(natural.height())), controlTwips);
  // Half a pixel is 7.5 twips, so a whole number of twips that rounds to the control's size lies
  // at most 7 away from it.
  QVERIFY(std::abs(natural.width() - controlTwips.width()) <= 7);
  QVERIFY(std::abs(natural.height() - controlTwips.height()) <= 7);
  // The checks above used the parser alone; the complete decoder has to accept the file as well.
  QVERIFY(decodeEmf(file.value()).ok());
}

void ChartCompilerTest::onlyChartRecordsAppear_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("pie") << kPie;
  // replace changes the string it is called on, hence the copy of kPie. The row swaps the tilt
  // line for a legend and labels, so it covers their records and a pie without a stated tilt.
  QTest::newRow("pie with legend and percentages") << QString(kPie).replace(
      QStringLiteral("tilt: 1\n"), QStringLiteral("legend: bottom\nslice-labels: name+percent\n"));
  QTest::newRow("clustered columns") << kColumns;
  // The shipped charts go through as text, so the same test body checks them and the small
  // examples.
  for (const char* item : {"frmGrafici.Image1.Picture", "frmGrafici.Image2.Picture"}) {
    QFile file(assetPath(item));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTest::newRow(item) << QString::fromUtf8(file.readAll());
  }
}

void ChartCompilerTest::onlyChartRecordsAppear() {
  QFETCH(QString, text);
  const std::vector<std::byte> file = compiled(text);
  const std::vector<std::uint32_t> types = recordTypes(file);
  // Also catches the empty list that recordTypes returns for a damaged file, before front() and
  // back() are called, which need at least one element. More than two means something lies between
  // header and end.
  QVERIFY(types.size() > 2);
  QCOMPARE(types.front(), static_cast<std::uint32_t>(RecordType::Header));
  QCOMPARE(types.back(), static_cast<std::uint32_t>(RecordType::Eof));
  for (const std::uint32_t type : types)
    QVERIFY2(kChartRecords.contains(RecordType(type)), qPrintable(QString::number(type)));

  // Text lies on the ground transparently and every letter has its advance.
  const emf::EmfDocument document = parsed(file);
  // Follows the latest background mode in the file. It starts as false, so text drawn before any
  // mode was set fails too.
  bool transparent = false;
  int texts = 0;
  for (const emf::Command& command : document.commands) {
    if (const auto* value = std::get_if<emf::SetDcValue>(&command); value && value->which == emf::DcValue::BkMode) {
      transparent = value->value == gdi::TRANSPARENT;
    }
    if (const auto* drawn = std::get_if<emf::DrawText>(&command)) {
      QVERIFY(transparent);
      // One advance for each UTF-16 unit, which is what QString's size counts.
      QCOMPARE(drawn->dx.size(), static_cast<std::size_t>(drawn->text.size()));
      ++texts;
    }
  }
  // Without this a metafile that draws no text would pass the loop with nothing checked.
  QVERIFY(texts > 0);
}

void ChartCompilerTest::sliceAnglesFollowValues() {
  const auto polygons = polygonsByBrush(parsed(compiled(kPie)));
  // The slice values in kPie add up to 100, so each is its own percentage and is worth 3.6
  // degrees: 25 must sweep 90 degrees and 12,5 must sweep 45.
  const std::vector<std::pair<QRgb, double>> slices{
      {qRgb(255, 0, 0), 50}, {qRgb(0, 255, 0), 25}, {qRgb(0, 0, 255), 12.5}, {qRgb(255, 255, 0), 12.5}};
  double total = 0;
  for (const auto& [colour, percent] : slices) {
    // The top face is the slice's own colour; the rim is darker.
    QCOMPARE(polygons.count(colour), std::size_t{1});
    const double sweep = fanSweep(polygons.find(colour)->second);
    // The corners are whole coordinates, so the angle read back from them is slightly off; one
    // degree leaves room for that.
    QVERIFY2(std::abs(sweep - percent * 3.6) < 1.0,
             qPrintable(QStringLiteral("%1 degrees for %2%").arg(sweep).arg(percent)));
    total += sweep;
  }
  // Four errors just under a degree could still add up to nearly four; the sum shows that the fans
  // close the circle.
  QVERIFY(std::abs(total - 360.0) < 1.0);
  QCOMPARE(polygons.count(qRgb(255, 0, 255)), std::size_t{0});  // a slice of nothing draws nothing
}

void ChartCompilerTest::columnHeightsFollowValues_data() {
  QTest::addColumn<double>("min");
  QTest::addColumn<double>("max");
  QTest::addColumn<QList<double>>("values");  // one series, one category each
  // The three rows put the foot of the columns in different places: at the bottom of the scale, in
  // its middle with one column hanging down, and at a minimum above zero.
  QTest::newRow("single series from zero") << 0.0 << 40.0 << QList<double>{40, 30, 10};
  QTest::newRow("scale across zero") << -20.0 << 20.0 << QList<double>{-20, 5, 20};
  QTest::newRow("scale above zero") << 100.0 << 200.0 << QList<double>{150, 200};
}

void ChartCompilerTest::columnHeightsFollowValues() {
  QFETCH(double, min);
  QFETCH(double, max);
  QFETCH(QList<double>, values);
  QStringList categories, written;
  for (const double value : values) {
    categories << QString::number(categories.size() + 1);
    written << QString::number(value);
  }
  // A quarter of the range as step always divides it evenly, which the compiler demands: 0 to 40
  // gives steps of 10. Both series carry the same values, so columns standing side by side in one
  // category are measured against the same expectation.
  const QString text = QStringLiteral(
                           "kind: columns3d\nframe: 12000 x 8000\nwall: #C0C0C0\nvalue-labels: on\n"
                           "scale-min: %1\nscale-max: %2\nscale-step: %3\ncategories: %4\n"
                           "series: Serie | #FF0000 | %5\nseries: Altra | #0000FF | %6\n")
                           .arg(min)
                           .arg(max)
                           .arg((max - min) / 4)
                           .arg(categories.join(QStringLiteral(" | ")), written.join(QStringLiteral(" | ")),
                                written.join(QStringLiteral(" | ")));
  const auto polygons = polygonsByBrush(parsed(compiled(text)));
  // The back wall spans the whole scale.
  const auto wall = polygons.find(qRgb(0xC0, 0xC0, 0xC0));
  QVERIFY(wall != polygons.end());
  const double range = heightOf(wall->second);
  // Fronts are in the series colour (tops lighter, sides darker), left to
  // right; columns grow from zero or from the scale's end nearest to it.
  const double base = std::clamp(0.0, min, max);
  for (const QRgb colour : {qRgb(255, 0, 0), qRgb(0, 0, 255)}) {
    std::vector<QPolygon> fronts;
    for (auto [it, end] = polygons.equal_range(colour); it != end; ++it) fronts.push_back(it->second);
    // A top or side painted in the unchanged series colour would be counted here as an extra
    // front.
    QCOMPARE(fronts.size(), static_cast<std::size_t>(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i) {
      // With a wall 200 high on a scale from 0 to 40, the value 30 should stand 150 high. The
      // absolute value lets -20 on a scale from -20 to 20 count as half the wall, though its
      // column points down.
      const double expected = std::abs(values[i] - base) / (max - min) * range;
      QVERIFY2(std::abs(heightOf(fronts[static_cast<std::size_t>(i)]) - expected) <= 1.0,
               qPrintable(QStringLiteral("height %1 for %2 on a %3 range")
                              .arg(heightOf(fronts[static_cast<std::size_t>(i)]))
                              .arg(values[i])
                              .arg(range)));
    }
  }
}

// A value written just under a gridline's height stands where the gridline
// runs along the back wall: the line breaks off around its figures.
void ChartCompilerTest::gridlinesStopShortOfValues() {
  // Each value lies half a unit below a gridline, at 30, 20 and 10, so the figures above its
  // column meet that line.
  const QString text = QStringLiteral(
      "kind: columns3d\nframe: 12000 x 8000\nvalue-labels: on\nfont: Arial, 9\n"
      "scale-min: 0\nscale-max: 40\nscale-step: 10\ncategories: 1 | 2 | 3\n"
      "series: Serie | #FF0000 | 29,5 | 19,5 | 9,5\n");
  const emf::EmfDocument document = parsed(compiled(text));
  std::vector<std::pair<QPoint, QPoint>> lines;
  std::vector<QRect> figures;
  QPoint pen;
  for (const emf::Command& command : document.commands) {
    // A LineTo record holds only its end point, so the start has to be carried along from the last
    // move or line.
    if (const auto* move = std::get_if<emf::MoveTo>(&command)) pen = move->to;
    if (const auto* line = std::get_if<emf::LineTo>(&command)) {
      lines.emplace_back(pen, line->to);
      pen = line->to;
    }
    if (const auto* drawn = std::get_if<emf::DrawText>(&command)) {
      // Only the column values end in a decimal comma and a 5; scale numbers, categories and the
      // series name are passed over.
      if (!drawn->text.endsWith(QStringLiteral(",5"))) continue;
      int width = 0;
      for (const std::int32_t step : drawn->dx) width += step;
      // The figures' height at 9 points (12 pixels) below the reference point.
      figures.emplace_back(drawn->reference + QPoint(0, 2), QSize(width, 9));
    }
  }
  QCOMPARE(figures.size(), std::size_t{3});
  int crossingHeights = 0;
  for (const QRect& figure : figures) {
    for (const auto& [from, to] : lines) {
      // Keeps the horizontal lines that run at the height of the figures. Slanted and upright
      // lines, and gridlines higher or lower, cannot tell whether the break was made.
      if (from.y() != to.y() || from.y() < figure.top() || from.y() > figure.bottom()) continue;
      // Counts pieces, not whole gridlines: one broken in two adds two. If the count stayed at
      // zero, the loop would have passed without testing a single line.
      ++crossingHeights;
      const int left = std::min(from.x(), to.x()), right = std::max(from.x(), to.x());
      QVERIFY2(right < figure.left() || left > figure.right(),
               qPrintable(QStringLiteral("a line at y %1 from x %2 to %3 crosses the value at %4,%5")
                              .arg(from.y())
                              .arg(left)
                              .arg(right)
                              .arg(figure.left())
                              .arg(figure.top())));
    }
  }
  // Each value does stand at a gridline's height.
  QVERIFY(crossingHeights >= 3);
}

void ChartCompilerTest::faultsNameFileAndLine_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("expected");  // the start of the message
  const QString head = QStringLiteral("kind: columns3d\nframe: 5000 x 4000\n");
  const QString scale = QStringLiteral("scale-min: 0\nscale-max: 40\nscale-step: 10\ncategories: A | B\n");
  QTest::newRow("unknown key") << head + QStringLiteral("colour: #FF0000\n")
                               << QStringLiteral("prova.chart:3: 'colour' is not");
  QTest::newRow("not key: value") << QStringLiteral("kind pie3d\n") << QStringLiteral("prova.chart:1: expected");
  QTest::newRow("key twice") << head + QStringLiteral("kind: pie3d\n")
                             << QStringLiteral("prova.chart:3: 'kind' given again");
  QTest::newRow("bad kind") << QStringLiteral("# torta\nkind: pie\n") << QStringLiteral("prova.chart:2: kind 'pie'");
  QTest::newRow("bad colour") << head + scale + QStringLiteral("series: X | rosso | 1 | 2\n")
                              << QStringLiteral("prova.chart:7: colour 'rosso'");
  QTest::newRow("bad number") << head + scale + QStringLiteral("series: X | #FF0000 | 1 | due\n")
                              << QStringLiteral("prova.chart:7: 'due' is not a number");
  QTest::newRow("values for categories") << head + scale + QStringLiteral("series: X | #FF0000 | 1\n")
                                         << QStringLiteral("prova.chart:7: series 'X' has 1 values for 2 categories");
  QTest::newRow("value off the scale") << head + scale + QStringLiteral("series: X | #FF0000 | 1 | 41\n")
                                       << QStringLiteral("prova.chart:7: series 'X': value 41");
  QTest::newRow("scale not whole steps") << head + QStringLiteral(
                                                       "scale-min: 0\nscale-max: 45\nscale-step: 10\n"
                                                       "categories: A\nseries: X | #FF0000 | 1\n")
                                         << QStringLiteral("prova.chart:4: the scale");
  // The message gives the size in hundredths of a millimetre even when the text had twips: 10
  // twips are 17.6 of them, rounded to 18.
  QTest::newRow("frame too small") << QStringLiteral("kind: pie3d\nframe-twips: 10 x 10\n")
                                   << QStringLiteral("prova.chart:2: frame 18 x 18");
  QTest::newRow("font size") << head + QStringLiteral("font: Arial, 400\n")
                             << QStringLiteral("prova.chart:3: font size '400'");
  QTest::newRow("negative slice") << QStringLiteral("kind: pie3d\nframe: 5000 x 5000\nslice: a | -1 | #000000\n")
                                  << QStringLiteral("prova.chart:3: slice value -1 is negative");
  // A line that is absent has no number, so from here on the messages name the file only.
  QTest::newRow("no kind") << QStringLiteral("frame: 5000 x 4000\n") << QStringLiteral("prova.chart: no 'kind' line");
  QTest::newRow("no frame") << QStringLiteral("kind: pie3d\n") << QStringLiteral("prova.chart: no 'frame'");
  QTest::newRow("empty pie") << QStringLiteral("kind: pie3d\nframe: 5000 x 5000\nslice: a | 0 | #000000\n")
                             << QStringLiteral("prova.chart: the slices add up to nothing");
  QTest::newRow("no series") << head + scale << QStringLiteral("prova.chart: columns need 'series' lines");
}

void ChartCompilerTest::faultsNameFileAndLine() {
  QFETCH(QString, text);
  QFETCH(QString, expected);
  const auto result = compileChartText(text, QStringLiteral("prova.chart"));
  QVERIFY(!result.ok());
  const QString message = QString::fromStdString(result.error().message);
  // Only the start is compared, so the rest of a message can be reworded without touching the
  // table.
  QVERIFY2(message.startsWith(expected), qPrintable(message));
}

// A chart cut anywhere (a half-saved file) compiles or names its fault.
void ChartCompilerTest::cutChartsFailCleanly() {
  for (const QString& text : {kPie, kColumns}) {
    for (qsizetype length = 0; length < text.size(); ++length) {
      // Every prefix is tried, from the empty text to the one lacking just its last character. The
      // view does not end in a null character, so the compiler has to respect its length.
      const auto result = compileChartText(QStringView(text).left(length), QStringLiteral("prova.chart"));
      // Only the file name is asked for, because a text cut before its 'kind' or 'frame' has no
      // line to blame.
      if (!result.ok()) QVERIFY(result.error().message.starts_with("prova.chart"));
    }
  }
}

void ChartCompilerTest::unreadableFileIsAnError() {
  const QString missing = QDir::temp().filePath(QStringLiteral("olio-no-such-chart.chart"));
  const auto result = compileChart(missing);
  QVERIFY(!result.ok());
  QVERIFY(QString::fromStdString(result.error().message).startsWith(missing + QStringLiteral(": cannot read")));

  QTemporaryFile notText;
  QVERIFY(notText.open());
  // The bytes FF and FE never occur in UTF-8, so this file opens and reads well but cannot be
  // decoded. That sets it apart from the missing file above.
  notText.write(QByteArray("kind: pie3d\ntitle: \xff\xfe\n"));
  // Closing writes the buffered bytes out before the compiler opens the file by name; the file
  // itself stays until notText is destroyed.
  notText.close();
  const auto binary = compileChart(notText.fileName());
  QVERIFY(!binary.ok());
  QVERIFY(QString::fromStdString(binary.error().message).endsWith(QStringLiteral("not UTF-8 text")));
}

void ChartCompilerTest::sameInputSameBytes() {
  // Compiles each text twice and compares every byte, so a time stamp or uninitialised padding in
  // the output could show up as a difference.
  for (const QString& text : {kPie, kColumns}) QCOMPARE(compiled(text), compiled(text));
}

// A chart's unit is for whoever reads its data as a table: the picture
// stays what it was, and a second unit is a fault like any repeated key.
void ChartCompilerTest::unitIsReadNotDrawn() {
  for (const QString& text : {kPie, kColumns}) {
    // Added as the last line, so the rest of the chart is the same text at the same line numbers.
    const QString withUnit = text + QStringLiteral("unit: tonnellate\n");
    QCOMPARE(compiled(withUnit), compiled(text));
    // From here to the end of the loop body this name hides the helper function parsed.
    const auto parsed = parseChart(withUnit, QStringLiteral("prova.chart"));
    QVERIFY(parsed);
    QCOMPARE(parsed->unit, QStringLiteral("tonnellate"));
    QVERIFY(!parseChart(withUnit + QStringLiteral("unit: %\n"), QStringLiteral("prova.chart")));
  }
}

QTEST_MAIN(ChartCompilerTest)
#include "tst_chart_compiler.moc"
