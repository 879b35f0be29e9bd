// Parsing enhanced metafiles: malformed files give an error value, never a
// crash; sound files decode; the mapping records place shapes where GDI
// would; bitmaps compose by their raster operation.

#include "EmfTestFiles.h"
#include "media/emf/EmfRecordType.h"
#include "media/gdi/GdiConstants.h"

#include <QtTest>

#include <bit>

using namespace emftest;
using emf::RecordType;

Q_DECLARE_METATYPE(std::vector<std::byte>)

namespace {

constexpr std::uint32_t t(RecordType type) { return static_cast<std::uint32_t>(type); }
constexpr std::uint32_t kStock = 0x80000000u;
constexpr std::uint32_t kHeaderBytes = 108;  // the writer's header record

std::uint32_t floatBits(float value) { return std::bit_cast<std::uint32_t>(value); }

std::vector<std::byte> patched(std::vector<std::byte> file, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) file[offset + i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
  return file;
}

std::vector<std::byte> bytesOf(std::initializer_list<std::uint32_t> words) {
  std::vector<std::byte> out;
  for (const std::uint32_t w : words) appendWord(out, w);
  return out;
}

// The records are laid out as their fields group.
// clang-format off
// EMR_STRETCHDIBITS of a `width` x `height` 24-bit image (bits included
// only for sizes up to 2 x 2) onto (10, 10, 20 x 20).
RawRecord stretchDiBits(std::int32_t width, std::int32_t height, std::uint32_t bitsBytes) {
  constexpr std::uint32_t kInfoOffset = 80, kInfoBytes = 40;
  RawRecord record{t(RecordType::StretchDiBits), 0, 0, 0, 0, 10, 10, 0, 0, word(width), word(height),
                   kInfoOffset, kInfoBytes, kInfoOffset + kInfoBytes, bitsBytes, gdi::DIB_RGB_COLORS, gdi::SRCCOPY,
                   20, 20,
                   // BITMAPINFOHEADER: size, width, height, planes and bits, compression, image size, 4 unused
                   40, word(width), word(height), 1 | (24u << 16), 0, 0, 0, 0, 0, 0};
  // Two bottom-up rows of two pixels, blue-green-red, padded to 8 bytes:
  // bottom row red, green; top row blue, white.
  if (bitsBytes == 16) {
    for (const std::uint32_t w : {0x00FF0000u, 0x000000FFu, 0xFF0000FFu, 0x0000FFFFu}) record.push_back(w);
  }
  return record;
}

RawRecord extTextOutW(std::uint32_t chars, std::uint32_t offString, std::uint32_t offDx) {
  return {t(RecordType::ExtTextOutW), 0, 0, 0, 0, 1, 0, 0, 10, 10, chars, offString, 0, 0, 0, 0, 0, offDx,
          0x006C004Fu /* "Ol" */};
}
// clang-format on

QColor pixelOf(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

}  // namespace

class TestEmfDecoder : public QObject {
  Q_OBJECT

