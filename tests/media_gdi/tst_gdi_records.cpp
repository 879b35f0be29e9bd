// The small pieces both metafile formats are made of: the little-endian
// writer, ColorRef, the bitmap information header in its short and long
// forms, and the object table.

#include "media/bytes/ByteReader.h"
#include "media/bytes/ByteWriter.h"
#include "media/gdi/BitmapInfoHeader.h"
#include "media/gdi/ColorRef.h"
#include "media/gdi/HandleTable.h"
#include "media/gdi/LogFont.h"
#include "tests/support/ByteList.h"

#include <QTest>

#include <string>

class GdiRecordsTest : public QObject {
  Q_OBJECT

 private slots:
  void writerPutsFieldsLittleEndian() {
    ByteWriter out;
    out.u8(0x01);
    out.u16le(0x0302);
    out.i16le(-2);
    out.u32le(0x07060504);
    out.i32le(-1);
    out.zeros(2);
    out.padToWord();
    QCOMPARE(out.data(),
             bytesOf({0x01, 0x02, 0x03, 0xFE, 0xFF, 0x04, 0x05, 0x06, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0}));
    out.patchU32(1, 0xAABBCCDD);
    QCOMPARE(out.data()[1], std::byte{0xDD});
    QCOMPARE(out.data()[4], std::byte{0xAA});
    const std::size_t before = out.size();
    out.patchU32(before - 2, 0x12345678);  // would run past the end: nothing
    QCOMPARE(out.data()[before - 2], std::byte{0});
    QCOMPARE(out.take().size(), before);
  }

  void colorRefReadsAndWritesItsFourBytes_data() {
    QTest::addColumn<std::uint32_t>("word");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red") << std::uint32_t{0x000000FF} << QColor(255, 0, 0);
    QTest::newRow("blue") << std::uint32_t{0x00FF0000} << QColor(0, 0, 255);
    QTest::newRow("palette flags ignored") << std::uint32_t{0x02102030} << QColor(0x30, 0x20, 0x10);
  }

  void colorRefReadsAndWritesItsFourBytes() {
    QFETCH(std::uint32_t, word);
    QFETCH(QColor, colour);
    ByteWriter out;
    out.u32le(word);
    ByteReader in(out.data());
    const gdi::ColorRef read = gdi::ColorRef::read(in);
    QCOMPARE(read, gdi::ColorRef::fromWord(word));
    QCOMPARE(read.toQColor(), colour);
    ByteWriter again;
    read.write(again);
    QCOMPARE(again.data(), out.data());
  }

  void infoHeaderReadsBothForms() {
    gdi::BitmapInfoHeader written;
    written.biWidth = 300;
    written.biHeight = -200;
    written.biBitCount = 8;
    written.biCompression = gdi::Compression::Rle8;
    written.biClrUsed = 17;
    ByteWriter out;
    gdi::writeBitmapInfoHeader(out, written);
    QCOMPARE(out.size(), std::size_t{gdi::BitmapInfoHeader::kSize});
    ByteReader in(out.data());
    const gdi::BitmapInfoHeader read = gdi::readBitmapInfoHeader(in);
    QVERIFY(in.ok());
    QCOMPARE(read.biWidth, 300);
    QCOMPARE(read.biHeight, -200);
    QCOMPARE(read.biCompression, gdi::Compression::Rle8);
    QCOMPARE(read.colourCount(), 17u);

    // BITMAPCOREHEADER: 16-bit sizes, nothing after the bit count.
    const Bytes core = bytesOf({12, 0, 0, 0, 0x2C, 0x01, 0xC8, 0x00, 1, 0, 4, 0});
    ByteReader coreIn(core);
    const gdi::BitmapInfoHeader fromCore = gdi::readBitmapInfoHeader(coreIn);
    QVERIFY(coreIn.ok());
    QCOMPARE(fromCore.biSize, gdi::BitmapInfoHeader::kCoreSize);
    QCOMPARE(fromCore.biWidth, 300);
    QCOMPARE(fromCore.biHeight, 200);
    QCOMPARE(fromCore.biBitCount, std::uint16_t{4});
    QCOMPARE(fromCore.colourCount(), 16u);
  }

  // WMF stores the five sizes as 16-bit words, EMF as 32-bit ones.
  void logFontInBothWidths_data() {
    QTest::addColumn<int>("sizes");
    QTest::addColumn<int>("bytes");
    QTest::newRow("WMF") << int(gdi::LogFontSizes::Words16) << 18;
    QTest::newRow("EMF") << int(gdi::LogFontSizes::Words32) << 28;
  }

  void logFontInBothWidths() {
    QFETCH(int, sizes);
    QFETCH(int, bytes);
    gdi::LogFont font;
    font.height = -1200;
    font.width = 7;
    font.escapement = 900;
    font.weight = 700;
    font.italic = 1;
    font.charSet = 238;
    font.pitchAndFamily = 0x12;
    ByteWriter out;
    font.write(out, static_cast<gdi::LogFontSizes>(sizes));
    QCOMPARE(out.size(), std::size_t(bytes));
    ByteReader in(out.data());
    QCOMPARE(gdi::LogFont::read(in, static_cast<gdi::LogFontSizes>(sizes)), font);
    QVERIFY(in.ok());
    QCOMPARE(in.remaining(), std::size_t{0});
  }

  // WMF records take the lowest free slot; EMF records name theirs.
  void handleTableFillsTheLowestFreeSlot() {
    gdi::HandleTable<std::string> table(3);
    table.addToLowestFree("pen");
    table.addToLowestFree("brush");
    table.addToLowestFree("font");
    table.addToLowestFree("past the limit");
    QCOMPARE(*table.find(2), std::string("font"));
    QVERIFY(!table.find(3));
    table.remove(0);
    QVERIFY(!table.find(0));
    table.addToLowestFree("palette");
    QCOMPARE(*table.find(0), std::string("palette"));
  }

  void handleTablePutsWhereTheRecordSays() {
    gdi::HandleTable<std::string> table(10);
    table.put(5, "pen");
    table.put(10, "past the limit");
    QCOMPARE(*table.find(5), std::string("pen"));
    QVERIFY(!table.find(4));
    QVERIFY(!table.find(10));
    table.put(5, "brush");
    QCOMPARE(*table.find(5), std::string("brush"));
    // The slots below stay free for objects that take the lowest one.
    table.addToLowestFree("font");
    QCOMPARE(*table.find(0), std::string("font"));
    table.remove(5);
    table.remove(5);
    QVERIFY(!table.find(5));
  }

  // A slot named far past the others leaves every slot below it free, across
  // whole words of the table's bookkeeping.
  void handleTableFindsTheLowestFreeSlotPastAFarPut() {
    gdi::HandleTable<int> table(200);
    table.put(150, 150);
    for (int i = 0; i < 70; ++i) table.addToLowestFree(i);
    QCOMPARE(*table.find(69), 69);
    QVERIFY(!table.find(70));
    table.remove(65);
    table.remove(66);
    table.addToLowestFree(-1);
    QCOMPARE(*table.find(65), -1);
    QVERIFY(!table.find(66));
    // In order: 66, then 70 to 149, then 151 to 199; the rest find no slot.
    for (int i = 0; i < 200; ++i) table.addToLowestFree(i);
    QCOMPARE(*table.find(66), 0);
    QCOMPARE(*table.find(149), 80);
    QCOMPARE(*table.find(150), 150);
    QCOMPARE(*table.find(199), 129);
    QVERIFY(!table.find(200));
  }
};

QTEST_MAIN(GdiRecordsTest)
#include "tst_gdi_records.moc"
