// Decoding items of every kind (natural sizes, cursors' hot spots, icons'
// images), refusing damaged headers before Qt sees them, and the writers'
// files read back through Qt's readers.

#include "media/bitmaps/BitmapDecoder.h"
#include "media/bitmaps/BitmapPicture.h"
#include "media/bitmaps/IconPicture.h"
#include "media/bitmaps/VgaPalette.h"
#include "media/items/ItemDecoder.h"
#include "media/items/ItemKind.h"
#include "tests/media_items/ItemTestFiles.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

namespace {

// A placeable metafile that draws nothing: the 22-byte placeable header with
// the given bounding rectangle at 1440 units per inch, the metafile header,
// and the end-of-file record.
Bytes emptyPlaceableWmf(QRect box) {
  ByteWriter writer;
  std::uint16_t words[10] = {0xCDD7,
                             0x9AC6,
                             0,
                             static_cast<std::uint16_t>(box.left()),
                             static_cast<std::uint16_t>(box.top()),
                             static_cast<std::uint16_t>(box.right() + 1),
                             static_cast<std::uint16_t>(box.bottom() + 1),
                             1440,
                             0,
                             0};
  std::uint16_t checksum = 0;
  for (const std::uint16_t word : words) checksum ^= word;
  for (const std::uint16_t word : words) writer.u16le(word);
  writer.u16le(checksum);
  // META_HEADER: type 1 (in memory), 9 words, version 3.0, size in words, no objects, largest record 3 words.
  for (const std::uint16_t word : {1, 9, 0x0300}) writer.u16le(word);
  writer.u32le(9 + 3);
  writer.u16le(0);
  writer.u32le(3);
  writer.u16le(0);
  writer.u32le(3);  // META_EOF: 3 words, function 0
  writer.u16le(0);
  return writer.take();
}

// An enhanced metafile that draws nothing: EMR_HEADER with the given frame
// (hundredths of a millimetre), then EMR_EOF.
Bytes emptyEmf(QRect frame) {
  ByteWriter writer;
  writer.u32le(1);                                             // EMR_HEADER
  writer.u32le(88);                                            // record size
  for (const int value : {0, 0, 99, 49}) writer.i32le(value);  // rclBounds, device units
  for (const int value : {frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1}) writer.i32le(value);
  writer.u32le(0x464D4520);  // " EMF"
  writer.u32le(0x10000);
  writer.u32le(88 + 20);  // nBytes
  writer.u32le(2);        // nRecords
  writer.u16le(1);        // nHandles
  writer.u16le(0);
  writer.u32le(0);                                                    // nDescription
  writer.u32le(0);                                                    // offDescription
  writer.u32le(0);                                                    // nPalEntries
  for (const int value : {1024, 768, 320, 240}) writer.i32le(value);  // szlDevice, szlMillimeters
  writer.u32le(14);                                                   // EMR_EOF
  writer.u32le(20);
  writer.u32le(0);
  writer.u32le(16);
  writer.u32le(20);
  return writer.take();
}

QImage paintedOnWhite(const Picture& picture, QSize canvas, QPoint at) {
  QImage image(canvas, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  picture.draw(painter, at);
  return image;
}

// Drawn at twice its size, smoothly, as on a large display.
void drawDoubled(const Picture& picture, QPaintDevice& device) {
  QPainter painter(&device);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.scale(2, 2);
  picture.draw(painter, QPoint(0, 0));
}

}  // namespace

class ItemDecodingTest : public QObject {
  Q_OBJECT