 private slots:
  void malformedFilesGiveErrors_data();
  void malformedFilesGiveErrors();
  void soundFilesDecode_data();
  void soundFilesDecode();
  void mappingPlacesShapes_data();
  void mappingPlacesShapes();
  void stretchedBitmapKeepsItsPixels();
  void maskAndImageComposeOnATransparentLayer();
  void pictureLiesWhereItsBoundsSay_data();
  void pictureLiesWhereItsBoundsSay();
};

void TestEmfDecoder::malformedFilesGiveErrors_data() {
  QTest::addColumn<std::vector<std::byte>>("file");
  QTest::addColumn<QString>("message");
  const auto valid = fileWith({{t(RecordType::SetBkMode), 1}});
  QTest::newRow("empty file") << std::vector<std::byte>{} << "truncated";
  QTest::newRow("first record not a header") << bytesOf({t(RecordType::SetBkMode), 12, 1}) << "header record";
  QTest::newRow("no EMF signature") << patched(valid, 40, 0x12345678) << "signature";
  QTest::newRow("header runs past the end")
      << std::vector<std::byte>(valid.begin(), valid.begin() + 60) << "past the end";
  emf::EmfWriter emptyFrame;
  emptyFrame.begin({0, 0, 0, 0}, kDevicePixels, kDeviceMillimetres);
  QTest::newRow("empty frame") << emptyFrame.finish() << "frame";
  QTest::newRow("record size below 8") << patched(valid, kHeaderBytes + 4, 4) << "bad record size";
  QTest::newRow("record size not a multiple of 4") << patched(valid, kHeaderBytes + 4, 14) << "bad record size";
  QTest::newRow("record runs past the end") << patched(valid, kHeaderBytes + 4, 0x1000) << "past the end";
  QTest::newRow("record cut short by the file's end")
      << std::vector<std::byte>(valid.begin(), valid.begin() + kHeaderBytes + 4) << "truncated";
  QTest::newRow("fields past the record's end") << fileWith({{t(RecordType::Rectangle), 1, 2}}) << "past the record";
  QTest::newRow("polygon count beyond the record")
      << fileWith({{t(RecordType::Polygon16), 0, 0, 0, 0, 1000, 0x00010001, 0x00020002}}) << "point count";
  QTest::newRow("polygon counts disagree with the total")
      << fileWith({{t(RecordType::PolyPolygon16), 0, 0, 0, 0, 2, 5, 2, 2, 0, 0, 0, 0}}) << "disagree";
  QTest::newRow("polygon count overflows 32 bits")
      << fileWith({{t(RecordType::PolyPolygon16), 0, 0, 0, 0, 2, 2, 0xFFFFFFFFu, 3, 0, 0}}) << "disagree";
  QTest::newRow("text string outside the record") << fileWith({extTextOutW(2, 1000, 0)}) << "string";
  QTest::newRow("text string offset overflows") << fileWith({extTextOutW(0x80000000u, 76, 0)}) << "string";
  QTest::newRow("dx array outside the record") << fileWith({extTextOutW(2, 76, 0xFFFFFFF0u)}) << "dx";
  QTest::newRow("bitmap over 16384 pixels a side") << fileWith({stretchDiBits(20000, 2, 16)}) << "size out of range";
  QTest::newRow("bitmap bits shorter than the image") << fileWith({stretchDiBits(2, 100, 16)}) << "too short";
  QTest::newRow("bitmap header outside the record")
      << fileWith(
             {{t(RecordType::StretchDiBits), 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 5000, 40, 80, 4, 0, gdi::SRCCOPY, 1, 1}})
      << "bitmap runs past";
  QTest::newRow("clip region outside the record")
      << fileWith({{t(RecordType::ExtSelectClipRgn), 1000, gdi::RGN_COPY, 32, 1, 1, 16, 0, 0, 1, 1}}) << "region";
}

void TestEmfDecoder::malformedFilesGiveErrors() {
  QFETCH(std::vector<std::byte>, file);
  QFETCH(QString, message);
  const auto picture = decodeEmf(file);
  QVERIFY(!picture.ok());
  QVERIFY2(QString::fromStdString(picture.error().message).contains(message), picture.error().message.c_str());
}

void TestEmfDecoder::soundFilesDecode_data() {
  QTest::addColumn<std::vector<std::byte>>("file");
  const auto valid = fileWith({{t(RecordType::SetBkMode), 1}});
  QTest::newRow("a header and EOF") << fileWith({});
  QTest::newRow("clean end without EOF") << fileWith({{t(RecordType::SetBkMode), 1}}, false);
  std::vector<std::byte> trailing = valid;
  trailing.resize(trailing.size() + 7, std::byte{0xAB});
  QTest::newRow("bytes after EOF") << trailing;
  QTest::newRow("unknown record types are skipped") << fileWith({{0x7777, 1, 2, 3}, {t(RecordType::GdiComment), 0}});
  QTest::newRow("create into handle 0 is skipped") << fileWith({{t(RecordType::CreatePen), 0, 0, 1, 0, 0}});
  QTest::newRow("handles of any number are kept apart") << fileWith({{t(RecordType::CreatePen), 60000, 0, 1, 0, 0},
                                                                     {t(RecordType::SelectObject), 60000},
                                                                     {t(RecordType::DeleteObject), 70000}});
  QTest::newRow("a 2 x 2 bitmap") << fileWith({stretchDiBits(2, 2, 16)});
  QTest::newRow("RestoreDC beyond the saved states")
      << fileWith({{t(RecordType::SaveDc)}, {t(RecordType::RestoreDc), word(-5)}, {t(RecordType::RestoreDc), 9}});
}

void TestEmfDecoder::soundFilesDecode() {
  QFETCH(std::vector<std::byte>, file);
  const auto picture = decodeEmf(file);
  QVERIFY2(picture.ok(), picture.ok() ? "" : picture.error().message.c_str());
  QVERIFY(!render(file).isNull());
}

// The rows are laid out as their records group.
// clang-format off
void TestEmfDecoder::mappingPlacesShapes_data() {
  QTest::addColumn<std::vector<std::byte>>("file");
  QTest::addColumn<QPoint>("inside");
  QTest::addColumn<QPoint>("outside");
  const RawRecord blackBrush{t(RecordType::SelectObject), kStock | gdi::BLACK_BRUSH};
  const RawRecord nullPen{t(RecordType::SelectObject), kStock | gdi::NULL_PEN};
  const RawRecord box{t(RecordType::Rectangle), 10, 10, 50, 50};
  // 960 pixels over 254 mm: MM_LOMETRIC's tenth of a millimetre is 0.378
  // pixels, and y grows upwards.
  QTest::newRow("MM_LOMETRIC turns y upwards")
      << fileWith({{t(RecordType::SetMapMode), gdi::MM_LOMETRIC}, blackBrush, nullPen,
                   {t(RecordType::Rectangle), 0, 0, 500, word(-300)}})
      << QPoint(180, 100) << QPoint(195, 100);
  QTest::newRow("MM_ANISOTROPIC scales each axis")
      << fileWith({{t(RecordType::SetMapMode), gdi::MM_ANISOTROPIC}, {t(RecordType::SetWindowExtEx), 100, 100},
                   {t(RecordType::SetViewportExtEx), 200, 100}, blackBrush, nullPen, box})
      << QPoint(95, 45) << QPoint(105, 45);
  QTest::newRow("MM_ISOTROPIC keeps the scales equal")
      << fileWith({{t(RecordType::SetMapMode), gdi::MM_ISOTROPIC}, {t(RecordType::SetWindowExtEx), 100, 100},
                   {t(RecordType::SetViewportExtEx), 200, 100}, blackBrush, nullPen, box})
      << QPoint(45, 45) << QPoint(55, 45);
  QTest::newRow("MM_TEXT resets the extents")
      << fileWith({{t(RecordType::SetMapMode), gdi::MM_ANISOTROPIC}, {t(RecordType::SetViewportExtEx), 3, 3},
                   {t(RecordType::SetMapMode), gdi::MM_TEXT}, blackBrush, nullPen, box})
      << QPoint(45, 45) << QPoint(55, 45);
  QTest::newRow("world transform scales")
      << fileWith({{t(RecordType::SetWorldTransform), floatBits(2), 0, 0, floatBits(2), 0, 0}, blackBrush, nullPen, box})
      << QPoint(95, 95) << QPoint(105, 95);
  QTest::newRow("RestoreDC by absolute index")
      << fileWith({{t(RecordType::SaveDc)}, {t(RecordType::SetViewportOrgEx), 100, 0}, {t(RecordType::SaveDc)},
                   {t(RecordType::SetViewportOrgEx), 200, 0}, {t(RecordType::RestoreDc), 1}, blackBrush, nullPen,
                   box})
      << QPoint(45, 45) << QPoint(145, 45);
  QTest::newRow("text-mode viewport origin")
      << fileWith({{t(RecordType::SetViewportOrgEx), 100, 100}, blackBrush, nullPen, box})
      << QPoint(145, 145) << QPoint(45, 45);
}
// clang-format on

void TestEmfDecoder::mappingPlacesShapes() {
  QFETCH(std::vector<std::byte>, file);
  QFETCH(QPoint, inside);
  QFETCH(QPoint, outside);
  const QImage image = render(file);
  QVERIFY(!image.isNull());
  QCOMPARE(pixelOf(image, inside.x(), inside.y()), QColor(Qt::black));
  QCOMPARE(pixelOf(image, outside.x(), outside.y()), QColor(Qt::white));
}

void TestEmfDecoder::stretchedBitmapKeepsItsPixels() {
  const QImage image = render(fileWith({stretchDiBits(2, 2, 16)}));
  // Each source pixel covers a 10 x 10 square from (10, 10).
  QCOMPARE(pixelOf(image, 14, 14), QColor(Qt::blue));
  QCOMPARE(pixelOf(image, 24, 14), QColor(Qt::white));
  QCOMPARE(pixelOf(image, 14, 24), QColor(Qt::red));
  QCOMPARE(pixelOf(image, 24, 24), QColor(Qt::green));
  QCOMPARE(pixelOf(image, 34, 24), QColor(Qt::white));
}

void TestEmfDecoder::maskAndImageComposeOnATransparentLayer() {
  // The classic transparent sprite: SRCAND a mask (black where the sprite
  // is), then SRCPAINT the sprite (black around it). 2 x 1 images, 32-bit.
  // clang-format off
  const auto blit = [](std::uint32_t rop, std::uint32_t left, std::uint32_t right) {
    return RawRecord{t(RecordType::BitBlt), 0, 0, 0, 0, 10, 10, 2, 1, rop, 0, 0,
                     floatBits(1), 0, 0, floatBits(1), 0, 0, 0, gdi::DIB_RGB_COLORS, 100, 40, 140, 8,
                     40, 2, 1, 1 | (32u << 16), 0, 0, 0, 0, 0, 0, left, right};
  };  // clang-format on

  const auto file = fileWith({blit(gdi::SRCAND, 0x000000, 0xFFFFFF), blit(gdi::SRCPAINT, 0x0000FF, 0x000000)});
  const auto picture = decodeEmfPicture(file);
  QVERIFY(picture.ok());
  QImage layer(kPictureSize, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter painter(&layer);
    picture.value()->draw(painter, QPoint(0, 0));
  }
  QCOMPARE(QColor::fromRgba(layer.pixel(10, 10)), QColor(Qt::blue));  // the sprite's pixel
  QCOMPARE(qAlpha(layer.pixel(11, 10)), 0);                           // around it, nothing
}

// The header's bounds say where the records drew when they were recorded;
// a frame that shows less than a quarter of them is moved onto them, as for
// diagrams whose writer stores its frame at the origin and draws at negative
// y. A frame that crops the bounds, or holds them, stays where it is.
void TestEmfDecoder::pictureLiesWhereItsBoundsSay_data() {
  QTest::addColumn<std::vector<std::byte>>("file");
  QTest::addColumn<QPoint>("inside");
  QTest::addColumn<QPoint>("outside");
  const RawRecord blackBrush{t(RecordType::SelectObject), kStock | gdi::BLACK_BRUSH};
  const RawRecord nullPen{t(RecordType::SelectObject), kStock | gdi::NULL_PEN};
  const auto withBounds = [](std::vector<std::byte> file, std::int32_t left, std::int32_t top, std::int32_t right,
                             std::int32_t bottom) {
    constexpr std::size_t kBoundsOffset = 8;  // after the header record's type and size
    const std::int32_t values[] = {left, top, right, bottom};
    for (std::size_t i = 0; i < 4; ++i) file = patched(std::move(file), kBoundsOffset + 4 * i, word(values[i]));
    return file;
  };
  const auto boxAbove = fileWith({blackBrush, nullPen, {t(RecordType::Rectangle), 20, word(-150), 60, word(-100)}});
  QTest::newRow("bounds wholly above the frame")
      << withBounds(boxAbove, 0, -192, 239, -1) << QPoint(40, 67) << QPoint(40, 20);
  QTest::newRow("bounds a little above the frame")
      << withBounds(fileWith({blackBrush, nullPen, {t(RecordType::Rectangle), 20, 20, 60, 60}}), 0, -20, 239, 171)
      << QPoint(40, 40) << QPoint(40, 62);
  QTest::newRow("no bounds recorded")
      << withBounds(fileWith({blackBrush, nullPen, {t(RecordType::Rectangle), 20, 20, 60, 60}}), 0, 0, -1, -1)
      << QPoint(40, 40) << QPoint(40, 62);
}

void TestEmfDecoder::pictureLiesWhereItsBoundsSay() {
  QFETCH(std::vector<std::byte>, file);
  QFETCH(QPoint, inside);
  QFETCH(QPoint, outside);
  const QImage image = render(file);
  QVERIFY(!image.isNull());
  QCOMPARE(pixelOf(image, inside.x(), inside.y()), QColor(Qt::black));
  QCOMPARE(pixelOf(image, outside.x(), outside.y()), QColor(Qt::white));
}

QTEST_MAIN(TestEmfDecoder)
#include "tst_emf_decoder.moc"
