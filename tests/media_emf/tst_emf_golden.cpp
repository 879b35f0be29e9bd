// Golden images of enhanced metafiles: small files of our own, written
// record by record, and files of the real-world corpus, each rendered on
// white and held against the PNG kept in data/golden/ within its own
// tolerance (see tests/support/GoldenImage.h). Corpus rows skip with a
// message when the corpus is not beside the repository.

#include "EmfTestFiles.h"
#include "media/emf/EmfRecordType.h"
#include "media/gdi/GdiConstants.h"
#include "tests/support/DrawnOnWhite.h"
#include "tests/support/GoldenImage.h"

#include <QFile>
#include <QtTest>

#include <functional>

using namespace emftest;
using emf::RecordType;

namespace {

constexpr std::uint32_t t(RecordType type) { return static_cast<std::uint32_t>(type); }
constexpr std::uint32_t kStock = 0x80000000u;

// One POINTS as EMF's 16-bit records pack it: x in the low half.
std::uint32_t points(std::int16_t x, std::int16_t y) {
  return static_cast<std::uint16_t>(x) | (std::uint32_t{static_cast<std::uint16_t>(y)} << 16);
}

// EMR_POLYBEZIERTO16 through three points: two control points and an end.
RawRecord bezierTo(QPoint c1, QPoint c2, QPoint end) {
  const auto p = [](QPoint q) { return points(static_cast<std::int16_t>(q.x()), static_cast<std::int16_t>(q.y())); };
  return {t(RecordType::PolyBezierTo16), 0, 0, 0, 0, 3, p(c1), p(c2), p(end)};
}

RawRecord moveTo(int x, int y) { return {t(RecordType::MoveToEx), word(x), word(y)}; }

// Letters of a handwritten word, as a PDF printer writes them: one path of
// many Bezier figures, each begun by MOVETOEX and closed by CLOSEFIGURE,
// filled in winding mode. The "o" has a counter wound the other way; the
// last stroke is two open figures, the second begun by MOVETOEX while the
// first is still open.
std::vector<std::byte> bezierLetters() {
  const RawRecord close{t(RecordType::CloseFigure)};
  return fileWith({{t(RecordType::SelectObject), kStock | gdi::BLACK_BRUSH},
                   {t(RecordType::SelectObject), kStock | gdi::NULL_PEN},
                   {t(RecordType::SetPolyFillMode), gdi::WINDING},
                   {t(RecordType::BeginPath)},
                   moveTo(40, 96),
                   bezierTo({40, 50}, {100, 50}, {100, 96}),
                   bezierTo({100, 142}, {40, 142}, {40, 96}),
                   close,
                   moveTo(55, 96),
                   bezierTo({55, 125}, {85, 125}, {85, 96}),
                   bezierTo({85, 67}, {55, 67}, {55, 96}),
                   close,
                   moveTo(130, 40),
                   bezierTo({150, 60}, {150, 130}, {135, 150}),
                   bezierTo({160, 150}, {175, 120}, {160, 40}),
                   close,
                   moveTo(190, 60),
                   bezierTo({220, 40}, {230, 100}, {200, 120}),
                   moveTo(195, 140),
                   bezierTo({215, 130}, {225, 150}, {200, 170}),
                   {t(RecordType::EndPath)},
                   {t(RecordType::FillPath), 0, 0, 240, 192}});
}

// EMR_CREATEMONOBRUSH at `handle`: an 8 x 8 one-bit DIB of a cross, with
// the colour table writers store (black, white), or, with usage
// DIB_PAL_INDICES, as some writers mark a bitmap of bits alone, none.
RawRecord monoBrush(std::uint32_t handle, std::uint32_t usage) {
  const std::uint32_t tableBytes = usage == gdi::DIB_PAL_INDICES ? 0 : 8;
  const std::uint32_t infoOffset = 32, infoBytes = 40 + tableBytes, bitsBytes = 32;
  RawRecord record{t(RecordType::CreateMonoBrush), handle, usage, infoOffset, infoBytes, infoOffset + infoBytes,
                   bitsBytes,
                   // BITMAPINFOHEADER: size, width, height, planes and bits, compression, image size, 4 unused
                   40, 8, 8, 1 | (1u << 16), 0, 0, 0, 0, 0, 0};
  if (tableBytes > 0) record.insert(record.end(), {0x00000000u, 0x00FFFFFFu});
  for (const std::uint32_t row : {0x81u, 0x42u, 0x24u, 0x18u, 0x18u, 0x24u, 0x42u, 0x81u}) record.push_back(row);
  return record;
}

// A monochrome brush fills with the text colour where its bits are 0 and
// the background colour where they are 1, the colours of the moment it
// fills: red on blue, then, with the second brush and in transparent mode,
// green on yellow.
std::vector<std::byte> monochromeBrush() {
  return fileWith({monoBrush(1, gdi::DIB_RGB_COLORS),
                   monoBrush(2, gdi::DIB_PAL_INDICES),
                   {t(RecordType::SelectObject), 1},
                   {t(RecordType::SelectObject), kStock | gdi::NULL_PEN},
                   {t(RecordType::SetTextColor), 0x000000FF},
                   {t(RecordType::SetBkColor), 0x00FF0000},
                   {t(RecordType::Rectangle), 16, 16, 112, 112},
                   {t(RecordType::SelectObject), 2},
                   {t(RecordType::SetTextColor), 0x0000C000},
                   {t(RecordType::SetBkColor), 0x0000FFFF},
                   {t(RecordType::SetBkMode), gdi::TRANSPARENT},
                   {t(RecordType::Rectangle), 128, 16, 224, 112}});
}

struct GoldenRow {
  std::function<std::vector<std::byte>()> fixture;  // empty for a corpus file
  QString corpusFile;
  golden::Tolerance tolerance;
  int longSide = 200;  // corpus files: pixels along the longer side
};

QString goldenPath(const QString& name) {
  return QStringLiteral(OLIO_TEST_DATA_DIR "/golden/") + name + QStringLiteral(".png");
}

// Corpus pictures are drawn small, 200 pixels along their longer side
// unless their details need more: enough to show where everything lies,
// small enough to keep.
QImage renderCorpusFile(const QByteArray& bytes, int longSide) {
  auto picture = decodeEmfPicture(std::as_bytes(std::span(bytes.constData(), std::size_t(bytes.size()))));
  if (!picture) return {};
  const QSize natural = picture.value()->sizeInPixels();
  const QSize size = natural.scaled(longSide, longSide, Qt::KeepAspectRatio).expandedTo({1, 1});
  return drawnOnWhite(*picture.value(), size);
}

}  // namespace

