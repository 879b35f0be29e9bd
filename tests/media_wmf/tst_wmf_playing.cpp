// Playing metafiles: the window is mapped onto the bounding box (or any
// target), raster operations combine pixels as GDI does, the device context
// is saved and restored, clipping holds, and text is placed by the file:
// spacing arrays, alignment, the current position and the font height's sign
// rule. Most cases draw on a 100 x 100 picture with one logical unit per
// pixel.

#include "WmfTestFiles.h"
#include "media/gdi/RasterOp.h"
#include "media/wmf/WmfWriter.h"

#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <functional>

using namespace wmf;

Q_DECLARE_METATYPE(Bytes)

namespace {

constexpr QRgb kBackground = qRgb(100, 150, 200);
constexpr QRgb kBrushColour = qRgb(255, 0, 0);
constexpr QRgb kBitmapColour = qRgb(50, 60, 70);

std::int32_t lowWord(std::uint32_t value) { return static_cast<std::int32_t>(value & 0xFFFF); }
std::int32_t highWord(std::uint32_t value) { return static_cast<std::int32_t>(value >> 16); }

Bytes solidBrush(QRgb colour) {
  return rawRecord(RecordType::CreateBrushIndirect, {0, qRed(colour) | (qGreen(colour) << 8), qBlue(colour), 0});
}

Bytes select(int slot) { return rawRecord(RecordType::SelectObject, {slot}); }

// PatBlt of x, y, width, height.
Bytes patBlt(QRect rect, std::uint32_t rop = RasterOperation::PatCopy) {
  return rawRecord(RecordType::PatBlt, {lowWord(rop), highWord(rop), rect.height(), rect.width(), rect.y(), rect.x()});
}

// StretchDIB of a one-pixel 24-bit bitmap onto 20..80.
Bytes onePixelBitmap(QRgb colour, std::uint32_t rop) {
  return rawRecord(RecordType::StretchDib,
                   joined({lowWord(rop), highWord(rop), 0, 1, 1, 0, 0, 60, 60, 20, 20},
                          joined(dibHeaderWords(1, 1, 24), {qBlue(colour) | (qGreen(colour) << 8), qRed(colour)})));
}

Bytes rectangle(QRect rect) {
  return rawRecord(RecordType::Rectangle, {rect.bottom() + 1, rect.right() + 1, rect.top(), rect.left()});
}

// Bytes as little-endian words, for bitmap data in hand-made records.
std::vector<std::int32_t> words(std::initializer_list<int> bytes) {
  std::vector<std::int32_t> result;
  const std::vector<int> all(bytes);
  for (std::size_t i = 0; i < all.size(); i += 2)
    result.push_back(all[i] | ((i + 1 < all.size() ? all[i + 1] : 0) << 8));
  return result;
}

// StretchDIB of a 2 x 2 palette bitmap onto the whole picture.
Bytes paletteBitmap(int bitCount, int colours, const std::vector<std::int32_t>& paletteAndRows) {
  return rawRecord(RecordType::StretchDib, joined(joined({0x0020, 0x00CC, 0, 2, 2, 0, 0, 100, 100, 0, 0},
                                                         dibHeaderWords(2, 2, bitCount, colours)),
                                                  paletteAndRows));
}

// The same bitmap with its rows run-length encoded (BI_RLE8 or BI_RLE4).
Bytes runLengthBitmap(int bitCount, int colours, const std::vector<std::int32_t>& paletteAndRuns) {
  std::vector<std::int32_t> header = dibHeaderWords(2, 2, bitCount, colours);
  header[8] = bitCount == 8 ? 1 : 2;  // Compression, low word
  return rawRecord(RecordType::StretchDib,
                   joined(joined({0x0020, 0x00CC, 0, 2, 2, 0, 0, 100, 100, 0, 0}, header), paletteAndRuns));
}

const Bytes kNullPen = rawRecord(RecordType::CreatePenIndirect, {5, 0, 0, 0, 0});

QImage play(const Bytes& file, QRgb background = qRgb(255, 255, 255), QSize size = QSize(100, 100)) {
  const auto picture = decodePlaceableWmf(bytesOf(file));
  if (!picture.ok()) qWarning() << picture.error().message.c_str();
  return picture.ok() ? renderPicture(*picture.value(), size, QColor::fromRgba(background)) : QImage();
}

QRgb centre(const QImage& image) { return image.pixel(image.width() / 2, image.height() / 2); }

QImage textPicture(const std::function<void(WmfWriter&)>& write, std::int16_t height = -40) {
  WmfWriter writer(QRect(0, 0, 1500, 1500));
  writer.setWindowOrg(QPoint(0, 0));
  writer.setWindowExt(QSize(100, 100));
  FontObject font;
  font.height = height;
  font.facename = "Arial";
  writer.selectObject(writer.createFont(font));
  writer.setBkMode(false);
  write(writer);
  return play(writer.finish());
}

// Left edges of the runs of inked columns: where each glyph starts.
QList<int> glyphStarts(const QImage& image) {
  QList<int> starts;
  bool inInk = false;
  for (int x = 0; x < image.width(); ++x) {
    bool inked = false;
    for (int y = 0; y < image.height() && !inked; ++y) inked = image.pixel(x, y) != qRgb(255, 255, 255);
    if (inked && !inInk) starts << x;
    inInk = inked;
  }
  return starts;
}

// A window with one child widget that plays a picture at its own top-left,
// the way a frame inside a screen shows a page.
class PictureChild final : public QWidget {
 public:
  PictureChild(const Picture& picture, QWidget* parent) : QWidget(parent), picture_(picture) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    picture_.draw(painter, QPoint(0, 0));
  }

