// Parsing metafiles: header faults are errors; a malformed record is an
// error for the program's own pictures and ends the picture (keeping what
// came before) for files from elsewhere; the irregularities real writers
// leave are tolerated; sizes, text encodings, spacing arrays, object handles
// and the masked-bitmap pairs come out as the player needs them.

#include "WmfTestFiles.h"
#include "media/wmf/WmfParser.h"
#include "media/wmf/WmfWriter.h"

#include <QTest>

using namespace wmf;

Q_DECLARE_METATYPE(Bytes)

namespace {

const Bytes kRectangle = rawRecord(RecordType::Rectangle, {20, 20, 10, 10});

template <typename T>
std::vector<const T*> commandsOf(const WmfDocument& document) {
  std::vector<const T*> found;
  for (const Command& command : document.commands) {
    if (const auto* c = std::get_if<T>(&command)) found.push_back(c);
  }
  return found;
}

FontObject fontWith(std::uint8_t charSet, const char* face) {
  FontObject font;
  font.height = -20;
  font.charSet = charSet;
  font.facename = face;
  return font;
}

// A placeable file from the writer with one text run in `font`.
Bytes textFile(const FontObject& font, const QByteArray& text, std::vector<std::int16_t> dx = {},
               std::uint16_t options = 0) {
  WmfWriter writer(QRect(0, 0, 1500, 1500));
  writer.selectObject(writer.createFont(font));
  writer.extTextOut(QPoint(10, 50), text, dx, options);
  return writer.finish();
}

const TextRun& onlyTextRun(const WmfDocument& document) {
  static const TextRun none;
  const auto runs = commandsOf<TextRun>(document);
  return runs.size() == 1 ? *runs.front() : none;
}

}  // namespace

class WmfParsingTest : public QObject {
  Q_OBJECT

 private slots:
  void headerFaultsAreErrors_data() {
    QTest::addColumn<Bytes>("file");
    const Bytes box = placeableHeader({0, 0, 1500, 1500});
    QTest::newRow("empty file") << Bytes{};
    QTest::newRow("placeable header cut short") << Bytes(box.begin(), box.begin() + 12);
    QTest::newRow("zero units per inch") << concat({placeableHeader({0, 0, 1500, 1500}, 0), metaHeader(), kEofRecord});
    QTest::newRow("empty bounding box") << concat({placeableHeader({0, 0, 0, 1500}), metaHeader(), kEofRecord});
    QTest::newRow("metafile header cut short") << concat({box, Bytes(10)});
    QTest::newRow("unknown metafile type") << concat({box, metaHeader(3), kEofRecord});
    QTest::newRow("header not 9 words") << concat({box, metaHeader(1, 12), kEofRecord});
    QTest::newRow("unknown version") << concat({box, metaHeader(1, 9, 0x0200), kEofRecord});
  }

  void headerFaultsAreErrors() {
    QFETCH(Bytes, file);
    QVERIFY(!decodePlaceableWmf(bytesOf(file)).ok());
    QVERIFY(!decodeWmfFile(bytesOf(file)).ok());
  }

  void aPlainFileIsNoItemButDecodesAsAFile() {
    const Bytes plain = concat({metaHeader(), kRectangle, kEofRecord});
    QVERIFY(!decodePlaceableWmf(bytesOf(plain)).ok());
    QVERIFY(decodeWmfFile(bytesOf(plain)).ok());
  }

