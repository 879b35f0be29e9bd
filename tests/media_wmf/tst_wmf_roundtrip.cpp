// The writer and the player as twins: what the writer makes has a sound
// placeable header and sizes, and plays back exactly as the same drawing made
// straight with QPainter (bars and bitmaps pixel for pixel; text glyph by
// glyph within a pixel). Pictures are 100 x 100 pixels with the window in
// twips, as the program's own pictures are.

#include "WmfTestFiles.h"
#include "media/wmf/WmfRecordType.h"
#include "media/wmf/WmfWriter.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

using namespace wmf;

namespace {

using Write = std::function<void(WmfWriter&)>;
using Paint = std::function<void(QPainter&)>;

constexpr int kTwips = 15;

QRect twips(int x, int y, int width, int height) { return {x * kTwips, y * kTwips, width * kTwips, height * kTwips}; }

Bytes writePicture(const Write& write) {
  WmfWriter writer(QRect(0, 0, 1500, 1500));
  writer.escapeComment("olio test picture");
  writer.setWindowOrg(QPoint(0, 0));
  writer.setWindowExt(QSize(1500, 1500));
  write(writer);
  return writer.finish();
}

QImage played(const Bytes& file) {
  const auto picture = decodePlaceableWmf(bytesOf(file));
  if (!picture.ok()) qWarning() << picture.error().message.c_str();
  return picture.ok() ? renderPicture(*picture.value(), QSize(100, 100)) : QImage();
}

QImage painted(const Paint& paint) {
  QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  paint(painter);
  return image;
}

WmfWriter::ObjectHandle selectBrush(WmfWriter& writer, QColor colour) {
  const auto brush = writer.createBrush(LogBrush{BrushStyle::Solid, gdi::ColorRef::fromQColor(colour), 0});
  writer.selectObject(brush);
  return brush;
}

QImage noise(int width, int height, bool withAlpha) {
  QImage image(width, height, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  QRandomGenerator random(7);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const QRgb colour = random.generate() | 0xFF000000;
      image.setPixel(x, y, withAlpha && (x + y) % 3 == 0 ? 0 : colour);
    }
  }
  return image;
}

// Left edges of the runs of inked columns.
QList<int> glyphStarts(const QImage& image) {
  QList<int> starts;
  bool inInk = false;
  for (int x = 0; x < image.width(); ++x) {
    bool inked = false;
    for (int y = 0; y < image.height() && !inked; ++y) inked = qGray(image.pixel(x, y)) < 160;
    if (inked && !inInk) starts << x;
    inInk = inked;
  }
  return starts;
}

struct RecordWalk {
  std::uint32_t maxWords = 0;
  std::uint32_t totalWords = 0;
  bool endsWithEof = false;
};

// Walks the records after the two headers by their size fields.
RecordWalk walkRecords(const Bytes& file) {
  ByteReader in(bytesOf(file));
  in.skip(kPlaceableHeaderBytes + kMetaHeaderBytes);
  RecordWalk walk;
  while (in.remaining() >= 6) {
    const std::uint32_t words = in.u32le();
    const std::uint16_t function = in.u16le();
    walk.maxWords = std::max(walk.maxWords, words);
    walk.totalWords += words;
    walk.endsWithEof = function == 0 && in.remaining() == words * 2 - 6;
    in.skip(words * 2 - 6);
  }
  return walk;
}

}  // namespace

Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(Paint)

class WmfRoundTripTest : public QObject {
  Q_OBJECT

 private slots:
  void headerChecksumAndSizes() {
    const Bytes file = writePicture([](WmfWriter& writer) {
      const auto brush = selectBrush(writer, Qt::red);
      const auto pen = writer.createPen(PenObject{});
      writer.patBlt(twips(10, 10, 20, 20));
      writer.deleteObject(pen);
      writer.deleteObject(brush);
      writer.stretchDib(twips(0, 0, 50, 50), noise(5, 3, false));
    });
    ByteReader in(bytesOf(file));
    const MetaPlaceable placeable = MetaPlaceable::read(in);
    const MetaHeader header = MetaHeader::read(in);
    QVERIFY(in.ok());
    QCOMPARE(placeable.key, kPlaceableKey);
    QCOMPARE(placeable.inch, kTwipsPerInch);
    QCOMPARE(placeable.boundingBox, (Rect{0, 0, 1500, 1500}));
    QCOMPARE(placeable.checksum, placeable.computedChecksum());
    QVERIFY(!header.validate());
    const RecordWalk walk = walkRecords(file);
    QVERIFY(walk.endsWithEof);
    QCOMPARE(header.size, (file.size() - kPlaceableHeaderBytes) / 2);
    QCOMPARE(header.size, walk.totalWords + kMetaHeaderBytes / 2);
    QCOMPARE(header.maxRecord, walk.maxWords);
    QCOMPARE(header.numberOfObjects, std::uint16_t(2));
  }

