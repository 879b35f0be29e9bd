// The local producers chapter: the concept map opens its three screens, every
// button goes to its fixed target (shown before the source is hidden), and
// the built-in pictures have the sizes their images are designed with. What
// every screen does alike (inert clicks, the keyboard order, "Esci") is in
// tst_every_screen.

#include "app/Screen.h"
#include "tests/support/CatalogueLookup.h"
#include "tests/support/PictureFit.h"
#include "tests/support/ProgramFixture.h"

#include <QTest>

namespace {

// The tables keep several fields of a row to a line.
// clang-format off
// The map's three links into the chapter, then every button of the chapter
// that goes somewhere, with its caption.
constexpr LinkRow kLocalProducerWays[] = {
    {ScreenId::frmProgetto, "Label16", ScreenId::frmOlioValdessese},
    {ScreenId::frmProgetto, "Label17", ScreenId::frmOlioCorvaso},
    {ScreenId::frmProgetto, "Label18", ScreenId::frmCooperativaFiorente},
    {ScreenId::frmOlioValdessese, "Command1", ScreenId::frmProgetto, {}, LinkOrder::ShowsFirst, "Ritorna"},
    {ScreenId::frmOlioCorvaso, "Command1", ScreenId::frmProgetto, {}, LinkOrder::ShowsFirst, "Ritorna"},
    {ScreenId::frmCooperativaFiorente, "Command1", ScreenId::frmProgetto, {}, LinkOrder::ShowsFirst, "Ritorna"},
    {ScreenId::frmCooperativaFiorente, "Command2", ScreenId::frmCooperativaFiorente2, {}, LinkOrder::ShowsFirst,
     "Continua"},
    {ScreenId::frmCooperativaFiorente2, "Command1", ScreenId::frmCooperativaFiorente, {}, LinkOrder::ShowsFirst,
     "Ritorna"},
};
// clang-format on

}  // namespace

class LocalProducersChapterTest : public ProgramFixture {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each data row, not just once per test function, so a row that
  // navigates or quits leaves no open screens to the next one.
  void init() { startProgram(); }
  // Runs after each row even when a check has failed and returned early, so the registry is gone
  // before the next start.
  void cleanup() { registry_.reset(); }

  void eachLinkGoesToItsTarget_data() { addLinkRows(kLocalProducerWays); }

  void eachLinkGoesToItsTarget() { expectLinkRowHolds(); }

  // "Ritorna" is a fixed target, not a history: the second screen leads back
  // to the first, and the first to the map.
  void cooperativeRoundTripEndsOnTheMap() {
    // The walk starts on the first cooperative screen without passing through the map, so a return
    // based on visited screens would have no map to go back to.
    click(open(ScreenId::frmCooperativaFiorente), "Command2");
    ScreenWindow& second = window(ScreenId::frmCooperativaFiorente2);
    QVERIFY(second.isVisible());
    click(second, "Command1");
    ScreenWindow& first = window(ScreenId::frmCooperativaFiorente);
    QVERIFY(first.isVisible());
    click(first, "Command1");
    QVERIFY(registry_->isShown(ScreenId::frmProgetto));
    QCOMPARE(shownCount(), 1);
    QCOMPARE(lifetime_.ends, 0);
  }

  // Every built-in picture of the chapter, bitmap or page, is exactly as
  // large as its image, in whole pixels of 15 twips.
  void picturesFitTheirImages_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("area page") << "frmOlioValdessese"
                               << "Image1" << QSize(718, 494);
    QTest::newRow("Corvaso logo") << "frmOlioCorvaso"
                                  << "Image1" << QSize(100, 112);
    QTest::newRow("tradition banner") << "frmOlioCorvaso"
                                      << "Image2" << QSize(344, 103);
    QTest::newRow("olive twig") << "frmOlioCorvaso"
                                << "Image3" << QSize(41, 77);
    QTest::newRow("Corvaso bottles") << "frmOlioCorvaso"
                                     << "Image4" << QSize(227, 182);
    QTest::newRow("mill page") << "frmOlioCorvaso"
                               << "Image5" << QSize(643, 365);
    QTest::newRow("gold plaque") << "frmCooperativaFiorente"
                                 << "Image1" << QSize(96, 148);
    QTest::newRow("oil label") << "frmCooperativaFiorente"
                               << "Image2" << QSize(179, 258);
    QTest::newRow("certificate") << "frmCooperativaFiorente"
                                 << "Image3" << QSize(118, 143);
    QTest::newRow("first text") << "frmCooperativaFiorente"
                                << "Image5" << QSize(654, 238);
    QTest::newRow("second text") << "frmCooperativaFiorente"
                                 << "Image6" << QSize(643, 64);
    QTest::newRow("building") << "frmCooperativaFiorente"
                              << "Image7" << QSize(646, 311);
    QTest::newRow("bottling text") << "frmCooperativaFiorente2"
                                   << "Image1" << QSize(643, 64);
    QTest::newRow("bottle") << "frmCooperativaFiorente2"
                            << "Image2" << QSize(121, 301);
    QTest::newRow("machinery") << "frmCooperativaFiorente2"
                               << "Image3" << QSize(646, 318);
    QTest::newRow("crushing wheels") << "frmCooperativaFiorente2"
                                     << "Image4" << QSize(646, 246);
    QTest::newRow("thumbnails") << "frmCooperativaFiorente2"
                                << "Image5" << QSize(646, 103);
  }

  void picturesFitTheirImages() {
    QFETCH(QString, screen);
    QFETCH(QString, image);
    QFETCH(QSize, pixels);
    expectBuiltInPictureFits(screenNamed(screen), image, pixels);
  }
};

// Supplies main() with the application object that widgets need. The .moc include has to stay
// below the class, because the Q_OBJECT code in it needs the full definition.
QTEST_MAIN(LocalProducersChapterTest)
#include "tst_local_producers_chapter.moc"
