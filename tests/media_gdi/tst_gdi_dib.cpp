// Device-independent bitmaps as both metafile players see them: every bit
// depth and compression GDI defines decodes to the same top-down image,
// palette indices become greys by one rule, malformed headers and short bits
// are errors, and a written DIB reads back as it was.

#include "media/bytes/ByteWriter.h"
#include "media/gdi/BitmapInfoHeader.h"
#include "media/gdi/DibDecoder.h"
#include "media/gdi/DibWriter.h"
#include "media/gdi/GdiConstants.h"
#include "tests/support/ByteList.h"

#include <QTest>

#include <initializer_list>
#include <vector>

namespace {

// A BitmapInfo: the 40-byte header, then `extra` (masks, colour table).
Bytes info(int width, int height, int bitCount, std::uint32_t compression = gdi::Compression::Rgb,
           std::uint32_t colours = 0, const Bytes& extra = {}) {
  gdi::BitmapInfoHeader header;
  header.biWidth = width;
  header.biHeight = height;
  header.biBitCount = static_cast<std::uint16_t>(bitCount);
  header.biCompression = compression;
  header.biClrUsed = colours;
  ByteWriter out;
  gdi::writeBitmapInfoHeader(out, header);
  out.bytes(extra);
  return out.take();
}

// Red, blue and green as RGBQuads (blue, green, red, reserved).
const Bytes kPalette = bytesOf({0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 0, 0});
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kGreen = qRgb(0, 255, 0);

QList<QRgb> pixelsOf(const QImage& image) {
  QList<QRgb> pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) pixels.append(image.pixel(x, y) | 0xFF000000u);
  }
  return pixels;
}

Bytes concat(const Bytes& a, const Bytes& b) {
  Bytes all = a;
  all.insert(all.end(), b.begin(), b.end());
  return all;
}

}  // namespace

class GdiDibTest : public QObject {
  Q_OBJECT

 private slots:
  // 2 x 2 bitmaps, bottom-up unless the height is negative; pixels listed
  // top-down, left to right.
  void everyFormatDecodesTopDown_data() {
    QTest::addColumn<Bytes>("bitmapInfo");
    QTest::addColumn<Bytes>("bits");
    QTest::addColumn<QList<QRgb>>("pixels");
    QTest::addColumn<bool>("bottomUp");
    const QList<QRgb> redBlueBlueGreen{kRed, kBlue, kBlue, kGreen};
    QTest::newRow("1 bit") << info(2, 2, 1, 0, 2, kPalette) << bytesOf({0x40, 0, 0, 0, 0x80, 0, 0, 0})
                           << QList<QRgb>{kBlue, kRed, kRed, kBlue} << true;
    QTest::newRow("4 bits") << info(2, 2, 4, 0, 3, kPalette) << bytesOf({0x12, 0, 0, 0, 0x01, 0, 0, 0})
                            << redBlueBlueGreen << true;
    QTest::newRow("8 bits") << info(2, 2, 8, 0, 3, kPalette) << bytesOf({1, 2, 0, 0, 0, 1, 0, 0}) << redBlueBlueGreen
                            << true;
    QTest::newRow("8 bits, top-down") << info(2, -2, 8, 0, 3, kPalette) << bytesOf({0, 1, 0, 0, 1, 2, 0, 0})
                                      << redBlueBlueGreen << false;
    QTest::newRow("16 bits, 5-5-5") << info(2, 2, 16) << bytesOf({0x1F, 0, 0xE0, 0x03, 0, 0x7C, 0x1F, 0})
                                    << QList<QRgb>{kRed, kBlue, kBlue, kGreen} << true;
    QTest::newRow("16 bits, 5-6-5 masks")
        << info(2, 2, 16, gdi::Compression::BitFields, 0, bytesOf({0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}))
        << bytesOf({0x1F, 0, 0xE0, 0x07, 0, 0xF8, 0x1F, 0}) << QList<QRgb>{kRed, kBlue, kBlue, kGreen} << true;
    QTest::newRow("24 bits") << info(2, 2, 24) << bytesOf({255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0})
                             << redBlueBlueGreen << true;
    QTest::newRow("32 bits") << info(2, 2, 32) << bytesOf({255, 0, 0, 9, 0, 255, 0, 9, 0, 0, 255, 9, 255, 0, 0, 9})
                             << redBlueBlueGreen << true;
    // The last row's padding is often left out of the data.
    QTest::newRow("24 bits, last row unpadded")
        << info(2, 2, 24) << bytesOf({255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 0, 0}) << redBlueBlueGreen << true;
    // RLE8: rows from the bottom, an encoded run per pixel, end of line,
    // end of bitmap.
    QTest::newRow("RLE8") << info(2, 2, 8, gdi::Compression::Rle8, 3, kPalette)
                          << bytesOf({1, 1, 1, 2, 0, 0, 1, 0, 1, 1, 0, 1}) << redBlueBlueGreen << true;
    // RLE4: one run of two alternating indices per row.
    QTest::newRow("RLE4") << info(2, 2, 4, gdi::Compression::Rle4, 3, kPalette)
                          << bytesOf({2, 0x12, 0, 0, 2, 0x01, 0, 1}) << redBlueBlueGreen << true;
    // An absolute run of three indices, padded to a whole word; on the next
    // row a delta skips two pixels, which stay index 0.
    QTest::newRow("RLE8, absolute run and delta") << info(3, 2, 8, gdi::Compression::Rle8, 3, kPalette)
                                                  << bytesOf({0, 3, 2, 1, 2, 0, 0, 0, 0, 2, 2, 0, 1, 1, 0, 1})
                                                  << QList<QRgb>{kRed, kRed, kBlue, kGreen, kBlue, kGreen} << true;
  }