Q_DECLARE_METATYPE(GoldenRow)

class TestEmfGolden : public QObject {
  Q_OBJECT

 private slots:
  void rendersAsItsGoldenImage_data();
  void rendersAsItsGoldenImage();
};

void TestEmfGolden::rendersAsItsGoldenImage_data() {
  QTest::addColumn<GoldenRow>("row");
  // Text differs with the font stand-ins' hinting: corpus rows allow more.
  const golden::Tolerance shapes{8, 0.002};
  const golden::Tolerance withText{48, 0.02};
  QTest::newRow("bezier-letters") << GoldenRow{bezierLetters, {}, shapes};
  QTest::newRow("monochrome-brush") << GoldenRow{monochromeBrush, {}, shapes};
  for (const char* number : {"001", "002", "009", "011", "030"}) {
    const QString file = QStringLiteral("emf2svg-EA-test-file-%1.emf").arg(QLatin1String(number));
    QTest::newRow(qPrintable(file)) << GoldenRow{{}, file, withText};
  }
  // Hatches, unknown hatches, pattern and monochrome brushes; GDI's dashes;
  // a Bezier path with CLOSEFIGURE.
  QTest::newRow("uemf-test_libuemf_ref.emf")
      << GoldenRow{{}, QStringLiteral("uemf-test_libuemf_ref.emf"), withText, 400};
  QTest::newRow("hb-LibreOffice_line_styles.emf")
      << GoldenRow{{}, QStringLiteral("hb-LibreOffice_line_styles.emf"), withText, 241};
  QTest::newRow("pil-drawing.emf") << GoldenRow{{}, QStringLiteral("pil-drawing.emf"), shapes};
}

void TestEmfGolden::rendersAsItsGoldenImage() {
  QFETCH(GoldenRow, row);
  const QString name = QString::fromLatin1(QTest::currentDataTag());
  QImage actual;
  if (row.fixture) {
    actual = render(row.fixture());
  } else {
    QFile file(QStringLiteral(OLIO_CORPUS_DIR "/emf/") + row.corpusFile);
    if (!file.open(QIODevice::ReadOnly)) {
      QSKIP(qPrintable(QStringLiteral("the metafile corpus is not at %1").arg(QStringLiteral(OLIO_CORPUS_DIR))));
    }
    actual = renderCorpusFile(file.readAll(), row.longSide);
  }
  QVERIFY(!actual.isNull());
  QString message;
  QVERIFY2(golden::matches(actual, goldenPath(name), row.tolerance, message), qPrintable(message));
}

QTEST_MAIN(TestEmfGolden)
#include "tst_emf_golden.moc"