  void malformedRecords_data() {
    QTest::addColumn<Bytes>("record");
    QTest::newRow("size below the record header") << recordClaiming(2, RecordType::Rectangle, {});
    QTest::newRow("size past the end of the data") << recordClaiming(1000, RecordType::Rectangle, {1, 2, 3, 4});
    QTest::newRow("rectangle missing a field") << rawRecord(RecordType::Rectangle, {1, 2, 3});
    QTest::newRow("polygon count beyond the record") << rawRecord(RecordType::Polygon, {1000, 0, 0});
    QTest::newRow("negative polygon count") << rawRecord(RecordType::Polygon, {-1});
    QTest::newRow("polygon counts beyond the record") << rawRecord(RecordType::PolyPolygon, {2, 1000, 1000, 0, 0});
    QTest::newRow("text longer than the record") << rawRecord(RecordType::ExtTextOut, {0, 0, 50, 0, 0x6261});
    QTest::newRow("negative text length") << rawRecord(RecordType::TextOut, {-5, 0, 0});
    QTest::newRow("bitmap over the size limit")
        << rawRecord(RecordType::StretchDib, joined(stretchDibWords(20000, 1), dibHeaderWords(20000, 1, 24)));
    QTest::newRow("bitmap rows past the record")
        << rawRecord(RecordType::StretchDib, joined(stretchDibWords(8, 8), joined(dibHeaderWords(8, 8, 24), {0, 0})));
    QTest::newRow("colour table past the record")
        << rawRecord(RecordType::StretchDib, joined(stretchDibWords(2, 2), dibHeaderWords(2, 2, 8, 200)));
    QTest::newRow("pattern bitmap cut short")
        << rawRecord(RecordType::DibCreatePatternBrush, joined({5, 0}, {40, 0, 8, 0}));
  }

  // Strictly an error; leniently the rectangle before the bad record stays
  // and the document says what stopped it.
  void malformedRecords() {
    QFETCH(Bytes, record);
    const Bytes file = placeableFile({kRectangle, record});
    const auto strict = decodePlaceableWmf(bytesOf(file));
    QVERIFY(!strict.ok());
    QVERIFY(strict.error().message.find("record 0x") != std::string::npos);
    const auto lenient = parseWmf(bytesOf(file), MalformedRecords::EndThePicture);
    QVERIFY(lenient.ok());
    QVERIFY(lenient->problem.has_value());
    QCOMPARE(commandsOf<Rectangle>(lenient.value()).size(), 1u);
  }

  void toleratedIrregularities_data() {
    QTest::addColumn<Bytes>("file");
    const Bytes head = concat({placeableHeader({0, 0, 1500, 1500}), metaHeader()});
    const Bytes pen = rawRecord(RecordType::CreatePenIndirect, {0, 1, 0, 0, 0});
    QTest::newRow("no end-of-file record") << concat({head, kRectangle});
    QTest::newRow("bytes after the end-of-file record") << concat({head, kRectangle, kEofRecord, Bytes(5)});
    QTest::newRow("unknown record type") << concat(
        {head, rawRecord(RecordType(0x0999), {1, 2}), kRectangle, kEofRecord});
    QTest::newRow("more objects than declared")
        << concat({head, pen, pen, pen, rawRecord(RecordType::SelectObject, {2}), kRectangle, kEofRecord});
    QTest::newRow("select of an empty slot")
        << concat({head, rawRecord(RecordType::SelectObject, {7}), kRectangle, kEofRecord});
    QTest::newRow("restore without a save")
        << concat({head, rawRecord(RecordType::RestoreDc, {-1}), kRectangle, kEofRecord});
    QTest::newRow("empty window extent") << concat(
        {head, rawRecord(RecordType::SetWindowExt, {0, 0}), kRectangle, kEofRecord});
  }

  void toleratedIrregularities() {
    QFETCH(Bytes, file);
    const auto document = parseWmf(bytesOf(file), MalformedRecords::AreAnError);
    QVERIFY2(document.ok(), document.ok() ? "" : document.error().message.c_str());
    QCOMPARE(commandsOf<Rectangle>(document.value()).size(), 1u);
    QVERIFY(commandsOf<SetWindowExt>(document.value()).empty());
  }