 private:
  const Picture& picture_;
};

}  // namespace

class WmfPlayingTest : public QObject {
  Q_OBJECT

 private slots:
  // A widget's painter reaches the window's surface through an offset; the
  // player must see the widget's whole area as visible, wherever it sits.
  void playsWholeInsideAChildWidget() {
    const auto picture = decodePlaceableWmf(bytesOf(
        placeableFile({solidBrush(qRgb(0, 0, 0)), select(0), patBlt(QRect(0, 0, 10, 10)), patBlt(QRect(90, 90, 10, 10)),
                       patBlt(QRect(0, 90, 10, 10)), patBlt(QRect(90, 0, 10, 10))})));
    QVERIFY(picture.ok());
    QWidget window;
    window.resize(400, 300);
    PictureChild child(*picture.value(), &window);
    child.setGeometry(250, 180, 100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage direct = renderPicture(*picture.value(), QSize(100, 100)).convertToFormat(QImage::Format_RGB32);
    const QImage grabbed = window.grab().toImage().copy(child.geometry()).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grabbed, direct);
    const QImage onScreen = window.screen()
                                ->grabWindow(window.winId())
                                .toImage()
                                .copy(child.geometry())
                                .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen, direct);
  }

  void windowMapsOntoTheTarget_data() {
    QTest::addColumn<Bytes>("window");
    QTest::addColumn<QRect>("logical");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QRect>("pixels");
    const auto window = [](QPoint org, QSize ext) {
      return concat({rawRecord(RecordType::SetWindowOrg, {org.y(), org.x()}),
                     rawRecord(RecordType::SetWindowExt, {ext.height(), ext.width()})});
    };
    QTest::newRow("one unit per pixel") << Bytes{} << QRect(10, 20, 30, 40) << 1 << QRect(10, 20, 30, 40);
    QTest::newRow("stretched extent") << window({0, 0}, {200, 50}) << QRect(20, 10, 40, 10) << 1
                                      << QRect(10, 20, 20, 20);
    QTest::newRow("moved origin") << window({-50, -50}, {100, 100}) << QRect(-40, -30, 10, 10) << 1
                                  << QRect(10, 20, 10, 10);
    QTest::newRow("y axis upwards") << window({0, 100}, {100, -100}) << QRect(10, 90, 20, -30) << 1
                                    << QRect(10, 10, 20, 30);
    QTest::newRow("three times the natural size") << Bytes{} << QRect(10, 20, 30, 40) << 3 << QRect(30, 60, 90, 120);
  }

  void windowMapsOntoTheTarget() {
    QFETCH(Bytes, window);
    QFETCH(QRect, logical);
    QFETCH(int, scale);
    QFETCH(QRect, pixels);
    const auto picture =
        decodePlaceableWmf(bytesOf(placeableFile({window, solidBrush(qRgb(0, 0, 0)), select(0), patBlt(logical)})));
    QVERIFY(picture.ok());
    QImage image(QSize(100, 100) * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    static_cast<const WmfPicture&>(*picture.value()).drawInto(painter, QRectF(0, 0, 100.0 * scale, 100.0 * scale));
    painter.end();
    QCOMPARE(inkRect(image), pixels);
  }

  void rasterOperationsCombinePixels_data() {
    QTest::addColumn<Bytes>("records");
    QTest::addColumn<QRgb>("expected");
    const QRgb bg = kBackground;
    const QRgb brush = kBrushColour;
    const QRgb bits = kBitmapColour;
    const auto patBltWith = [](std::uint32_t rop) {
      return concat({solidBrush(kBrushColour), select(0), patBlt(QRect(20, 20, 60, 60), rop)});
    };
    const auto drawMode = [](int mode) {
      return concat({rawRecord(RecordType::SetRop2, {mode}), solidBrush(kBrushColour), select(0), kNullPen, select(1),
                     rectangle(QRect(20, 20, 60, 60))});
    };
    QTest::newRow("PatBlt PATCOPY") << patBltWith(RasterOperation::PatCopy) << brush;
    QTest::newRow("PatBlt BLACKNESS") << patBltWith(RasterOperation::Blackness) << qRgb(0, 0, 0);
    QTest::newRow("PatBlt WHITENESS") << patBltWith(RasterOperation::Whiteness) << qRgb(255, 255, 255);
    QTest::newRow("PatBlt DSTINVERT") << patBltWith(RasterOperation::DstInvert) << (bg ^ 0x00FFFFFF);
    QTest::newRow("PatBlt PATINVERT") << patBltWith(RasterOperation::PatInvert) << ((bg ^ brush) | 0xFF000000);
    QTest::newRow("bitmap SRCCOPY") << onePixelBitmap(bits, RasterOperation::SrcCopy) << bits;
    QTest::newRow("bitmap SRCAND") << onePixelBitmap(bits, RasterOperation::SrcAnd) << (bg & bits);
    QTest::newRow("bitmap SRCPAINT") << onePixelBitmap(bits, RasterOperation::SrcPaint) << (bg | bits);
    QTest::newRow("bitmap SRCINVERT") << onePixelBitmap(bits, RasterOperation::SrcInvert) << ((bg ^ bits) | 0xFF000000);
    QTest::newRow("bitmap NOTSRCCOPY") << onePixelBitmap(bits, RasterOperation::NotSrcCopy) << (bits ^ 0x00FFFFFF);
    QTest::newRow("R2_COPYPEN") << drawMode(13) << brush;
    QTest::newRow("R2_NOT") << drawMode(6) << (bg ^ 0x00FFFFFF);
    QTest::newRow("R2_XORPEN") << drawMode(7) << ((bg ^ brush) | 0xFF000000);
    QTest::newRow("R2_NOP") << drawMode(11) << bg;
    QTest::newRow("R2_BLACK") << drawMode(1) << qRgb(0, 0, 0);
  }

  void rasterOperationsCombinePixels() {
    QFETCH(Bytes, records);
    QFETCH(QRgb, expected);
    const QImage image = play(placeableFile({records}), kBackground);
    QCOMPARE(QColor(centre(image)), QColor(expected));
    QCOMPARE(QColor(image.pixel(5, 5)), QColor(kBackground));
  }

  // Where a surface cannot combine pixels (a printer), the operations that
  // need the destination become the nearest plain drawing.
  void withoutRasterOperationsTheNearestPlainDrawing_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("paint");
    using Paint = gdi::RasterPlan::Paint;
    QTest::newRow("SRCAND leaves white out")
        << int(gdi::binaryOpForBitmap(RasterOperation::SrcAnd)) << int(Paint::SourceKeyWhite);
    QTest::newRow("SRCPAINT leaves black out")
        << int(gdi::binaryOpForBitmap(RasterOperation::SrcPaint)) << int(Paint::SourceKeyBlack);
    QTest::newRow("DSTINVERT draws nothing")
        << int(gdi::binaryOpForPattern(RasterOperation::DstInvert)) << int(Paint::Nothing);
    QTest::newRow("NOTSRCCOPY needs no destination")
        << int(gdi::binaryOpForBitmap(RasterOperation::NotSrcCopy)) << int(Paint::InvertedSource);
  }

  void withoutRasterOperationsTheNearestPlainDrawing() {
    QFETCH(int, op);
    QFETCH(int, paint);
    QCOMPARE(int(gdi::planFor(static_cast<gdi::BinaryOp>(op), false).paint), paint);
  }

  // Palette bitmaps: bits from the most significant, rows bottom-up. Each
  // picture is red, blue / blue, and a last colour from top left to bottom
  // right (palette red, blue, green).
  void paletteBitmapsShowTheirColours_data() {
    QTest::addColumn<Bytes>("bitmap");
    QTest::addColumn<QColor>("bottomRight");
    const std::vector<std::int32_t> palette = words({0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 0, 0});
    const std::vector<std::int32_t> twoColours = words({0, 0, 255, 0, 255, 0, 0, 0});
    QTest::newRow("1 bit") << paletteBitmap(1, 2, joined(twoColours, words({0x80, 0, 0, 0, 0x40, 0, 0, 0})))
                           << QColor(Qt::red);
    QTest::newRow("4 bits") << paletteBitmap(4, 3, joined(palette, words({0x12, 0, 0, 0, 0x01, 0, 0, 0})))
                            << QColor(Qt::green);
    QTest::newRow("8 bits") << paletteBitmap(8, 3, joined(palette, words({1, 2, 0, 0, 0, 1, 0, 0})))
                            << QColor(Qt::green);
    // Runs from the bottom row: one pixel each, end of line, end of bitmap.
    QTest::newRow("8 bits, run-length encoded")
        << runLengthBitmap(8, 3, joined(palette, words({1, 1, 1, 2, 0, 0, 1, 0, 1, 1, 0, 1}))) << QColor(Qt::green);
    QTest::newRow("4 bits, run-length encoded")
        << runLengthBitmap(4, 3, joined(palette, words({2, 0x12, 0, 0, 2, 0x01, 0, 1}))) << QColor(Qt::green);
  }

  void paletteBitmapsShowTheirColours() {
    QFETCH(Bytes, bitmap);
    QFETCH(QColor, bottomRight);
    const QImage image = play(placeableFile({bitmap}));
    QCOMPARE(image.pixelColor(25, 25), QColor(Qt::red));
    QCOMPARE(image.pixelColor(75, 25), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(25, 75), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(75, 75), bottomRight);
  }

  // An arc runs counter-clockwise from the ray through its start to the ray
  // through its end: from three o'clock to twelve o'clock is the upper right.
  void arcsRunCounterClockwise_data() {
    QTest::addColumn<int>("record");
    QTest::addColumn<QPoint>("filled");
    QTest::addColumn<QPoint>("empty");
    QTest::newRow("pie: the quarter") << int(RecordType::Pie) << QPoint(70, 30) << QPoint(30, 30);
    QTest::newRow("chord: the segment") << int(RecordType::Chord) << QPoint(85, 15) << QPoint(60, 40);
  }

  void arcsRunCounterClockwise() {
    QFETCH(int, record);
    QFETCH(QPoint, filled);
    QFETCH(QPoint, empty);
    const Bytes shape = rawRecord(RecordType(record), {0, 50, 50, 100, 100, 100, 0, 0});
    const QImage image = play(placeableFile({solidBrush(qRgb(0, 0, 0)), select(0), kNullPen, select(1), shape}));
    QCOMPARE(image.pixelColor(filled), QColor(Qt::black));
    QCOMPARE(image.pixelColor(empty), QColor(Qt::white));
    QCOMPARE(image.pixelColor(30, 70), QColor(Qt::white));
  }

  // The mask-and-picture pair on a transparent layer, laid over a
  // background, looks as the pair drawn straight onto that background.
  void clipArtOnATransparentLayer() {
    QImage art(10, 10, QImage::Format_ARGB32);
    art.fill(Qt::transparent);
    for (int i = 2; i < 8; ++i) art.setPixel(i, i, qRgb(10, 200, 30));
    WmfWriter writer(QRect(0, 0, 1500, 1500));
    writer.setWindowExt(QSize(100, 100));
    writer.maskedStretchDib(QRect(0, 0, 100, 100), art);
    const Bytes file = writer.finish();
    const QImage direct = play(file, kBackground);
    QImage layered(100, 100, QImage::Format_ARGB32_Premultiplied);
    layered.fill(kBackground);
    QPainter painter(&layered);
    painter.drawImage(0, 0, play(file, qRgba(0, 0, 0, 0)));
    painter.end();
    QCOMPARE(layered, direct);
    QCOMPARE(QColor(direct.pixel(55, 55)), QColor(qRgb(10, 200, 30)));
    QCOMPARE(QColor(direct.pixel(55, 25)), QColor(kBackground));
  }

  void restoreDcBringsBackTheSavedState_data() {
    QTest::addColumn<int>("savedDc");
    QTest::addColumn<QRgb>("afterRestore");
    QTest::newRow("relative: the latest save") << -1 << qRgb(255, 0, 0);
    QTest::newRow("absolute: the first save") << 1 << qRgb(255, 0, 0);
    QTest::newRow("no such save: ignored") << -5 << qRgb(0, 0, 255);
  }

  // Red brush, save, blue brush and a clip, restore: the second bar shows
  // which brush and clip are in force.
  void restoreDcBringsBackTheSavedState() {
    QFETCH(int, savedDc);
    QFETCH(QRgb, afterRestore);
    const QImage image = play(placeableFile(
        {solidBrush(qRgb(255, 0, 0)), select(0), rawRecord(RecordType::SaveDc, {}), solidBrush(qRgb(0, 0, 255)),
         select(1), rawRecord(RecordType::IntersectClipRect, {100, 100, 0, 50}),
         rawRecord(RecordType::RestoreDc, {savedDc}), patBlt(QRect(0, 0, 100, 100))}));
    QCOMPARE(QColor(image.pixel(75, 50)), QColor(afterRestore));
    const bool clipRestored = afterRestore != qRgb(0, 0, 255);
    QCOMPARE(QColor(image.pixel(25, 50)), clipRestored ? QColor(afterRestore) : QColor(Qt::white));
  }

  void clippingHolds_data() {
    QTest::addColumn<Bytes>("clip");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QPoint>("outside");
    QTest::newRow("intersect") << rawRecord(RecordType::IntersectClipRect, {60, 60, 20, 20}) << QPoint(30, 30)
                               << QPoint(70, 70);
    QTest::newRow("two intersections") << concat({rawRecord(RecordType::IntersectClipRect, {60, 60, 20, 20}),
                                                  rawRecord(RecordType::IntersectClipRect, {100, 100, 40, 40})})
                                       << QPoint(50, 50) << QPoint(30, 30);
    QTest::newRow("exclude") << rawRecord(RecordType::ExcludeClipRect, {60, 60, 40, 40}) << QPoint(20, 20)
                             << QPoint(50, 50);
  }

  void clippingHolds() {
    QFETCH(Bytes, clip);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);
    const QImage image =
        play(placeableFile({solidBrush(qRgb(0, 0, 0)), select(0), clip, patBlt(QRect(0, 0, 100, 100))}));
    QCOMPARE(QColor(image.pixel(inside)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(outside)), QColor(Qt::white));
  }

  void polygonFillMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("centre");
    QTest::newRow("alternate leaves the star's centre") << 1 << QColor(Qt::white);
    QTest::newRow("winding fills it") << 2 << QColor(Qt::black);
  }

  void polygonFillMode() {
    QFETCH(int, mode);
    QFETCH(QColor, centre);
    // A five-pointed star drawn in one stroke around the centre (50, 50).
    const Bytes star = rawRecord(RecordType::Polygon, {5, 50, 5, 76, 90, 8, 35, 92, 35, 24, 90});
    const QImage image = play(placeableFile({rawRecord(RecordType::SetPolyFillMode, {mode}), solidBrush(qRgb(0, 0, 0)),
                                             select(0), kNullPen, select(1), star}));
    QCOMPARE(image.pixelColor(50, 50), centre);
    QCOMPARE(image.pixelColor(50, 15), QColor(Qt::black));
  }

  // Nothing is painted that the records do not draw: no background behind
  // text unless the background mode is opaque or ETO_OPAQUE asks for it.
  void textBackground_data() {
    QTest::addColumn<bool>("opaqueMode");
    QTest::addColumn<int>("options");
    QTest::addColumn<QColor>("besideTheGlyph");
    QTest::addColumn<QColor>("outsideTheCell");
    QTest::newRow("transparent") << false << 0 << QColor(Qt::white) << QColor(Qt::white);
    QTest::newRow("opaque mode fills the cell") << true << 0 << QColor(Qt::yellow) << QColor(Qt::white);
    QTest::newRow("ETO_OPAQUE fills the rectangle")
        << false << int(TextOption::Opaque) << QColor(Qt::yellow) << QColor(Qt::yellow);
  }

  void textBackground() {
    QFETCH(bool, opaqueMode);
    QFETCH(int, options);
    QFETCH(QColor, besideTheGlyph);
    QFETCH(QColor, outsideTheCell);
    const QImage image = textPicture([&](WmfWriter& writer) {
      writer.setBkColor(Qt::yellow);
      writer.setBkMode(opaqueMode);
      writer.extTextOut(QPoint(20, 20), QByteArray("."), {}, static_cast<std::uint16_t>(options), Rect{0, 0, 100, 100});
    });
    // A full stop leaves the upper part of its cell empty.
    QCOMPARE(image.pixelColor(22, 30), besideTheGlyph);
    QCOMPARE(image.pixelColor(90, 90), outsideTheCell);
  }

  // Each glyph starts where the spacing array puts it, whatever the
  // stand-in font's own advances.
  void glyphsSitWhereTheFileSays() {
    const std::vector<std::int16_t> dx{25, 25, 25, 25};
    const QImage image =
        textPicture([&](WmfWriter& writer) { writer.extTextOut(QPoint(10, 20), QByteArray("IIII"), dx); });
    const QList<int> starts = glyphStarts(image);
    QCOMPARE(starts.size(), 4);
    for (int i = 1; i < starts.size(); ++i)
      QVERIFY2(std::abs(starts[i] - starts[i - 1] - 25) <= 1, qPrintable(QString::number(starts[i])));
  }

  void theCurrentPositionMovesWithTheText() {
    const std::vector<std::int16_t> dx{30};
    const QImage image = textPicture([&](WmfWriter& writer) {
      writer.setTextAlign(1);  // TA_UPDATECP
      writer.extTextOut(QPoint(0, 0), QByteArray("I"), dx);
      writer.extTextOut(QPoint(0, 0), QByteArray("I"), dx);
    });
    const QList<int> starts = glyphStarts(image);
    QCOMPARE(starts.size(), 2);
    QVERIFY(std::abs(starts[1] - starts[0] - 30) <= 1);
  }

  void alignment_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("edge");
    QTest::addColumn<int>("expected");
    QTest::newRow("left") << 24 << "left" << 50;
    QTest::newRow("right") << (24 | 2) << "right" << 50;
    QTest::newRow("centre") << (24 | 6) << "centre" << 50;
    QTest::newRow("baseline") << 24 << "bottom" << 50;
    QTest::newRow("top: below the reference") << 0 << "top" << 57;
    QTest::newRow("bottom: above the reference") << 8 << "bottom" << 41;
  }

  // An "H" of 40 units: its ink against the reference point (50, 50).
  void alignment() {
    QFETCH(int, align);
    QFETCH(QString, edge);
    QFETCH(int, expected);
    const QImage image = textPicture([&](WmfWriter& writer) {
      writer.setTextAlign(static_cast<std::uint16_t>(align));
      writer.extTextOut(QPoint(50, 50), QByteArray("H"));
    });
    const QRect ink = inkRect(image);
    const int measured = edge == "left"     ? ink.left()
                         : edge == "right"  ? ink.right() + 1
                         : edge == "centre" ? ink.center().x()
                         : edge == "top"    ? ink.top()
                                            : ink.bottom() + 1;
    QVERIFY2(std::abs(measured - expected) <= 4, qPrintable(QStringLiteral("%1 at %2").arg(edge).arg(measured)));
  }

  // Negative heights are the character height, positive ones the cell
  // height (character plus internal leading): the same number draws smaller.
  void fontHeightSignRule() {
    const auto capHeight = [](std::int16_t height) {
      return inkRect(textPicture([](WmfWriter& writer) { writer.extTextOut(QPoint(10, 10), QByteArray("H")); }, height))
          .height();
    };
    const double character = capHeight(-60);
    const double cell = capHeight(60);
    QVERIFY2(character > 40 && character < 46, qPrintable(QString::number(character)));
    QVERIFY2(cell / character > 0.82 && cell / character < 0.94, qPrintable(QString::number(cell / character)));
  }
};

QTEST_MAIN(WmfPlayingTest)
#include "tst_wmf_playing.moc"