 private slots:
  void naturalSizes_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("twips");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("bitmap 5 x 3") << toQByteArray(testBmp(5, 3)) << QSize(75, 45) << QSize(5, 3);
    QTest::newRow("bitmap 244 x 206") << toQByteArray(testBmp(244, 206)) << QSize(3660, 3090) << QSize(244, 206);
    QTest::newRow("icon") << toQByteArray(testIco()) << QSize(480, 480) << QSize(32, 32);
    QTest::newRow("cursor") << toQByteArray(testCur()) << QSize(480, 480) << QSize(32, 32);
    // Not a whole number of pixels: the image takes the nearest, 643 x 22 (9645 x 330 twips).
    QTest::newRow("placeable metafile 9638 x 326")
        << toQByteArray(emptyPlaceableWmf(QRect(0, 0, 9638, 326))) << QSize(9638, 326) << QSize(643, 22);
    // 2540 x 1270 hundredths of a millimetre: one inch by half an inch.
    QTest::newRow("enhanced metafile 1 x 0.5 inch")
        << toQByteArray(emptyEmf(QRect(0, 0, 2540, 1270))) << QSize(1440, 720) << QSize(96, 48);
  }

  void naturalSizes() {
    QFETCH(QByteArray, file);
    QFETCH(QSize, twips);
    QFETCH(QSize, pixels);
    const auto picture = decodeItemPicture(asBytes(file));
    QVERIFY2(picture.ok(), picture.ok() ? "" : picture.error().message.c_str());
    QCOMPARE(picture.value()->naturalSizeTwips(), twips);
    QCOMPARE(picture.value()->sizeInPixels(), pixels);
  }

  void aBitmapDrawsOnePixelPerPixelAtItsCorner() {
    const auto picture = decodeItemPicture(testBmp(5, 3));
    QVERIFY(picture.ok());
    const QImage drawn = paintedOnWhite(*picture.value(), QSize(10, 10), QPoint(2, 4));
    QCOMPARE(drawn.copy(2, 4, 5, 3), colourRamp(5, 3));
    QCOMPARE(drawn.pixel(1, 4), qRgb(255, 255, 255));
    QCOMPARE(drawn.pixel(7, 6), qRgb(255, 255, 255));
  }

  void aScaledCopyIsKeptUntilLetGo() {
    const auto bitmap = decodeBitmap(testBmp(5, 3));
    QVERIFY(bitmap.ok());
    const auto& picture = static_cast<const BitmapPicture&>(*bitmap.value());
    QImage display(20, 20, QImage::Format_RGB32);
    drawDoubled(picture, display);
    QCOMPARE(picture.keptCopySize(), QSize(10, 6));
    picture.releaseDrawingCopies();
    QVERIFY(picture.keptCopySize().isEmpty());
    QCOMPARE(picture.image(), colourRamp(5, 3));  // held for good: read from no lasting file
  }

  // A page printed at 300 dots an inch would otherwise leave a copy of each
  // picture many times its size behind, for the program's life.
  void aCopyForPaperIsNotKept() {
    const auto bitmap = decodeBitmap(testBmp(5, 3));
    QVERIFY(bitmap.ok());
    const auto& picture = static_cast<const BitmapPicture&>(*bitmap.value());
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter paper(&pdf);
    paper.setResolution(1200);
    drawDoubled(picture, paper);
    QVERIFY(picture.keptCopySize().isEmpty());
  }

  // A built-in bitmap reads its pixels when first drawn and reads them again
  // after letting them go.
  void aLastingBitmapIsReadWhenDrawn() {
    static const Bytes file = testBmp(5, 3);  // outlasts the picture
    const auto bitmap = decodeLastingBitmap(file);
    QVERIFY(bitmap.ok());
    QCOMPARE(bitmap.value()->sizeInPixels(), QSize(5, 3));
    QCOMPARE(paintedOnWhite(*bitmap.value(), QSize(10, 10), QPoint(2, 4)).copy(2, 4, 5, 3), colourRamp(5, 3));
    bitmap.value()->releaseDrawingCopies();
    QCOMPARE(paintedOnWhite(*bitmap.value(), QSize(10, 10), QPoint(2, 4)).copy(2, 4, 5, 3), colourRamp(5, 3));
  }

