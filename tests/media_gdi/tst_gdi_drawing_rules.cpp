// The rules both metafile players draw by: raster operations reduced to
// binary operations and the plan for surfaces with and without them, text
// alignment and the current position, and the font mapping (faces, height
// sign rule, average width, stretch).

#include "media/gdi/FontMapping.h"
#include "media/gdi/GdiConstants.h"
#include "media/gdi/RasterOp.h"
#include "media/gdi/TextAlign.h"

#include <QTest>

#include <cmath>
#include <limits>

using Paint = gdi::RasterPlan::Paint;

class GdiDrawingRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void ternaryOperationsReduceToBinaryOnes_data() {
    QTest::addColumn<int>("binary");
    QTest::addColumn<int>("expected");
    QTest::newRow("SRCCOPY copies") << int(gdi::binaryOpForBitmap(gdi::SRCCOPY)) << 0xC;
    QTest::newRow("SRCAND ands") << int(gdi::binaryOpForBitmap(gdi::SRCAND)) << 0x8;
    QTest::newRow("SRCPAINT ors") << int(gdi::binaryOpForBitmap(gdi::SRCPAINT)) << 0xE;
    QTest::newRow("SRCINVERT xors") << int(gdi::binaryOpForBitmap(gdi::SRCINVERT)) << 0x6;
    QTest::newRow("NOTSRCCOPY inverts") << int(gdi::binaryOpForBitmap(gdi::NOTSRCCOPY)) << 0x3;
    QTest::newRow("SRCERASE: S and not D") << int(gdi::binaryOpForBitmap(gdi::SRCERASE)) << 0x4;
    QTest::newRow("MERGEPAINT: not S or D") << int(gdi::binaryOpForBitmap(gdi::MERGEPAINT)) << 0xB;
    QTest::newRow("PATCOPY copies the brush") << int(gdi::binaryOpForPattern(gdi::PATCOPY)) << 0xC;
    QTest::newRow("PATINVERT xors the brush") << int(gdi::binaryOpForPattern(gdi::PATINVERT)) << 0x6;
    QTest::newRow("DSTINVERT inverts") << int(gdi::binaryOpForPattern(gdi::DSTINVERT)) << 0x5;
    QTest::newRow("BLACKNESS") << int(gdi::binaryOpForPattern(gdi::BLACKNESS)) << 0x0;
    QTest::newRow("WHITENESS") << int(gdi::binaryOpForPattern(gdi::WHITENESS)) << 0xF;
    QTest::newRow("R2_COPYPEN") << int(gdi::binaryOpForDrawMode(gdi::R2_COPYPEN)) << 0xC;
    QTest::newRow("R2_XORPEN") << int(gdi::binaryOpForDrawMode(gdi::R2_XORPEN)) << 0x6;
    QTest::newRow("R2_NOT") << int(gdi::binaryOpForDrawMode(gdi::R2_NOT)) << 0x5;
    QTest::newRow("unknown draw mode copies") << int(gdi::binaryOpForDrawMode(17)) << 0xC;
  }

  void ternaryOperationsReduceToBinaryOnes() {
    QFETCH(int, binary);
    QFETCH(int, expected);
    QCOMPARE(binary, expected);
  }

  void operandsAnOperationReads_data() {
    QTest::addColumn<std::uint32_t>("rop");
    QTest::addColumn<bool>("source");
    QTest::addColumn<bool>("pattern");
    QTest::newRow("SRCCOPY") << gdi::SRCCOPY << true << false;
    QTest::newRow("PATCOPY") << gdi::PATCOPY << false << true;
    QTest::newRow("MERGECOPY") << gdi::MERGECOPY << true << true;
    QTest::newRow("DSTINVERT") << gdi::DSTINVERT << false << false;
    QTest::newRow("BLACKNESS") << gdi::BLACKNESS << false << false;
  }

  void operandsAnOperationReads() {
    QFETCH(std::uint32_t, rop);
    QFETCH(bool, source);
    QFETCH(bool, pattern);
    QCOMPARE(gdi::ropUsesSource(rop), source);
    QCOMPARE(gdi::ropUsesPattern(rop), pattern);
  }

  void plansWithAndWithoutRasterOperations_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("rasterOps");
    QTest::addColumn<int>("paint");
    QTest::newRow("0 is black") << 0x0 << true << int(Paint::Black);
    QTest::newRow("1 is white") << 0xF << false << int(Paint::White);
    QTest::newRow("D draws nothing") << 0xA << true << int(Paint::Nothing);
    QTest::newRow("S draws the source") << 0xC << false << int(Paint::Source);
    QTest::newRow("not S inverts it") << 0x3 << false << int(Paint::InvertedSource);
    QTest::newRow("xor on a raster surface") << 0x6 << true << int(Paint::Composite);
    QTest::newRow("xor elsewhere keys black out") << 0x6 << false << int(Paint::SourceKeyBlack);
    QTest::newRow("or elsewhere keys black out") << 0xE << false << int(Paint::SourceKeyBlack);
    QTest::newRow("and elsewhere keys white out") << 0x8 << false << int(Paint::SourceKeyWhite);
    QTest::newRow("not D elsewhere draws nothing") << 0x5 << false << int(Paint::Nothing);
  }

  void plansWithAndWithoutRasterOperations() {
    QFETCH(int, op);
    QFETCH(bool, rasterOps);
    QFETCH(int, paint);
    QCOMPARE(int(gdi::planFor(static_cast<gdi::BinaryOp>(op), rasterOps).paint), paint);
  }

  // A run 100 wide in a font of ascent 8 and descent 2.
  void alignmentPlacesTheRun_data() {
    QTest::addColumn<std::uint32_t>("align");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<double>("shift");
    QTest::newRow("left, top") << std::uint32_t{0} << QPointF(0, 8) << 100.0;
    QTest::newRow("right, top") << gdi::TA_RIGHT << QPointF(-100, 8) << -100.0;
    QTest::newRow("centre, top") << gdi::TA_CENTER << QPointF(-50, 8) << 0.0;
    QTest::newRow("left, baseline") << gdi::TA_BASELINE << QPointF(0, 0) << 100.0;
    QTest::newRow("left, bottom") << gdi::TA_BOTTOM << QPointF(0, -2) << 100.0;
    QTest::newRow("right, baseline, current position")
        << (gdi::TA_RIGHT | gdi::TA_BASELINE | gdi::TA_UPDATECP) << QPointF(-100, 0) << -100.0;
  }

  void alignmentPlacesTheRun() {
    QFETCH(std::uint32_t, align);
    QFETCH(QPointF, offset);
    QFETCH(double, shift);
    QCOMPARE(gdi::textAlignOffset(align, QPointF(100, 0), 8, 2), offset);
    QCOMPARE(gdi::currentPositionShift(align, 100), shift);
  }

  void facesMapToInstalledFamilies_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pitchAndFamily");
    QTest::addColumn<QString>("family");
    QTest::newRow("a known face keeps its substitute") << "Times New Roman" << 0x01 << "Liberation Serif";
    QTest::newRow("a known face, whatever its kind") << "Technical" << 0x00 << "Comic Neue";
    QTest::newRow("unknown, fixed pitch") << "Letter Gothic" << 0x01 << "Liberation Mono";
    QTest::newRow("unknown, roman family") << "Baskerville" << 0x12 << "Liberation Serif";
    QTest::newRow("unknown, script family") << "Brush" << 0x40 << "Z003";
    QTest::newRow("unknown, by a word in the name") << "Courier New" << 0x00 << "Liberation Mono";
    QTest::newRow("unknown, by a word's start") << "CourierPS" << 0x00 << "Liberation Mono";
    QTest::newRow("Java's monospaced") << "Monospaced" << 0x00 << "Liberation Mono";
    QTest::newRow("a foundry is not a pitch") << "Monotype Corsiva" << 0x00 << "Liberation Sans";
    QTest::newRow("unknown sans") << "Open Sans Serif" << 0x00 << "Liberation Sans";
    QTest::newRow("unknown, nothing to go by") << "Verdana" << 0x00 << "Liberation Sans";
  }

  void facesMapToInstalledFamilies() {
    QFETCH(QString, face);
    QFETCH(int, pitchAndFamily);
    QFETCH(QString, family);
    QCOMPARE(gdi::installedFamily(face, static_cast<std::uint8_t>(pitchAndFamily)), family);
  }

  void weightsAsGdiReadsThem_data() {
    QTest::addColumn<int>("lfWeight");
    QTest::addColumn<int>("weight");
    QTest::newRow("don't care is normal") << 0 << 400;
    QTest::newRow("negative is normal") << -5 << 400;
    QTest::newRow("bold") << 700 << 700;
    QTest::newRow("past heavy") << 5000 << 1000;
  }

  void weightsAsGdiReadsThem() {
    QFETCH(int, lfWeight);
    QFETCH(int, weight);
    QCOMPARE(int(gdi::fontWeight(lfWeight)), weight);
  }

  // Negative heights are the character height, positive ones the cell.
  void heightSignRule() {
    const QFont face(QStringLiteral("Liberation Serif"));
    QCOMPARE(gdi::emPixelsForHeight(-20, 2.0, face), 40.0);
    const double fromCell = gdi::emPixelsForHeight(20, 2.0, face);
    QVERIFY2(fromCell < 40.0 && fromCell > 30.0, qPrintable(QString::number(fromCell)));
    QCOMPARE(fromCell, 40.0 * gdi::emPerCell(face));
  }

  // Liberation Sans has Arial's widths, so its weighted average is Arial's
  // stored average character width (904 of 2048 units); the plain average
  // the font itself now stores is far wider.
  void averageWidthIsTheWeightedOne() {
    QFont sans(QStringLiteral("Liberation Sans"));
    sans.setPixelSize(2048);
    sans.setKerning(false);
    const QFontMetricsF metrics(sans);
    const double weighted = gdi::weightedAverageCharWidth(metrics);
    QVERIFY2(std::abs(weighted - 904) < 10, qPrintable(QString::number(weighted)));
    QVERIFY(metrics.averageCharWidth() > weighted * 1.05);

    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setPixelSize(100);
    const QFontMetricsF monoMetrics(mono);
    QCOMPARE(gdi::weightedAverageCharWidth(monoMetrics), monoMetrics.horizontalAdvance(QChar(u'x')));
  }

  // GDI scales outlines to any width: only Qt's own range bounds the stretch.
  void stretchScalesWithinQtsRange_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("stretch");
    QTest::newRow("double") << 100 << 2.0 << 200;
    QTest::newRow("half of 150") << 150 << 0.5 << 75;
    QTest::newRow("unset counts as 100") << 0 << 1.5 << 150;
    QTest::newRow("a tenth") << 100 << 0.1 << 10;
    QTest::newRow("twenty times") << 100 << 20.0 << 2000;
    QTest::newRow("below Qt's range") << 100 << 0.001 << 1;
    QTest::newRow("above Qt's range") << 100 << 100.0 << 4000;
    QTest::newRow("not a number keeps it") << 120 << std::numeric_limits<double>::quiet_NaN() << 120;
  }

  void stretchScalesWithinQtsRange() {
    QFETCH(int, current);
    QFETCH(double, factor);
    QFETCH(int, stretch);
    QCOMPARE(gdi::scaledStretch(current, factor), stretch);
  }
};

QTEST_MAIN(GdiDrawingRulesTest)
#include "tst_gdi_drawing_rules.moc"
