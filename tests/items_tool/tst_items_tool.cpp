// The developer tool olio-items renders picture files from elsewhere,
// metafiles with or without the placeable header, and built-in items.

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

Run renderTool(const QString& source, const QString& png) {
  QProcess tool;
  tool.start(QStringLiteral(OLIO_ITEMS_TOOL), {QStringLiteral("render"), source, png});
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
    QTest::newRow("plain header of 12 words") << toQByteArray(withSquare(metaHeader(1, 12))) << QSize()
                                              << "unknown kind of file image" << false;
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