  void everyFormatDecodesTopDown() {
    QFETCH(Bytes, bitmapInfo);
    QFETCH(Bytes, bits);
    QFETCH(QList<QRgb>, pixels);
    QFETCH(bool, bottomUp);
    const auto dib = gdi::decodeDib(bitmapInfo, bits, gdi::DIB_RGB_COLORS);
    QVERIFY2(dib.ok(), dib.ok() ? "" : dib.error().message.c_str());
    QCOMPARE(pixelsOf(dib->image), pixels);
    QCOMPARE(dib->bottomUp, bottomUp);
  }

  // GDI takes DIB_PAL_COLORS indices modulo the palette's size: the grey
  // ramp that stands for a 256-entry palette wraps at 256.
  void paletteIndicesBecomeGreys_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("grey");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("7") << 7 << 7;
    QTest::newRow("255") << 255 << 255;
    QTest::newRow("256 wraps to 0") << 256 << 0;
    QTest::newRow("300 wraps to 44") << 300 << 44;
  }

  void paletteIndicesBecomeGreys() {
    QFETCH(int, index);
    QFETCH(int, grey);
    const Bytes table = bytesOf({index & 0xFF, index >> 8, 0, 0});
    const auto dib = gdi::decodeDib(info(1, 1, 1, 0, 2, table), bytesOf({0, 0, 0, 0}), gdi::DIB_PAL_COLORS);
    QVERIFY(dib.ok());
    QCOMPARE(dib->image.pixel(0, 0) | 0xFF000000u, qRgb(grey, grey, grey));
  }

  void malformedBitmapsAreErrors_data() {
    QTest::addColumn<Bytes>("bitmapInfo");
    QTest::addColumn<Bytes>("bits");
    const Bytes header = info(2, 2, 24);
    QTest::newRow("header cut short") << Bytes(header.begin(), header.begin() + 20) << Bytes(16);
    QTest::newRow("unknown header size") << concat(bytesOf({20, 0, 0, 0}), Bytes(36)) << Bytes(16);
    QTest::newRow("no width") << info(0, 2, 24) << Bytes(16);
    QTest::newRow("no height") << info(2, 0, 24) << Bytes(16);
    QTest::newRow("over 16384 pixels a side") << info(20000, 1, 24) << Bytes(60000);
    QTest::newRow("over the pixel cap") << info(16384, 16384, 1) << Bytes(16);
    QTest::newRow("rows past the bits") << info(2, 2, 24) << Bytes(13);
    QTest::newRow("RLE8 with 4 bits per pixel") << info(2, 2, 4, gdi::Compression::Rle8) << bytesOf({0, 1});
  }

  void malformedBitmapsAreErrors() {
    QFETCH(Bytes, bitmapInfo);
    QFETCH(Bytes, bits);
    QVERIFY(!gdi::decodeDib(bitmapInfo, bits, gdi::DIB_RGB_COLORS).ok());
  }

  // Well formed, but nothing GDI would draw: no error, no image.
  void undrawableBitmapsDrawNothing_data() {
    QTest::addColumn<Bytes>("bitmapInfo");
    QTest::newRow("2 bits per pixel") << info(2, 2, 2);
    QTest::newRow("unknown compression") << info(2, 2, 24, 9);
    QTest::newRow("PNG that Qt cannot read") << info(2, 2, 0, gdi::Compression::Png);
    QTest::newRow("JPEG that Qt cannot read") << info(2, 2, 0, gdi::Compression::Jpeg);
  }

  void undrawableBitmapsDrawNothing() {
    QFETCH(Bytes, bitmapInfo);
    const auto dib = gdi::decodeDib(bitmapInfo, Bytes(64), gdi::DIB_RGB_COLORS);
    QVERIFY(dib.ok());
    QVERIFY(dib->image.isNull());
  }

  // A packed DIB's colour table ends where the rows begin: writers that
  // store ColorUsed 0 with a short table still decode.
  void packedDibsFindTheirRows_data() {
    QTest::addColumn<Bytes>("packed");
    QTest::addColumn<QList<QRgb>>("pixels");
    const Bytes rows = bytesOf({1, 2, 0, 0, 0, 1, 0, 0});
    QTest::newRow("table as ColorUsed says")
        << concat(info(2, 2, 8, 0, 3, kPalette), rows) << QList<QRgb>{kRed, kBlue, kBlue, kGreen};
    QTest::newRow("ColorUsed 0, three entries stored")
        << concat(info(2, 2, 8, 0, 0, kPalette), rows) << QList<QRgb>{kRed, kBlue, kBlue, kGreen};
    QTest::newRow("RLE8") << concat(info(2, 2, 8, gdi::Compression::Rle8, 3, kPalette),
                                    bytesOf({1, 1, 1, 2, 0, 0, 1, 0, 1, 1, 0, 1}))
                          << QList<QRgb>{kRed, kBlue, kBlue, kGreen};
  }

  void packedDibsFindTheirRows() {
    QFETCH(Bytes, packed);
    QFETCH(QList<QRgb>, pixels);
    const auto dib = gdi::decodePackedDib(packed, gdi::DIB_RGB_COLORS);
    QVERIFY2(dib.ok(), dib.ok() ? "" : dib.error().message.c_str());
    QCOMPARE(pixelsOf(dib->image), pixels);
  }

  void packedDibWithTheTablePastTheDataIsAnError() {
    QVERIFY(!gdi::decodePackedDib(info(2, 2, 8, 0, 200), gdi::DIB_RGB_COLORS).ok());
  }

  void writtenDibsReadBack() {
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) image.setPixel(x, y, qRgb(x * 50, y * 100, 7));
    }
    ByteWriter out;
    gdi::writeDib24(out, image);
    QCOMPARE(out.size(), std::size_t{gdi::dib24Bytes(5, 3)});
    const auto colour = gdi::decodePackedDib(out.data(), gdi::DIB_RGB_COLORS);
    QVERIFY(colour.ok());
    QCOMPARE(colour->image, image);

    ByteWriter mask;
    gdi::writeDib1(mask, 9, 2, [](int x, int y) { return (x + y) % 2 == 0; });
    const auto twoColour = gdi::decodePackedDib(mask.data(), gdi::DIB_RGB_COLORS);
    QVERIFY(twoColour.ok());
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 9; ++x)
        QCOMPARE(twoColour->image.pixel(x, y) | 0xFF000000u, (x + y) % 2 == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
  }
};

QTEST_MAIN(GdiDibTest)
#include "tst_gdi_dib.moc"
