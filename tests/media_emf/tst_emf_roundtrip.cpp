// The writer and the player together: a scene written as a metafile and
// played at natural size must match the same scene drawn directly with
// QPainter, shapes pixel for pixel, text by where its ink lies. The scenes
// use the record set of the program's charts. Geometry follows GDI's pixel
// model: fills cover [left, right), one-pixel strokes run through pixel
// centres, rectangles leave out their right and bottom edges.

#include "EmfTestFiles.h"
#include "media/emf/EmfHeader.h"
#include "media/gdi/GdiConstants.h"

#include <QPainterPath>
#include <QtTest>

#include <array>
#include <functional>

using namespace emftest;

namespace {

constexpr std::uint32_t kStock = 0x80000000u;

struct Scene {
  const char* name;
  std::function<void(emf::EmfWriter&)> write;
  std::function<void(QPainter&)> paint;
};

QPen onePixel(QColor colour) {
  QPen pen(colour, 1);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

// Rectangle(l, t, r, b) with a one-pixel pen: fill [l, r-1) x [t, b-1),
// outline through the centres of pixels l .. r-1 and t .. b-1.
void gdiRectangle(QPainter& p, int l, int t, int r, int b, QColor fill, std::optional<QColor> outline) {
  p.fillRect(QRectF(l, t, r - 1 - l, b - 1 - t), fill);
  if (!outline) return;
  QPainterPath path;
  path.addRect(QRectF(l + 0.5, t + 0.5, r - 1 - l, b - 1 - t));
  p.strokePath(path, onePixel(*outline));
}

const std::array<Scene, 8> kScenes{{
    {"rectangle with pen and brush",
     [](emf::EmfWriter& w) {
       w.selectObject(w.createPen(gdi::PS_SOLID, 1, Qt::black));
       w.selectObject(w.createBrush(gdi::BS_SOLID, QColor(200, 30, 30)));
       w.rectangle({20, 30, 120, 90});
     },
     [](QPainter& p) { gdiRectangle(p, 20, 30, 120, 90, QColor(200, 30, 30), Qt::black); }},
    {"polygon with the null stock pen",
     [](emf::EmfWriter& w) {
       w.selectObject(kStock | gdi::NULL_PEN);
       w.selectObject(w.createBrush(gdi::BS_SOLID, QColor(30, 60, 200)));
       const std::array<QPoint, 4> points{QPoint(10, 10), QPoint(150, 20), QPoint(120, 170), QPoint(30, 120)};
       w.polygon16(points);
     },
     [](QPainter& p) {
       p.setPen(Qt::NoPen);
       p.setBrush(QColor(30, 60, 200));
       p.drawPolygon(QPolygonF({QPointF(10, 10), QPointF(150, 20), QPointF(120, 170), QPointF(30, 120)}));
     }},
    {"lines from the current position",
     [](emf::EmfWriter& w) {
       w.selectObject(w.createPen(gdi::PS_SOLID, 0, QColor(0, 128, 0)));
       w.moveTo({10, 20});
       w.lineTo({200, 20});
       w.lineTo({200, 150});
       w.moveTo({15, 40});
       w.lineTo({15, 180});
     },
     [](QPainter& p) {
       p.setPen(onePixel(QColor(0, 128, 0)));
       p.drawLine(QPointF(10.5, 20.5), QPointF(200.5, 20.5));  // each LineTo is a line of its own
       p.drawLine(QPointF(200.5, 20.5), QPointF(200.5, 150.5));
       p.drawLine(QPointF(15.5, 40.5), QPointF(15.5, 180.5));
     }},
    {"window and viewport origins move the drawing",
     [](emf::EmfWriter& w) {
       w.setWindowOrg({100, 50});
       w.setViewportOrg({10, 20});
       w.selectObject(kStock | gdi::NULL_PEN);
       w.selectObject(kStock | gdi::BLACK_BRUSH);
       w.rectangle({100, 50, 160, 90});
     },
     [](QPainter& p) { p.fillRect(QRectF(10, 20, 59, 39), Qt::black); }},
    {"window extent has no effect in MM_TEXT",
     [](emf::EmfWriter& w) {
       w.setWindowExt({1000, 500});
       w.selectObject(kStock | gdi::GRAY_BRUSH);
       w.rectangle({40, 40, 100, 100});
     },
     [](QPainter& p) { gdiRectangle(p, 40, 40, 100, 100, QColor(0x80, 0x80, 0x80), Qt::black); }},
    {"clip rectangles intersect and exclude",
     [](emf::EmfWriter& w) {
       w.intersectClipRect({20, 20, 180, 150});
       w.excludeClipRect({60, 60, 100, 100});
       w.selectObject(kStock | gdi::NULL_PEN);
       w.selectObject(w.createBrush(gdi::BS_SOLID, QColor(250, 200, 0)));
       w.rectangle({0, 0, 241, 193});
     },
     [](QPainter& p) {
       p.setClipRegion(QRegion(20, 20, 160, 130) - QRegion(60, 60, 40, 40));
       p.fillRect(QRectF(0, 0, 240, 192), QColor(250, 200, 0));
     }},
    {"RestoreDC brings back the wider clip",
     [](emf::EmfWriter& w) {
       w.selectObject(kStock | gdi::NULL_PEN);
       w.selectObject(kStock | gdi::BLACK_BRUSH);
       w.saveDC();
       w.intersectClipRect({0, 0, 50, 50});
       w.rectangle({0, 0, 101, 101});
       w.restoreDC(-1);
       w.selectObject(kStock | gdi::NULL_PEN);
       w.rectangle({150, 100, 201, 151});
     },
     [](QPainter& p) {
       p.fillRect(QRectF(0, 0, 50, 50), Qt::black);
       p.fillRect(QRectF(150, 100, 50, 50), Qt::black);
     }},
    {"wide pens have round joins",
     [](emf::EmfWriter& w) {
       w.selectObject(w.createPen(gdi::PS_SOLID, 7, QColor(120, 0, 120)));
       w.selectObject(kStock | gdi::NULL_BRUSH);
       w.rectangle({30, 30, 200, 160});
     },
     [](QPainter& p) {
       QPen pen(QColor(120, 0, 120), 7);
       pen.setJoinStyle(Qt::RoundJoin);
       QPainterPath path;
       path.addRect(QRectF(30.5, 30.5, 169, 129));
       p.strokePath(path, pen);
     }},
}};

// Pixels whose channels differ by more than `tolerance`.
int differingPixels(const QImage& a, const QImage& b, int tolerance) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int d =
          std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
      if (d > tolerance) ++count;
    }
  }
  return count;
}

