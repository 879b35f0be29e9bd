// The developer tool olio-items renders picture files from elsewhere,
// metafiles with or without the placeable header, and built-in items.

#include "media/emf/EmfWriter.h"
#include "media/gdi/GdiConstants.h"
#include "tests/media_wmf/WmfTestFiles.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
  int exitCode = -1;
  QString errors;
};

Run renderTool(const QString& source, const QString& png, const QStringList& options = {}) {
  QProcess tool;
  tool.start(QStringLiteral(OLIO_ITEMS_TOOL),
             QStringList{QStringLiteral("render")} + options + QStringList{source, png});
  if (!tool.waitForFinished(60000)) return {};
  return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
          QString::fromLocal8Bit(tool.readAllStandardError())};
}

QByteArray toQByteArray(const Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// 40 x 30 logical units, a black-edged white square from (2, 2) to (20, 20).
Bytes withSquare(Bytes headers) {
  return concat({std::move(headers), rawRecord(wmf::RecordType::SetWindowOrg, {0, 0}),
                 rawRecord(wmf::RecordType::SetWindowExt, {30, 40}),
                 rawRecord(wmf::RecordType::Rectangle, {20, 20, 2, 2}), kEofRecord});
}

// Pictures that declare 20,000 x 10,000 pixels: the left half black, the
// right half white with a black square at its centre.
QByteArray hugeEnhancedMetafile() {
  emf::EmfWriter writer;
  // 20,000 pixels at 96 dots per inch are 5,291.67 mm.
  writer.begin({0, 0, 529167, 264583}, QSize(960, 960), QSize(254, 254));
  writer.selectObject(0x80000000u | gdi::BLACK_BRUSH);
  writer.selectObject(0x80000000u | gdi::NULL_PEN);
  writer.rectangle({0, 0, 10000, 10000});
  writer.rectangle({14000, 4000, 16000, 6000});
  const std::vector<std::byte> file = writer.finish();
  return QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
}

QByteArray hugePlaceableMetafile() {
  // 96 units per inch: the 20,000-unit box is 300,000 twips.
  const auto box = [](std::int32_t b, std::int32_t r, std::int32_t t, std::int32_t l) {
    return rawRecord(wmf::RecordType::Rectangle, {b, r, t, l});
  };
  return toQByteArray(
      concat({placeableHeader({0, 0, 20000, 10000}, 96), metaHeader(), rawRecord(wmf::RecordType::SetWindowOrg, {0, 0}),
              rawRecord(wmf::RecordType::SetWindowExt, {100, 200}),
              rawRecord(wmf::RecordType::CreateBrushIndirect, {gdi::BS_SOLID, 0, 0, 0}),
              rawRecord(wmf::RecordType::SelectObject, {0}), box(100, 100, 0, 0), box(60, 160, 40, 140), kEofRecord}));
}

int opaquePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) != 0 ? 1 : 0;
  }
  return count;
}

}  // namespace

class ItemsToolTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;

 private slots:
  void rendersFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("pixels");  // empty: refused
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("ink");
    QTest::newRow("plain metafile") << toQByteArray(withSquare(metaHeader())) << QSize(40, 30) << QString() << true;
    QTest::newRow("plain metafile on disk (type 2)")
        << toQByteArray(withSquare(metaHeader(2))) << QSize(40, 30) << QString() << true;
    QTest::newRow("placeable metafile, 600 x 450 twips")
        << toQByteArray(withSquare(concat({placeableHeader({0, 0, 600, 450}, 1440), metaHeader()}))) << QSize(40, 30)
        << QString() << true;
    Bytes cut = withSquare(metaHeader());
    cut.resize(cut.size() - 10);  // the rectangle and the end record cut off
    QTest::newRow("plain metafile cut inside a record")
        << toQByteArray(cut) << QSize(40, 30) << "drawn up to a fault" << false;
    QTest::newRow("plain header of 12 words")
        << toQByteArray(withSquare(metaHeader(1, 12))) << QSize() << "unknown kind of file image" << false;
    QTest::newRow("text") << QByteArray("olio extravergine") << QSize() << "unknown kind of file image" << false;
  }

  void rendersFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QSize, pixels);
    QFETCH(QString, message);
    QFETCH(bool, ink);
    const QString source = folder_.filePath("picture.wmf");
    const QString png = folder_.filePath("picture.png");
    QFile::remove(png);
    QFile out(source);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(file);
    out.close();
    const Run run = renderTool(source, png);
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    if (pixels.isEmpty()) {
      QCOMPARE(run.exitCode, 1);
      QVERIFY(!QFile::exists(png));
      return;
    }
    QCOMPARE(run.exitCode, 0);
    const QImage image(png);
    QCOMPARE(image.size(), pixels);
    QCOMPARE(opaquePixels(image) > 0, ink);
  }

  // A picture that declares 20,000 pixels is scaled into 4,096 by default,
  // or into what --max-size asks for, the whole picture in either.
  void scalesALargePictureIntoTheMaximumSize_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("pixels");
    for (const auto& [kind, file] :
         {std::pair{"enhanced", hugeEnhancedMetafile()}, std::pair{"placeable", hugePlaceableMetafile()}}) {
      QTest::addRow("%s, default", kind) << file << QStringList() << QSize(4096, 2048);
      QTest::addRow("%s, --max-size 300", kind) << file << QStringList{"--max-size", "300"} << QSize(300, 150);
    }
  }

  void scalesALargePictureIntoTheMaximumSize() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, options);
    QFETCH(QSize, pixels);
    const QString source = folder_.filePath("huge.emf");
    const QString png = folder_.filePath("huge.png");
    QFile out(source);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(file);
    out.close();
    const Run run = renderTool(source, png, options);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const QImage image(png);
    QCOMPARE(image.size(), pixels);
    const auto at = [&](double x, double y) {
      return QColor(image.pixel(int(x * (image.width() - 1)), int(y * (image.height() - 1))));
    };
    QCOMPARE(at(0.25, 0.5), QColor(Qt::black));
    QCOMPARE(at(0.75, 0.5), QColor(Qt::black));
    QCOMPARE(qAlpha(image.pixel(int(0.75 * image.width()), int(0.2 * image.height()))), 0);
  }

  void refusesAMaximumSizeThatIsNoSize() {
    const Run run = renderTool(folder_.filePath("none.emf"), folder_.filePath("none.png"), {"--max-size", "0"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains("--max-size"), qPrintable(run.errors));
  }

  // A built-in item is found by name; it is a placeable metafile.
  void rendersABuiltInItem() {
    const QString png = folder_.filePath("item.png");
    const Run run = renderTool(QStringLiteral("frmValdessa.Image1.Picture"), png);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QVERIFY(opaquePixels(QImage(png)) > 0);
  }

  // Every real-world metafile of the corpus, plain ones included, renders.
  void rendersEveryCorpusMetafile() {
    const QDir corpus(QStringLiteral(OLIO_CORPUS_DIR "/wmf"));
    if (!corpus.exists()) QSKIP("no metafile corpus beside the repository (../shared/corpus/wmf)");
    int plain = 0;
    for (const QFileInfo& entry : corpus.entryInfoList({"*.wmf"}, QDir::Files)) {
      QFile file(entry.filePath());
      QVERIFY(file.open(QIODevice::ReadOnly));
      plain += file.read(4) != QByteArray("\xD7\xCD\xC6\x9A", 4) ? 1 : 0;
      const QString png = folder_.filePath(entry.completeBaseName() + ".png");
      const Run run = renderTool(entry.filePath(), png);
      QVERIFY2(run.exitCode == 0, qPrintable(entry.fileName() + ": " + run.errors));
      QVERIFY2(QImageReader(png).size().isValid(), qPrintable(entry.fileName()));
    }
    QVERIFY(plain > 0);
  }
};

QTEST_MAIN(ItemsToolTest)
#include "tst_items_tool.moc"
