// Every enhanced metafile of the real-world corpus decodes, or fails with an
// error value when the corpus lists it as broken, and plays without crash or
// hang; its layout is compared with the reference rendering beside it.
//
// The metric (see InkComparison.h) is the tolerant F-score of inked cells on
// a grid 48 cells along the longer side, taken two ways:
//  - framed: the picture rendered into the area the reference shows: the
//    bounds rectangle for references made with emf2svg (the picture's area
//    where a file records no bounds), the picture's area (its frame, or
//    the frame moved onto the bounds where it misses them) for those made
//    with inkscape;
//  - aligned: both ink bounding boxes stretched onto each other, which
//    forgives a reference tool that places the whole drawing elsewhere.
// The table is printed with qInfo. Files of class a and b must reach 0.6 on
// the better of the two and on the framed one alone, since the aligned one
// also forgives a drawing placed wholly outside the picture; except where
// the reference itself is known to be wrong (listed below).

#include "InkComparison.h"
#include "media/emf/EmfDecoder.h"
#include "media/emf/EmfHeader.h"
#include "media/emf/EmfPicture.h"

#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <map>

namespace {

constexpr int kGridCells = 48;
constexpr double kRequiredAgreement = 0.6;

// References that do not show what GDI draws, checked record by record.
const std::map<QString, QString> kReferenceFaults{
    {QStringLiteral("pyemf3-test-stockobject.emf"),
     QStringLiteral("reference fills with black where no brush is selected; GDI's default brush is white")},
};

struct CorpusEntry {
  QString fileClass;  // a, b or c
  bool sound = true;  // no structural problems listed
  bool inkscapeReference = false;
};

struct TableRow {
  QString file;
  QString fileClass;
  QString outcome;
  double framed = -1, aligned = -1, iou = -1, colour = -1;
};

QString corpusDir() { return QStringLiteral(OLIO_CORPUS_DIR); }

// The corpus listing: one line per file, fields separated by " | ".
std::map<QString, CorpusEntry> readListing() {
  std::map<QString, CorpusEntry> entries;
  QFile readme(corpusDir() + QStringLiteral("/README.txt"));
  if (!readme.open(QIODevice::ReadOnly | QIODevice::Text)) return entries;
  while (!readme.atEnd()) {
    const QString line = QString::fromUtf8(readme.readLine()).trimmed();
    if (!line.startsWith(QStringLiteral("emf/"))) continue;
    const QStringList fields = line.split(QStringLiteral(" | "));
    if (fields.size() < 10) continue;
    CorpusEntry entry;
    entry.fileClass = fields[5];
    entry.sound = fields[8] == QStringLiteral("ok");
    entry.inkscapeReference = fields[9].startsWith(QStringLiteral("ref: inkscape"));
    entries[fields[0].mid(4)] = entry;
  }
  return entries;
}

QSize gridFor(QSize size) {
  if (size.width() >= size.height()) {
    return {kGridCells, std::max(1, kGridCells * size.height() / std::max(1, size.width()))};
  }
  return {std::max(1, kGridCells * size.width() / std::max(1, size.height())), kGridCells};
}

// Renders `picture` so that `area` (reference-device pixels) fills `size`.
QImage renderArea(const EmfPicture& picture, const QRectF& area, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  const QRectF frame = emf::pictureAreaInDevicePixels(picture.header());
  const double sx = size.width() / area.width(), sy = size.height() / area.height();
  QPainter painter(&image);
  picture.drawInto(painter, QRectF((frame.x() - area.x()) * sx, (frame.y() - area.y()) * sy, frame.width() * sx,
                                   frame.height() * sy));
  return image;
}

InkAgreement framedAgreement(const EmfPicture& picture, const QImage& reference, bool frameShown) {
  const QSize size = reference.size() / 2;
  const QImage scaledReference = reference.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QRectF bounds = emf::boundsInDevicePixels(picture.header());
  const QRectF area = frameShown || bounds.isEmpty() ? emf::pictureAreaInDevicePixels(picture.header()) : bounds;
  if (area.isEmpty()) return {};
  const QImage mine = renderArea(picture, area, size);
  const QSize grid = gridFor(size);
  return compareInk(inkGrid(mine, mine.rect(), grid.width(), grid.height()),
                    inkGrid(scaledReference, scaledReference.rect(), grid.width(), grid.height()));
}

InkAgreement alignedAgreement(const EmfPicture& picture, const QImage& reference) {
  // A canvas three times the frame and bounds together, to catch ink the
  // header's rectangles leave out.
  const QRectF frame = emf::pictureAreaInDevicePixels(picture.header());
  const QRectF bounds = emf::boundsInDevicePixels(picture.header());
  const QRectF both = bounds.isValid() ? frame.united(bounds) : frame;
  const QRectF canvas = both.adjusted(-both.width(), -both.height(), both.width(), both.height());
  const double scale = 1200.0 / std::max(canvas.width(), canvas.height());
  const QImage mine = renderArea(picture, canvas, QSize(int(canvas.width() * scale), int(canvas.height() * scale)));
  const QRect mineInk = inkBounds(mine), referenceInk = inkBounds(reference);
  if (mineInk.isEmpty() || referenceInk.isEmpty()) {
    return mineInk.isEmpty() && referenceInk.isEmpty() ? InkAgreement{1, 1, 0} : InkAgreement{};
  }
  const QSize grid = gridFor(referenceInk.size());
  return compareInk(inkGrid(mine, mineInk, grid.width(), grid.height()),
                    inkGrid(reference, referenceInk, grid.width(), grid.height()));
}

QString verdict(double agreement) {
  if (agreement >= 0.8) return QStringLiteral("agrees");
  if (agreement >= kRequiredAgreement) return QStringLiteral("close");
  return QStringLiteral("differs");
}

}  // namespace

