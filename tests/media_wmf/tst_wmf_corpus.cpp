// Metafiles written by other programs: every one decodes and plays without a
// crash or a hang (the broken ones give an error or a partial picture), and
// where an independent renderer made a reference picture, ours puts its ink
// in the same places (compareInk: inked cells of a 32-cell grid, as
// intersection over union, and the mean colour of cells inked in both). The
// references come from other tools with other fonts, so only files whose
// rendering is known to be faithful have their agreement asserted; the whole
// table is printed for the record.

#include "InkGrid.h"
#include "media/wmf/WmfDecoder.h"
#include "tests/support/DrawnOnWhite.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <map>

namespace {

const QString kCorpus = QStringLiteral(OLIO_CORPUS_DIR);

// Class and reference tool of each file, from the corpus's README.
struct CorpusEntry {
  QString kind;  // a, b, c
  QString reference;
};

std::map<QString, CorpusEntry> readCorpusIndex() {
  std::map<QString, CorpusEntry> index;
  QFile readme(kCorpus + "/README.txt");
  if (!readme.open(QIODevice::ReadOnly)) return index;
  for (const QByteArray& rawLine : readme.readAll().split('\n')) {
    const QStringList fields = QString::fromUtf8(rawLine).split(QStringLiteral(" | "));
    if (fields.size() < 10 || !fields[0].startsWith(QStringLiteral("wmf/"))) continue;
    index[fields[0].mid(4)] = CorpusEntry{fields[5].trimmed(), fields[9].trimmed()};
  }
  return index;
}

// Files whose rendering was checked by eye against the reference and whose
// agreement is therefore asserted: class b files where both pictures show the
// same thing. The others are reported only; the notes say why they differ.
const QStringList kAsserted = {
    QStringLiteral("hb-libreoffice_OSS-Artwork-stackframe.wmf"),
    QStringLiteral("hb-libreoffice_problemcausing_200000620005A6F10001B215A12FD2C0.wmf"),
    QStringLiteral("hb-libreoffice_tdf104028_pg2_image.wmf"),
    QStringLiteral("hb-libreoffice_visio_import_source.wmf"),
    QStringLiteral("libwmf-ant.wmf"),
    QStringLiteral("libwmf-arrow01.wmf"),
    QStringLiteral("libwmf-cell.wmf"),
    QStringLiteral("libwmf-fjftest.wmf"),
    QStringLiteral("libwmf-formula1.wmf"),
    QStringLiteral("libwmf-formula3.wmf"),
    QStringLiteral("libwmf-p0000016.wmf"),
    QStringLiteral("libwmf-text.wmf"),
    QStringLiteral("poi-empty-polygon-close.wmf"),
    QStringLiteral("poi-santa.wmf"),
    QStringLiteral("wev-image208.wmf"),
    QStringLiteral("wev-image210.wmf"),
    QStringLiteral("wmf2svg-symbol-font-tables.wmf"),
};

// Why a rendering differs from its reference, where it does.
const std::map<QString, QString> kNotes = {
    {"dtf-grid.wmf", "reference framed by the drawn extent (-5..98), not the bounding box"},
    {"hb-libreoffice_47243_wmf1.wmf", "reference draws shadow edges of null-pen polygons"},
    {"hb-libreoffice_ETO_PDY.wmf", "reference ignores ETO_PDY and the current position: one glyph of three"},
    {"hb-libreoffice_astable.wmf", "Tahoma stand-in is sans, reference serif; reference framed by the drawing"},
    {"hb-libreoffice_image81.wmf", "reference ignores spacing arrays, drops Cyrillic and Symbol text"},
    {"hb-libreoffice_tdf39894.wmf", "reference ignores the current position: one glyph of two"},
    {"hb-libreoffice_tdf104028_pg2_image.wmf", "reference dots its PS_DOT line 2 on 2 off; GDI draws 3 on 3 off"},
    {"libwmf-ant.wmf", "reference framed by the drawn extent"},
    {"libwmf-fjftest.wmf", "reference framed by the drawn extent, no rounded corners, ellipse unfilled"},
    {"libwmf-fulltest.wmf", "reference framed by the drawn extent, hatch directions swapped there"},
    {"libwmf-p0000001.wmf", "reference ignores spacing arrays and the Symbol brackets"},
    {"pil-drawing.wmf", "polygon lies partly outside the bounding box; the reference reframes to it"},
    {"poi-64716_image1.wmf", "reference ignores spacing arrays (equation squeezed)"},
    {"poi-64716_image3.wmf", "reference draws GB2312 text as Latin-1; ours draws the Chinese text"},
    {"uemf-test_libuemf_ref.wmf", "ends at a malformed pattern brush (Bitmap16 rows past the record)"},
    {"wev-image1.wmf", "reference ignores spacing arrays and the current position"},
    {"wev-image134.wmf", "reference ignores spacing arrays and the current position"},
    {"wev-image7.wmf", "reference ignores the current position"},
    {"wmf2svg-symbol-font-tables.wmf", "dingbat faces have no stand-in: their tables stay empty"},
};

constexpr double kMinimumIoU = 0.5;
constexpr double kMaximumColourDistance = 0.3;

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::span<const std::byte> bytesOf(const QByteArray& data) {
  return {reinterpret_cast<const std::byte*>(data.constData()), static_cast<std::size_t>(data.size())};
}

// Plain metafiles carry no frame of their own and the reference tools frame
// them by what they draw, so both pictures are cut to their ink and brought
// to one size before they are compared.
std::pair<QImage, QImage> framedByInk(const QImage& ours, const QImage& theirs) {
  const QRect ourInk = inkBounds(ours);
  const QRect theirInk = inkBounds(theirs);
  if (ourInk.isEmpty() || theirInk.isEmpty()) return {ours.scaled(theirs.size()), theirs};
  const QImage theirCrop = theirs.copy(theirInk);
  return {ours.copy(ourInk).scaled(theirCrop.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), theirCrop};
}

QSize naturalAspect(const WmfPicture& picture, int longSide) {
  const QSizeF twips = picture.naturalSizeTwips();
  return twips.scaled(longSide, longSide, Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
}

QStringList corpusFiles() {
  return QDir(kCorpus + "/wmf").entryList({QStringLiteral("*.wmf")}, QDir::Files, QDir::Name);
}

}  // namespace

class WmfCorpusTest : public QObject {
  Q_OBJECT