QImage whiteImage() {
  QImage image(kPictureSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  return image;
}

QImage drawnDirectly(const std::function<void(QPainter&)>& paint) {
  QImage image = whiteImage();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  paint(painter);
  return image;
}

QImage writtenAndPlayed(const std::function<void(emf::EmfWriter&)>& write) {
  emf::EmfWriter writer;
  beginPicture(writer);
  write(writer);
  return render(writer.finish());
}

// The bounding box of pixels darker than the background.
QRect inkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

QFont chartFont(int pixels) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixels);
  return font;
}

std::uint32_t readU32(const std::vector<std::byte>& file, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | std::to_integer<std::uint32_t>(file[offset + i]);
  return value;
}

}  // namespace

class TestEmfRoundTrip : public QObject {
  Q_OBJECT

 private slots:
  void shapesMatchDirectDrawing_data();
  void shapesMatchDirectDrawing();
  void textInkLandsWhereDrawn_data();
  void textInkLandsWhereDrawn();
  void opaqueTextFillsItsCell();
  void headerCountsBytesRecordsAndHandles();
  void naturalSizeComesFromTheFrame();
};

void TestEmfRoundTrip::shapesMatchDirectDrawing_data() {
  QTest::addColumn<int>("scene");
  for (int i = 0; i < static_cast<int>(kScenes.size()); ++i) QTest::newRow(kScenes[i].name) << i;
}

void TestEmfRoundTrip::shapesMatchDirectDrawing() {
  QFETCH(int, scene);
  const QImage played = writtenAndPlayed(kScenes[scene].write);
  const QImage expected = drawnDirectly(kScenes[scene].paint);
  QVERIFY(!played.isNull());
  const int differing = differingPixels(played, expected, 24);
  if (differing != 0) {
    played.save(QDir::temp().filePath(QStringLiteral("emf-played-%1.png").arg(scene)));
    expected.save(QDir::temp().filePath(QStringLiteral("emf-expected-%1.png").arg(scene)));
  }
  QCOMPARE(differing, 0);
}

void TestEmfRoundTrip::textInkLandsWhereDrawn_data() {
  QTest::addColumn<int>("escapement");
  QTest::addColumn<bool>("spaced");
  QTest::newRow("horizontal, natural spacing") << 0 << false;
  QTest::newRow("horizontal, dx spacing") << 0 << true;
  QTest::newRow("axis title turned 90 degrees") << 900 << false;
}