class TestEmfCorpus : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void playsAndAgreesWithReference_data();
  void playsAndAgreesWithReference();
  void cleanupTestCase();

 private:
  std::map<QString, CorpusEntry> listing_;
  std::vector<TableRow> table_;
};

void TestEmfCorpus::initTestCase() {
  if (!QDir(corpusDir() + QStringLiteral("/emf")).exists()) {
    QSKIP(qPrintable(QStringLiteral("the metafile corpus is not at %1").arg(corpusDir())));
  }
  listing_ = readListing();
}

void TestEmfCorpus::playsAndAgreesWithReference_data() {
  QTest::addColumn<QString>("file");
  const QDir dir(corpusDir() + QStringLiteral("/emf"));
  for (const QString& name : dir.entryList({QStringLiteral("*.emf")}, QDir::Files, QDir::Name)) {
    QTest::newRow(qPrintable(name)) << name;
  }
}

void TestEmfCorpus::playsAndAgreesWithReference() {
  QFETCH(QString, file);
  QFile input(corpusDir() + QStringLiteral("/emf/") + file);
  QVERIFY(input.open(QIODevice::ReadOnly));
  const QByteArray bytes = input.readAll();
  const CorpusEntry entry = listing_.count(file) ? listing_.at(file) : CorpusEntry{};
  TableRow row{file, entry.fileClass, {}};

  const auto picture = decodeEmfPicture(
      std::span(reinterpret_cast<const std::byte*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
  if (!picture) {
    row.outcome = QStringLiteral("error: ") + QString::fromStdString(picture.error().message);
    table_.push_back(row);
    QVERIFY2(!entry.sound, qPrintable(row.outcome));  // only files listed as broken may fail
    return;
  }
  const QImage played =
      renderArea(*picture.value(), emf::pictureAreaInDevicePixels(picture.value()->header()), {256, 256});
  QVERIFY(!played.isNull());

  const QImage reference(corpusDir() + QStringLiteral("/ref/") + file + QStringLiteral(".png"));
  if (reference.isNull()) {
    row.outcome = QStringLiteral("played, no reference");
    table_.push_back(row);
    return;
  }
  const QImage flatReference = onWhite(reference);
  const InkAgreement framed = framedAgreement(*picture.value(), flatReference, entry.inkscapeReference);
  const InkAgreement aligned = alignedAgreement(*picture.value(), flatReference);
  const InkAgreement& best = framed.tolerantF >= aligned.tolerantF ? framed : aligned;
  row.framed = framed.tolerantF;
  row.aligned = aligned.tolerantF;
  row.iou = best.iou;
  row.colour = best.colourDifference;
  row.outcome = verdict(best.tolerantF);
  const auto fault = kReferenceFaults.find(file);
  if (fault != kReferenceFaults.end()) row.outcome += QStringLiteral(" (") + fault->second + QStringLiteral(")");
  table_.push_back(row);
  const bool checked = entry.fileClass == QStringLiteral("a") || entry.fileClass == QStringLiteral("b");
  if (checked && fault == kReferenceFaults.end()) {
    QVERIFY2(best.tolerantF >= kRequiredAgreement,
             qPrintable(QStringLiteral("%1: layout agreement %2").arg(file).arg(best.tolerantF, 0, 'f', 2)));
    QVERIFY2(framed.tolerantF >= kRequiredAgreement,
             qPrintable(QStringLiteral("%1: framed agreement %2").arg(file).arg(framed.tolerantF, 0, 'f', 2)));
  }
}

void TestEmfCorpus::cleanupTestCase() {
  if (table_.empty()) return;
  qInfo("%-46s %-5s %-7s %-7s %-5s %-6s %s", "file", "class", "framed", "aligned", "IoU", "colour", "verdict");
  const auto number = [](double v) { return v < 0 ? QStringLiteral("-") : QString::number(v, 'f', 2); };
  for (const TableRow& row : table_) {
    qInfo("%-46s %-5s %-7s %-7s %-5s %-6s %s", qPrintable(row.file), qPrintable(row.fileClass),
          qPrintable(number(row.framed)), qPrintable(number(row.aligned)), qPrintable(number(row.iou)),
          qPrintable(number(row.colour)), qPrintable(row.outcome));
  }
}

QTEST_MAIN(TestEmfCorpus)
#include "tst_emf_corpus.moc"