  void naturalSize_data() {
    QTest::addColumn<Bytes>("file");
    QTest::addColumn<QSize>("twips");
    const auto placeable = [](Rect box, std::uint16_t inch) {
      return concat({placeableHeader(box, inch), metaHeader(), kEofRecord});
    };
    QTest::newRow("twips") << placeable({0, 0, 1440, 720}, 1440) << QSize(1440, 720);
    QTest::newRow("2880 to the inch") << placeable({0, 0, 1440, 720}, 2880) << QSize(720, 360);
    QTest::newRow("576 to the inch") << placeable({0, 0, 1440, 720}, 576) << QSize(3600, 1800);
    QTest::newRow("box off the origin") << placeable({-100, -50, 100, 50}, 1440) << QSize(200, 100);
    QTest::newRow("plain: window extent in pixels")
        << concat({metaHeader(), rawRecord(RecordType::SetWindowExt, {100, 200}), kEofRecord}) << QSize(3000, 1500);
    QTest::newRow("plain: extent of the drawing")
        << concat({metaHeader(), rawRecord(RecordType::Rectangle, {30, 40, 5, 5}), kEofRecord}) << QSize(600, 450);
  }

  void naturalSize() {
    QFETCH(Bytes, file);
    QFETCH(QSize, twips);
    const auto picture = decodeWmfFile(bytesOf(file));
    QVERIFY(picture.ok());
    QCOMPARE(picture.value()->naturalSizeTwips(), twips);
  }

  void textDecodesInTheFontsCharacterSet_data() {
    QTest::addColumn<int>("charSet");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("western") << int(CharacterSet::Ansi) << "Arial" << QByteArray("caff\xE8 \x80")
                             << QString::fromUtf8("caffè €");
    QTest::newRow("cyrillic") << int(CharacterSet::Russian) << "Arial" << QByteArray("\xCF\xF0\xE8")
                              << QString::fromUtf8("При");
    QTest::newRow("greek") << int(CharacterSet::Greek) << "Arial" << QByteArray("\xC1\xE8") << QString::fromUtf8("Αθ");
    QTest::newRow("central european") << int(CharacterSet::EastEurope) << "Arial" << QByteArray("\x8A\xE8")
                                      << QString::fromUtf8("Šč");
    QTest::newRow("japanese") << int(CharacterSet::ShiftJis) << "MS Gothic" << QByteArray("\x93\xFA\x96\x7B")
                              << QString::fromUtf8("日本");
    QTest::newRow("chinese") << int(CharacterSet::Gb2312) << "SimSun" << QByteArray("\xD6\xD0\xCE\xC4")
                             << QString::fromUtf8("中文");
    QTest::newRow("symbol face keeps its codes")
        << int(CharacterSet::Default) << "Symbol" << QByteArray("ab") << QString::fromUtf8("ab");
    QTest::newRow("dingbats to private use")
        << int(CharacterSet::Symbol) << "Wingdings" << QByteArray("J") << QString::fromUtf8("\uF04A");
  }

  void textDecodesInTheFontsCharacterSet() {
    QFETCH(int, charSet);
    QFETCH(QString, face);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const Bytes file = textFile(fontWith(static_cast<std::uint8_t>(charSet), qPrintable(face)), bytes);
    const auto document = parseWmf(bytesOf(file), MalformedRecords::AreAnError);
    QVERIFY(document.ok());
    const TextRun& run = onlyTextRun(document.value());
    QCOMPARE(QStringList(run.characters.begin(), run.characters.end()).join(QString()), text);
  }

  void spacingIsPerCharacter_data() {
    QTest::addColumn<int>("charSet");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("options");
    QTest::addColumn<QList<int>>("dx");
    QTest::addColumn<QList<QPointF>>("advances");
    QTest::newRow("one byte each") << int(CharacterSet::Ansi) << QByteArray("ab") << 0 << QList<int>{7, 9}
                                   << QList<QPointF>{{7, 0}, {9, 0}};
    QTest::newRow("double-byte characters sum their bytes")
        << int(CharacterSet::ShiftJis) << QByteArray("\x93\xFA\x96\x7B") << 0 << QList<int>{10, 20, 30, 40}
        << QList<QPointF>{{30, 0}, {70, 0}};
    QTest::newRow("ETO_PDY gives x and y") << int(CharacterSet::Ansi) << QByteArray("hi") << int(TextOption::Pdy)
                                           << QList<int>{256, 256, 2677, 0} << QList<QPointF>{{256, 256}, {2677, 0}};
  }

