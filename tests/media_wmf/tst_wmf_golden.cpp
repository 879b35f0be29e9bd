// Golden images of placeable and plain metafiles of the real-world corpus
// that draw hatched brushes and dashed pens, rendered small on white and
// held against the PNGs kept in data/golden/ within their tolerance (see
// tests/support/GoldenImage.h; the hatch and dash fixtures of our own are
// in tst_gdi_hatches_and_dashes). They skip with a message when the corpus
// is not beside the repository.

#include "media/wmf/WmfDecoder.h"
#include "tests/support/DrawnOnWhite.h"
#include "tests/support/GoldenImage.h"

#include <QFile>
#include <QtTest>

namespace {

struct GoldenRow {
  golden::Tolerance tolerance;
  int longSide = 200;
};

QImage renderCorpusFile(const QByteArray& bytes, int longSide) {
  auto picture = decodeWmfFile(std::as_bytes(std::span(bytes.constData(), std::size_t(bytes.size()))));
  if (!picture) return {};
  const QSizeF twips = picture.value()->naturalSizeTwips();
  const QSize size = twips.scaled(longSide, longSide, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
  return drawnOnWhite(*picture.value(), size);
}

}  // namespace

Q_DECLARE_METATYPE(GoldenRow)

class TestWmfGolden : public QObject {
  Q_OBJECT

 private slots:
  void rendersAsItsGoldenImage_data() {
    QTest::addColumn<GoldenRow>("row");
    const golden::Tolerance withText{48, 0.02};
    // Hatches (the six, and ones GDI does not know), dashed pens, a dotted line.
    QTest::newRow("libwmf-fulltest.wmf") << GoldenRow{withText, 300};
    QTest::newRow("uemf-test_libuemf_ref.wmf") << GoldenRow{withText, 400};
    QTest::newRow("hb-libreoffice_tdf104028_pg2_image.wmf") << GoldenRow{withText, 300};
  }

  void rendersAsItsGoldenImage() {
    QFETCH(GoldenRow, row);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QFile file(QStringLiteral(OLIO_CORPUS_DIR "/wmf/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
      QSKIP(qPrintable(QStringLiteral("the metafile corpus is not at %1").arg(QStringLiteral(OLIO_CORPUS_DIR))));
    }
    const QImage actual = renderCorpusFile(file.readAll(), row.longSide);
    QVERIFY(!actual.isNull());
    QString message;
    const QString expected = QStringLiteral(OLIO_TEST_DATA_DIR "/golden/") + name + QStringLiteral(".png");
    QVERIFY2(golden::matches(actual, expected, row.tolerance, message), qPrintable(message));
  }
};

QTEST_MAIN(TestWmfGolden)
#include "tst_wmf_golden.moc"