 private:
  std::map<QString, CorpusEntry> index_;
  QStringList table_;

 private slots:
  void initTestCase() {
    if (!QDir(kCorpus + "/wmf").exists()) QSKIP("metafile corpus not found beside the repository");
    index_ = readCorpusIndex();
  }

  void everyFileDecodesAndPlays_data() {
    QTest::addColumn<QString>("file");
    for (const QString& file : corpusFiles()) QTest::newRow(qPrintable(file)) << file;
  }

  // Lenient decoding gives a picture for every file (all headers are sound),
  // strict decoding of placeable files gives a picture or an error, and
  // playing at a small size neither crashes nor hangs.
  void everyFileDecodesAndPlays() {
    QFETCH(QString, file);
    const QByteArray data = readFile(kCorpus + "/wmf/" + file);
    (void)decodePlaceableWmf(bytesOf(data));
    const auto picture = decodeWmfFile(bytesOf(data));
    QVERIFY2(picture.ok(), picture.ok() ? "" : picture.error().message.c_str());
    const QImage image = drawnOnWhite(*picture.value(), QSize(96, 96));
    QVERIFY(!image.isNull());
  }

  void layoutAgreesWithReference_data() {
    QTest::addColumn<QString>("file");
    for (const QString& file : corpusFiles()) {
      if (QFile::exists(kCorpus + "/ref/" + file + ".png")) QTest::newRow(qPrintable(file)) << file;
    }
  }

  void layoutAgreesWithReference() {
    QFETCH(QString, file);
    const QImage reference(kCorpus + "/ref/" + file + ".png");
    QVERIFY(!reference.isNull());
    const auto picture = decodeWmfFile(bytesOf(readFile(kCorpus + "/wmf/" + file)));
    QVERIFY(picture.ok());
    const WmfPicture& wmf = *picture.value();
    const QImage ours = drawnOnWhite(wmf, wmf.isPlaceable() ? reference.size() : naturalAspect(wmf, 1024));
    if (const QString out = qEnvironmentVariable("OLIO_WMF_RENDER_DIR"); !out.isEmpty()) {
      ours.save(out + "/" + file + ".png");
    }
    const auto [compared, theirs] = wmf.isPlaceable() ? std::pair{ours, reference} : framedByInk(ours, reference);
    const InkAgreement agreement = compareInk(compared, theirs);
    const bool asserted = kAsserted.contains(file);
    const bool agrees = agreement.inkedCellsIoU >= kMinimumIoU && agreement.colourDistance <= kMaximumColourDistance;
    const CorpusEntry entry = index_.count(file) ? index_.at(file) : CorpusEntry{};
    const QString note = kNotes.count(file) ? kNotes.at(file) : QString();
    table_ << QStringLiteral("%1 | %2 | %3 | IoU %4 | colour %5 | cells %6/%7 | %8%9 | %10")
                  .arg(file, -58)
                  .arg(entry.kind)
                  .arg(picture.value()->isPlaceable() ? "placeable" : "plain    ")
                  .arg(agreement.inkedCellsIoU, 0, 'f', 2)
                  .arg(agreement.colourDistance, 0, 'f', 2)
                  .arg(agreement.ourCells)
                  .arg(agreement.theirCells)
                  .arg(agrees ? QStringLiteral("agrees") : QStringLiteral("differs"))
                  .arg(asserted ? QStringLiteral(" (asserted)") : QString(), note);
    if (!asserted) return;
    if (!agrees) ours.save(QDir::temp().filePath(file + ".ours.png"));
    QVERIFY2(agrees,
             qPrintable(QStringLiteral("rendering saved as %1").arg(QDir::temp().filePath(file + ".ours.png"))));
  }

  void cleanupTestCase() {
    for (const QString& row : table_) qInfo().noquote() << row;
  }
};

QTEST_MAIN(WmfCorpusTest)
#include "tst_wmf_corpus.moc"