  void spacingIsPerCharacter() {
    QFETCH(int, charSet);
    QFETCH(QByteArray, bytes);
    QFETCH(int, options);
    QFETCH(QList<int>, dx);
    QFETCH(QList<QPointF>, advances);
    // The writer writes one distance per byte; ETO_PDY needs two, so that
    // record is made by hand.
    Bytes file;
    if (options & TextOption::Pdy) {
      file = placeableFile({rawRecord(RecordType::ExtTextOut, {0, 0, 2, options, 0x6968, 256, 256, 2677, 0})});
    } else {
      const std::vector<std::int16_t> distances(dx.begin(), dx.end());
      file = textFile(fontWith(static_cast<std::uint8_t>(charSet), "Arial"), bytes, distances);
    }
    const auto document = parseWmf(bytesOf(file), MalformedRecords::AreAnError);
    QVERIFY(document.ok());
    const TextRun& run = onlyTextRun(document.value());
    QCOMPARE(QList<QPointF>(run.advances.begin(), run.advances.end()), advances);
  }

  // Objects go to the lowest free slot, and a select names what is there now.
  void objectHandlesReuseFreedSlots() {
    WmfWriter writer(QRect(0, 0, 1500, 1500));
    const auto red = writer.createPen(PenObject{PenStyle::Solid, 1, gdi::ColorRef{255, 0, 0, 0}});
    const auto brush = writer.createBrush(LogBrush{});
    writer.deleteObject(red);
    const auto blue = writer.createPen(PenObject{PenStyle::Solid, 3, gdi::ColorRef{0, 0, 255, 0}});
    QCOMPARE(blue, red);
    QCOMPARE(brush, WmfWriter::ObjectHandle(1));
    writer.selectObject(blue);
    const Bytes file = writer.finish();
    const auto document = parseWmf(bytesOf(file), MalformedRecords::AreAnError);
    QVERIFY(document.ok());
    const auto pens = commandsOf<SelectPen>(document.value());
    QCOMPARE(pens.size(), 1u);
    QCOMPARE(pens.front()->pen.width, 3);
  }

  void maskAndPictureBecomeOnePictureWithAlpha() {
    QImage art(4, 4, QImage::Format_ARGB32);
    art.fill(Qt::transparent);
    art.setPixel(1, 1, qRgb(200, 10, 10));
    WmfWriter writer(QRect(0, 0, 1500, 1500));
    writer.maskedStretchDib(QRect(0, 0, 40, 40), art);
    const Bytes file = writer.finish();
    const auto document = parseWmf(bytesOf(file), MalformedRecords::AreAnError);
    QVERIFY(document.ok());
    const auto bitmaps = commandsOf<BitmapBlt>(document.value());
    QCOMPARE(bitmaps.size(), 1u);
    QCOMPARE(bitmaps.front()->rop, RasterOperation::SrcCopy);
    QCOMPARE(bitmaps.front()->image.pixel(1, 1), qRgb(200, 10, 10));
    QCOMPARE(qAlpha(bitmaps.front()->image.pixel(0, 0)), 0);
  }

  // A mask with grey in it is no clean mask: the pair stays two transfers.
  void anUncleanMaskStaysTwoTransfers() {
    QImage grey(2, 2, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    WmfWriter writer(QRect(0, 0, 1500, 1500));
    writer.stretchDib(QRect(0, 0, 20, 20), grey, RasterOperation::SrcAnd);
    writer.stretchDib(QRect(0, 0, 20, 20), grey, RasterOperation::SrcPaint);
    const Bytes file = writer.finish();
    const auto document = parseWmf(bytesOf(file), MalformedRecords::AreAnError);
    QVERIFY(document.ok());
    QCOMPARE(commandsOf<BitmapBlt>(document.value()).size(), 2u);
  }
};

QTEST_MAIN(WmfParsingTest)
#include "tst_wmf_parsing.moc"
