// The quality, nutrition and stories chapter: every link and button goes to
// its fixed target in the right order (frmRacconto's "Ritorna" hides before it
// shows), and the drawn pictures have the sizes their images are designed
// with. What every screen does alike (inert clicks, the keyboard order,
// "Esci") is in tst_every_screen.

#include "app/Screen.h"
#include "tests/support/CatalogueLookup.h"
#include "tests/support/PictureFit.h"
#include "tests/support/ProgramFixture.h"

#include <QTest>

namespace {

// The tables keep several fields of a row to a line.
// clang-format off
// frmRacconto's "Ritorna" hides its screen before it shows the next.
constexpr LinkRow kQualityWays[] = {
    {ScreenId::frmValdessa, "Command1", ScreenId::frmProgetto},
    {ScreenId::frmValdessa, "Command3", ScreenId::frmProprietaAlimentari},
    {ScreenId::frmValdessa, "Label1", ScreenId::frmRacconto},
    {ScreenId::frmRacconto, "Command2", ScreenId::frmValdessa, {}, LinkOrder::HidesFirst},
    {ScreenId::frmProprietaAlimentari, "Command1", ScreenId::frmProgetto},
    {ScreenId::frmProprietaAlimentari, "Label1", ScreenId::frmSport},
    {ScreenId::frmSport, "cdmRitorna", ScreenId::frmProprietaAlimentari},
    {ScreenId::frmOlioSalute, "Command1", ScreenId::frmProgetto},
    {ScreenId::frmStoria, "Command1", ScreenId::frmOliodoliva},
};
// clang-format on

}  // namespace

class QualityChapterTest : public ProgramFixture {
  Q_OBJECT

 private slots:
  void init() { startProgram(); }
  void cleanup() { registry_.reset(); }

  void eachLinkGoesToItsTarget_data() { addLinkRows(kQualityWays); }

  void eachLinkGoesToItsTarget() { expectLinkRowHolds(); }

  // "Ritorna" is a fixed target, not a history.
  void propertiesRitornaLeadsToTheMapWhateverTheOpener_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("control");
    QTest::newRow("from frmValdessa AVANTI") << "frmValdessa"
                                             << "Command3";
    QTest::newRow("back from frmSport") << "frmSport"
                                        << "cdmRitorna";
    QTest::newRow("from the map") << "frmProgetto"
                                  << "Label7";
  }

  void propertiesRitornaLeadsToTheMapWhateverTheOpener() {
    QFETCH(QString, opener);
    QFETCH(QString, control);
    click(open(screenNamed(opener)), control);
    ScreenWindow& properties = window(ScreenId::frmProprietaAlimentari);
    QVERIFY(properties.isVisible());
    click(properties, "Command1");
    QVERIFY(registry_->isShown(ScreenId::frmProgetto));
    QCOMPARE(shownCount(), 1);
  }

  // The built-in bitmaps of the chapter are exactly as large as the images
  // that show them.
  void bitmapsFitTheirImages_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QSize>("pixels");
    const QString properties = QString::fromUtf8("frmProprietàAlimentari");
    QTest::newRow("map of Italy") << "frmValdessa"
                                  << "Image2" << QSize(167, 163);
    QTest::newRow("bottles (properties)") << properties << "Image4" << QSize(167, 145);
    QTest::newRow("swimming pool") << "frmSport"
                                   << "Image2" << QSize(152, 152);
    QTest::newRow("footballer") << "frmSport"
                                << "Image3" << QSize(134, 153);
    QTest::newRow("old olive tree") << "frmOlioSalute"
                                    << "Image2" << QSize(205, 227);
    QTest::newRow("bottles (health)") << "frmOlioSalute"
                                      << "Image4" << QSize(167, 145);
    QTest::newRow("orchard woodcut") << "frmRacconto"
                                     << "Image2" << QSize(134, 93);
    QTest::newRow("globe") << "frmRacconto"
                           << "Image3" << QSize(78, 114);
    QTest::newRow("bust") << "frmStoria"
                          << "Image2" << QSize(93, 118);
  }

  void bitmapsFitTheirImages() {
    QFETCH(QString, screen);
    QFETCH(QString, image);
    QFETCH(QSize, pixels);
    expectBuiltInPictureFits(screenNamed(screen), image, pixels);
  }
};

QTEST_MAIN(QualityChapterTest)
#include "tst_quality_chapter.moc"