  void anIconDrawsThroughItsMask() {
    const auto picture = decodeItemPicture(testIco());
    QVERIFY(picture.ok());
    const QImage drawn = paintedOnWhite(*picture.value(), QSize(40, 40), QPoint(3, 3));
    const QImage expected = quantiseToVga(iconPattern(32));
    for (const QPoint p : {QPoint(0, 0), QPoint(7, 0), QPoint(1, 0), QPoint(5, 9), QPoint(31, 31)}) {
      const QRgb want = qAlpha(expected.pixel(p)) == 0 ? qRgb(255, 255, 255) : expected.pixel(p);
      QCOMPARE(drawn.pixel(p + QPoint(3, 3)), want);
    }
  }

  void cursorsTakeTheirHotSpot_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::newRow("hand cursor") << toQByteArray(testCur({12, 1})) << QPoint(12, 1);
    QTest::newRow("cursor, far corner") << toQByteArray(testCur({31, 31})) << QPoint(31, 31);
    QTest::newRow("icon: the centre") << toQByteArray(testIco()) << QPoint(16, 16);
  }

  void cursorsTakeTheirHotSpot() {
    QFETCH(QByteArray, file);
    QFETCH(QPoint, hotSpot);
    const auto cursor = decodeItemCursor(asBytes(file));
    QVERIFY2(cursor.ok(), cursor.ok() ? "" : cursor.error().message.c_str());
    QCOMPARE(cursor->hotSpot, hotSpot);
    QCOMPARE(cursor->image.size(), QSize(32, 32));
  }

  void aWindowIconHasBothSizes() {
    const auto images = decodeItemIcon(testIco());
    QVERIFY(images.ok());
    QCOMPARE(images->size(), std::size_t{2});
    QVERIFY(samePixels(images.value()[0], quantiseToVga(iconPattern(32))));
    QVERIFY(samePixels(images.value()[1], quantiseToVga(iconPattern(16).mirrored(true, false))));
  }

  // A cursor is a cursor or an icon; a window icon only an icon.
  void kindsServeOnlyWhereTheyFit() {
    QVERIFY(!decodeItemCursor(testBmp()).ok());
    QVERIFY(!decodeItemIcon(testBmp()).ok());
    QVERIFY(!decodeItemIcon(testCur()).ok());
  }

  // Items hold placeable metafiles only: a plain one, which the developer
  // tool does read as a file, is no item.
  void aPlainMetafileIsNoItem() {
    const QByteArray plain(
        "\x01\x00\x09\x00\x00\x03\x0C\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00"
        "\x03\x00\x00\x00\x00\x00",
        24);
    const auto picture = decodeItemPicture(std::as_bytes(std::span(plain.constData(), std::size_t(plain.size()))));
    QVERIFY(!picture.ok());
    QVERIFY2(QString::fromStdString(picture.error().message).contains("unknown kind"), picture.error().message.c_str());
  }

  // Damaged headers are refused before anything is allocated or read.
  void damagedHeadersAreErrors_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    const Bytes bmp = testBmp(4, 2);  // 78 bytes; BITMAPINFOHEADER at 14
    QTest::newRow("BMP cut inside its headers") << toQByteArray(truncated(bmp, 40)) << "too short";
    QTest::newRow("BMP pixels cut short") << toQByteArray(truncated(bmp, 77)) << "past the end";
    QTest::newRow("BMP width 0") << toQByteArray(patched(bmp, 18, 4, 0)) << "empty";
    QTest::newRow("BMP width -4") << toQByteArray(patched(bmp, 18, 4, 0xFFFFFFFC)) << "empty";
    QTest::newRow("BMP width 16385") << toQByteArray(patched(bmp, 18, 4, 16385)) << "over the limit";
    QTest::newRow("BMP height -2^31") << toQByteArray(patched(bmp, 22, 4, 0x80000000)) << "over the limit";
    QTest::newRow("BMP 1000 x 1000 in 78 bytes")
        << toQByteArray(patched(patched(bmp, 18, 4, 1000), 22, 4, 1000)) << "past the end";
    QTest::newRow("BMP pixel offset past the end") << toQByteArray(patched(bmp, 10, 4, 0xFFFFFFF0)) << "past the end";
    QTest::newRow("BMP pixel offset inside the headers")
        << toQByteArray(patched(bmp, 10, 4, 20)) << "inside the headers";
    QTest::newRow("BMP 2 planes") << toQByteArray(patched(bmp, 26, 2, 2)) << "planes";
    QTest::newRow("BMP 7 bits per pixel") << toQByteArray(patched(bmp, 28, 2, 7)) << "bits per pixel";
    QTest::newRow("BMP run-length encoded") << toQByteArray(patched(bmp, 30, 4, 1)) << "compression method 1";
    QTest::newRow("BMP OS/2 header") << toQByteArray(patched(bmp, 14, 4, 12)) << "information header";
    QTest::newRow("BMP 8-bit with 300 colours")
        << toQByteArray(patched(patched(bmp, 28, 2, 8), 46, 4, 300)) << "300 colours";
    QTest::newRow("BMP 8-bit colour table past the end") << toQByteArray(patched(bmp, 28, 2, 8)) << "colour table";

    const Bytes ico = testIco();  // directory entries at 6 and 22; first image at 38
    QTest::newRow("ICO cut inside its directory") << toQByteArray(truncated(ico, 30)) << "past the end";
    QTest::newRow("ICO with no image") << toQByteArray(patched(ico, 4, 2, 0)) << "no image";
    QTest::newRow("ICO 65535 entries") << toQByteArray(patched(ico, 4, 2, 0xFFFF)) << "past the end";
    QTest::newRow("ICO image offset past the end") << toQByteArray(patched(ico, 18, 4, 1070)) << "past the end";
    QTest::newRow("ICO offset + size wraps around 2^32")
        << toQByteArray(patched(ico, 18, 4, 0xFFFFFF00)) << "past the end";
    QTest::newRow("ICO image shorter than its bitmap needs") << toQByteArray(patched(ico, 14, 4, 700)) << "need 744";
    QTest::newRow("ICO entry says 64 x 64") << toQByteArray(patched(ico, 6, 2, 0x4040)) << "directory entry of 64";
    QTest::newRow("ICO entry says 256 x 256") << toQByteArray(patched(ico, 6, 2, 0)) << "directory entry of 256";
    QTest::newRow("ICO bitmap 2^31 wide") << toQByteArray(patched(ico, 42, 4, 0x80000000)) << "empty";
    QTest::newRow("ICO bitmap 5000 wide") << toQByteArray(patched(ico, 42, 4, 5000)) << "over the limit";
    QTest::newRow("ICO 16 bits per pixel") << toQByteArray(patched(ico, 52, 2, 16)) << "bits per pixel";
    QTest::newRow("ICO compressed image") << toQByteArray(patched(ico, 54, 4, 2)) << "compressed";
    QTest::newRow("ICO 17 colours at 4 bits") << toQByteArray(patched(ico, 70, 4, 17)) << "17 colours";
    QTest::newRow("ICO second image broken") << toQByteArray(patched(ico, 22 + 8, 4, 5000)) << "image 1";
    QTest::newRow("ICO holding a PNG") << toQByteArray(patched(patched(ico, 38, 4, 0x474E5089), 42, 4, 0x0A1A0A0D))
                                       << "PNG";

    const Bytes cur = testCur();
    QTest::newRow("CUR hot spot outside the image") << toQByteArray(patched(cur, 10, 2, 32)) << "hot spot";
    QTest::newRow("CUR cut inside its image") << toQByteArray(truncated(cur, 700)) << "past the end";
  }

  void damagedHeadersAreErrors() {
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    const auto kind = detectItemKind(asBytes(file));
    QVERIFY(kind.ok());
    const std::string message = kind.value() == ItemKind::Cursor ? decodeItemCursor(asBytes(file)).error().message
                                                                 : decodeItemPicture(asBytes(file)).error().message;
    QVERIFY2(QString::fromStdString(message).contains(error), message.c_str());
  }

  // Bitmaps the program's writer does not make but other programs do: other
  // depths, top-down rows.
  void otherUncompressedBitmapsDecode_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("1 bit") << QImage::Format_Mono;
    QTest::newRow("8 bits") << QImage::Format_Indexed8;
    QTest::newRow("32 bits") << QImage::Format_ARGB32;
  }

  void otherUncompressedBitmapsDecode() {
    QFETCH(QImage::Format, format);
    const QImage source = colourRamp(7, 5).convertToFormat(format);
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(source.save(&buffer, "BMP"));
    const auto image = decodeBitmapImage(asBytes(file));
    QVERIFY2(image.ok(), image.ok() ? "" : image.error().message.c_str());
    QCOMPARE(image->size(), QSize(7, 5));
    // The same pixels Qt's own reader gives the file.
    QCOMPARE(image->convertToFormat(QImage::Format_RGB32),
             QImage::fromData(file, "BMP").convertToFormat(QImage::Format_RGB32));
  }

  void topDownRowsDecodeTheRightWayUp() {
    // Flip the rows of a bottom-up file and negate its height.
    Bytes file = testBmp(5, 3);
    const std::size_t stride = 16;
    Bytes flipped = file;
    for (std::size_t row = 0; row < 3; ++row) {
      std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(54 + row * stride), stride,
                  flipped.begin() + static_cast<std::ptrdiff_t>(54 + (2 - row) * stride));
    }
    const auto image = decodeBitmapImage(patched(flipped, 22, 4, static_cast<std::uint32_t>(-3)));
    QVERIFY2(image.ok(), image.ok() ? "" : image.error().message.c_str());
    QCOMPARE(image->convertToFormat(QImage::Format_RGB32), colourRamp(5, 3));
  }

  // 24-bit rows are taken as they lie, past any gap after the headers and
  // without their padding: the same pixels Qt's own reader gives.
  void trueColourRowsDecodeAsQtReadsThem() {
    const QImage source = colourRamp(7, 5);
    Bytes file = must(writeBmp24(source));
    file.insert(file.begin() + 54, 6, std::byte{0x5A});  // a gap before the pixels
    file = patched(patched(file, 10, 4, 60), 2, 4, static_cast<std::uint32_t>(file.size()));
    const QByteArray bytes = toQByteArray(file);
    const auto image = decodeBitmapImage(file);
    QVERIFY2(image.ok(), image.ok() ? "" : image.error().message.c_str());
    QCOMPARE(image->format(), QImage::Format_RGB32);
    QCOMPARE(image.value(), QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32));
    QCOMPARE(image.value(), source);
  }

  void bmpFilesHaveTheStoredLayout_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fileBytes");
    QTest::newRow("1 x 1: one padded row") << QSize(1, 1) << 58;
    QTest::newRow("4 x 2: rows need no padding") << QSize(4, 2) << 78;
    QTest::newRow("5 x 3: 15-byte rows padded to 16") << QSize(5, 3) << 102;
    QTest::newRow("41 x 77, the narrowest stored bitmap") << QSize(41, 77) << 54 + 124 * 77;
    QTest::newRow("640 x 480, the largest") << QSize(640, 480) << 921654;
  }

  void bmpFilesHaveTheStoredLayout() {
    QFETCH(QSize, size);
    QFETCH(int, fileBytes);
    const QImage source = colourRamp(size.width(), size.height());
    const Bytes file = must(writeBmp24(source));
    QCOMPARE(static_cast<int>(file.size()), fileBytes);
    const QByteArray bytes = toQByteArray(file);
    const auto field = [&](int offset, int width) {
      std::uint32_t value = 0;
      for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
      return value;
    };
    QCOMPARE(field(0, 2), 0x4D42u);                                     // "BM"
    QCOMPARE(field(2, 4), static_cast<std::uint32_t>(fileBytes));       // bfSize
    QCOMPARE(field(10, 4), 54u);                                        // bfOffBits
    QCOMPARE(field(14, 4), 40u);                                        // biSize
    QCOMPARE(field(22, 4), static_cast<std::uint32_t>(size.height()));  // positive: bottom-up
    QCOMPARE(field(28, 2), 24u);                                        // biBitCount
    QCOMPARE(field(30, 4), 0u);                                         // BI_RGB
    QCOMPARE(field(38, 4), 0u);                                         // biXPelsPerMeter
    QCOMPARE(field(42, 4), 0u);                                         // biYPelsPerMeter
    // The first stored pixel is the bottom-left one, blue first.
    const QRgb bottomLeft = source.pixel(0, size.height() - 1);
    QCOMPARE(field(54, 1), static_cast<std::uint32_t>(qBlue(bottomLeft)));
    QCOMPARE(field(56, 1), static_cast<std::uint32_t>(qRed(bottomLeft)));

    QCOMPARE(detectItemKind(file).value(), ItemKind::Bitmap);
    const QImage viaQt = QImage::fromData(bytes, "BMP");
    QCOMPARE(viaQt.convertToFormat(QImage::Format_RGB32), source);
    QCOMPARE(decodeBitmapImage(file)->convertToFormat(QImage::Format_RGB32), source);
  }

  void icoAndCurFilesRoundTrip() {
    const Bytes ico = testIco();
    const Bytes cur = testCur({12, 1});
    QCOMPARE(ico.size(), std::size_t{1078});
    QCOMPARE(cur.size(), std::size_t{766});
    QCOMPARE(detectItemKind(ico).value(), ItemKind::Icon);
    QCOMPARE(detectItemKind(cur).value(), ItemKind::Cursor);

    // Qt's own readers, straight, with no checks of ours in between.
    QBuffer icoBuffer;
    icoBuffer.setData(toQByteArray(ico));
    QImageReader icoReader(&icoBuffer, "ico");
    QCOMPARE(icoReader.imageCount(), 2);
    QVERIFY(samePixels(icoReader.read().convertToFormat(QImage::Format_ARGB32), quantiseToVga(iconPattern(32))));
    QVERIFY(icoReader.jumpToNextImage());
    QVERIFY(samePixels(icoReader.read().convertToFormat(QImage::Format_ARGB32),
                       quantiseToVga(iconPattern(16).mirrored(true, false))));
    const QImage curImage = QImage::fromData(toQByteArray(cur), "cur").convertToFormat(QImage::Format_ARGB32);
    QVERIFY(samePixels(curImage, quantiseToVga(iconPattern(32))));
  }

  void iconWritersTakeOnlyTheirSizes() {
    QVERIFY(!writeIco(iconPattern(16), iconPattern(16)).ok());
    QVERIFY(!writeIco(iconPattern(32), iconPattern(32)).ok());
    QVERIFY(!writeCur(iconPattern(48), {0, 0}).ok());
    QVERIFY(!writeCur(iconPattern(32), {32, 0}).ok());
    QVERIFY(!writeBmp24(QImage()).ok());
  }

  void quantisationTakesTheNearestPaletteColour_data() {
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QRgb>("expected");
    QTest::newRow("palette colour stays") << qRgb(0x80, 0x80, 0) << qRgb(0x80, 0x80, 0);
    QTest::newRow("light grey") << qRgb(200, 190, 205) << qRgb(0xC0, 0xC0, 0xC0);
    QTest::newRow("dark red") << qRgb(100, 10, 0) << qRgb(0x80, 0, 0);
    QTest::newRow("near white") << qRgb(240, 250, 245) << qRgb(255, 255, 255);
    QTest::newRow("alpha 128 is opaque") << qRgba(0, 0, 250, 128) << qRgb(0, 0, 255);
    QTest::newRow("alpha 127 is transparent") << qRgba(0, 0, 250, 127) << qRgba(0, 0, 0, 0);
  }

  void quantisationTakesTheNearestPaletteColour() {
    QFETCH(QRgb, colour);
    QFETCH(QRgb, expected);
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, colour);
    QCOMPARE(quantiseToVga(image).pixel(0, 0), expected);
  }
};

QTEST_MAIN(ItemDecodingTest)
#include "tst_item_decoding.moc"