void TestEmfRoundTrip::textInkLandsWhereDrawn() {
  QFETCH(int, escapement);
  QFETCH(bool, spaced);
  const QString text = QStringLiteral("Oleina 35%");
  const QPoint reference(40, 150);
  const QFont font = chartFont(20);
  const QFontMetricsF metrics(font);
  std::vector<std::int32_t> dx;
  if (spaced) dx.assign(static_cast<std::size_t>(text.size()), 16);

  const QImage played = writtenAndPlayed([&](emf::EmfWriter& w) {
    emf::EmfWriter::Font logical;
    logical.height = -20;
    logical.escapement = escapement;
    logical.face = QStringLiteral("Arial");
    w.selectObject(w.createFont(logical));
    w.setBkMode(gdi::TRANSPARENT);
    w.setTextColor(Qt::black);
    w.extTextOutW(reference, text, dx);
  });
  const QImage expected = drawnDirectly([&](QPainter& p) {
    p.translate(reference);
    p.rotate(-escapement / 10.0);
    p.setFont(font);
    p.setPen(Qt::black);
    if (!spaced) {
      p.drawText(QPointF(0, metrics.ascent()), text);
      return;
    }
    for (qsizetype i = 0; i < text.size(); ++i) p.drawText(QPointF(16.0 * i, metrics.ascent()), QString(text[i]));
  });

  const QRect playedInk = inkBox(played), expectedInk = inkBox(expected);
  QVERIFY(!expectedInk.isEmpty());
  const int tolerance = 2;
  QVERIFY2(std::abs(playedInk.left() - expectedInk.left()) <= tolerance &&
               std::abs(playedInk.top() - expectedInk.top()) <= tolerance &&
               std::abs(playedInk.right() - expectedInk.right()) <= tolerance &&
               std::abs(playedInk.bottom() - expectedInk.bottom()) <= tolerance,
           qPrintable(QStringLiteral("ink at (%1,%2 %3x%4), expected (%5,%6 %7x%8)")
                          .arg(playedInk.x())
                          .arg(playedInk.y())
                          .arg(playedInk.width())
                          .arg(playedInk.height())
                          .arg(expectedInk.x())
                          .arg(expectedInk.y())
                          .arg(expectedInk.width())
                          .arg(expectedInk.height())));
}

void TestEmfRoundTrip::opaqueTextFillsItsCell() {
  const QImage played = writtenAndPlayed([](emf::EmfWriter& w) {
    emf::EmfWriter::Font logical;
    logical.height = -20;
    w.selectObject(w.createFont(logical));
    w.setBkMode(gdi::OPAQUE);
    w.setBkColor(QColor(0, 200, 0));
    w.setTextColor(Qt::black);
    w.extTextOutW({50, 60}, QStringLiteral("Acqua"));
  });
  // Just inside the cell's top-left corner: background, not paper.
  QCOMPARE(QColor(played.pixel(51, 61)), QColor(0, 200, 0));
  QCOMPARE(QColor(played.pixel(48, 58)), QColor(Qt::white));
}

void TestEmfRoundTrip::headerCountsBytesRecordsAndHandles() {
  emf::EmfWriter writer;
  beginPicture(writer);
  const std::uint32_t pen = writer.createPen(gdi::PS_SOLID, 1, Qt::black);
  const std::uint32_t brush = writer.createBrush(gdi::BS_SOLID, Qt::red);
  writer.deleteObject(pen);
  const std::uint32_t font = writer.createFont({});
  const std::vector<std::byte> file = writer.finish();

  QCOMPARE(pen, 1u);
  QCOMPARE(brush, 2u);
  QCOMPARE(font, 1u);  // the freed slot is taken again, as GDI does
  std::uint32_t records = 0;
  for (std::size_t offset = 0; offset < file.size(); offset += readU32(file, offset + 4)) ++records;
  QCOMPARE(readU32(file, 48), static_cast<std::uint32_t>(file.size()));  // nBytes
  QCOMPARE(readU32(file, 52), records);                                  // nRecords
  QCOMPARE(readU32(file, 56) & 0xFFFF, 3u);                              // nHandles: 0, 1 and 2
}

void TestEmfRoundTrip::naturalSizeComesFromTheFrame() {
  // frmGrafici.Image1.Picture: a 65.41 x 86.90 mm frame.
  emf::EmfWriter writer;
  writer.begin({0, 0, 6541, 8690}, QSize(800, 600), QSize(217, 163));
  const auto file = writer.finish();
  const auto picture = decodeEmf(file);
  QVERIFY(picture.ok());
  QCOMPARE(picture.value()->naturalSizeTwips(), QSize(3708, 4927));  // value x 1440 / 2540
  QCOMPARE(picture.value()->sizeInPixels(), QSize(247, 328));
}

QTEST_MAIN(TestEmfRoundTrip)
#include "tst_emf_roundtrip.moc"