  void playsAsQPainterDraws_data() {
    QTest::addColumn<Write>("write");
    QTest::addColumn<Paint>("paint");
    QTest::newRow("brush bars") << Write([](WmfWriter& w) {
      selectBrush(w, QColor(200, 30, 30));
      w.patBlt(twips(10, 20, 60, 10));
      selectBrush(w, QColor(30, 30, 200));
      w.patBlt(twips(20, 40, 30, 30));
      w.patBlt(twips(60, 80, 30, 10), RasterOperation::Blackness);
    }) << Paint([](QPainter& p) {
      p.fillRect(QRect(10, 20, 60, 10), QColor(200, 30, 30));
      p.fillRect(QRect(20, 40, 30, 30), QColor(30, 30, 200));
      p.fillRect(QRect(60, 80, 30, 10), Qt::black);
    });
    QTest::newRow("clip, then restored") << Write([](WmfWriter& w) {
      w.saveDc();
      w.intersectClipRect(Rect{300, 300, 1200, 1200});
      selectBrush(w, Qt::black);
      w.patBlt(twips(0, 0, 100, 100));
      w.restoreDc();
      selectBrush(w, Qt::green);
      w.patBlt(twips(0, 0, 10, 10));
    }) << Paint([](QPainter& p) {
      p.fillRect(QRect(20, 20, 60, 60), Qt::black);
      p.fillRect(QRect(0, 0, 10, 10), Qt::green);
    });
    const QImage photo = noise(16, 8, false);
    QTest::newRow("bitmap, one to one") << Write([photo](WmfWriter& w) { w.stretchDib(twips(10, 10, 16, 8), photo); })
                                        << Paint([photo](QPainter& p) { p.drawImage(QRect(10, 10, 16, 8), photo); });
    QTest::newRow("bitmap, stretched") << Write([photo](WmfWriter& w) { w.stretchDib(twips(0, 0, 100, 50), photo); })
                                       << Paint([photo](QPainter& p) { p.drawImage(QRectF(0, 0, 100, 50), photo); });
    const QImage art = noise(10, 10, true);
    QTest::newRow("clip art with a transparent background")
        << Write([art](WmfWriter& w) { w.maskedStretchDib(twips(10, 10, 40, 40), art); })
        << Paint([art](QPainter& p) { p.drawImage(QRectF(10, 10, 40, 40), art); });
  }

  void playsAsQPainterDraws() {
    QFETCH(Write, write);
    QFETCH(Paint, paint);
    const QImage ours = played(writePicture(write));
    const QImage theirs = painted(paint);
    QCOMPARE(ours, theirs);
  }

  // Text: each character where the spacing array puts it, on the baseline
  // the alignment gives, in the stand-in face at the file's height.
  void textPlacedAsWritten() {
    const QByteArray text("Oliva");
    const std::vector<std::int16_t> dx(static_cast<std::size_t>(text.size()), 16 * kTwips);
    FontObject font;
    font.height = -20 * kTwips;
    font.facename = "Arial";
    const QImage ours = played(writePicture([&](WmfWriter& w) {
      w.selectObject(w.createFont(font));
      w.setBkMode(false);
      w.setTextAlign(24);  // TA_BASELINE
      w.extTextOut(QPoint(4 * kTwips, 50 * kTwips), text, dx);
    }));
    const QImage theirs = painted([&](QPainter& p) {
      QFont face(QStringLiteral("Liberation Sans"));
      face.setPixelSize(20);
      p.setFont(face);
      p.setPen(Qt::black);
      for (qsizetype i = 0; i < text.size(); ++i) p.drawText(QPointF(4 + 16.0 * i, 50), QString(QChar(text[i])));
    });
    const QRect ourInk = inkRect(ours);
    const QRect theirInk = inkRect(theirs);
    QVERIFY2((ourInk.topLeft() - theirInk.topLeft()).manhattanLength() <= 2, "ink starts elsewhere");
    QVERIFY2((ourInk.bottomRight() - theirInk.bottomRight()).manhattanLength() <= 2, "ink ends elsewhere");
    const QList<int> ourStarts = glyphStarts(ours);
    const QList<int> theirStarts = glyphStarts(theirs);
    QCOMPARE(ourStarts.size(), theirStarts.size());
    for (qsizetype i = 0; i < ourStarts.size(); ++i) QVERIFY(std::abs(ourStarts[i] - theirStarts[i]) <= 1);
  }
};

QTEST_MAIN(WmfRoundTripTest)
#include "tst_wmf_roundtrip.moc"
