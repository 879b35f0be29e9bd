// The concept map: each of its sixteen links opens exactly its screen, shown
// before the map hides; "Ritorna" and printing the map. Its plain boxes,
// lines, background, keyboard order and "Esci" are in tst_every_screen.

#include "app/Screen.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ShowWatcher.h"

#include <QAction>
#include <QTest>

class ConceptMapTest : public ProgramFixture {
  Q_OBJECT

 private:
  RecordingPrinter printer_;

  ScreenWindow& map() { return registry_->screen(ScreenId::frmProgetto).window(); }

 private slots:
  void init() {
    printer_ = {};
    startProgram(nullptr, &printer_);
    open(ScreenId::frmProgetto);
  }
  void cleanup() { registry_.reset(); }

  void eachLinkOpensItsScreen_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("target");
    const std::pair<const char*, const char*> rows[] = {
        {"Label18", "frmCooperativaFiorente"}, {"Label17", "frmOlioCorvaso"}, {"Label16", "frmOlioValdessese"},
        {"Label15", "frmOlioSalute"},          {"Label14", "frmUlivoSalute"}, {"Label13", "frmRicettario"},
        {"Label12", "frmOlioinCucina"},        {"Label11", "frmProduzione"},  {"Label10", "frmOliodoliva"},
        {"Label9", "frmAlimentazione"},        {"Label8", "frmValdessa"},     {"Label7", "frmProprietàAlimentari"},
        {"Label6", "frmTecnicaCulturale"},     {"Label5", "frmPropagazione"}, {"Label4", "frmBotanica"},
        {"Label3", "frmMetodiLavorazione"},
    };
    for (const auto& [label, target] : rows) QTest::newRow(label) << label << QString::fromUtf8(target);
  }

  void eachLinkOpensItsScreen() {
    QFETCH(QString, label);
    QFETCH(QString, target);
    ShowWatcher watcher(&map());
    const QRect link = map().controlRect(label.toStdString());
    moveTo(&map().clientArea(), link.center());
    QCOMPARE(map().clientArea().cursor().shape(), Qt::PointingHandCursor);  // test pictures: no cursor item
    clickAt(&map().clientArea(), link.center());
    QCOMPARE(watcher.shown, target);
    QVERIFY(watcher.sourceVisibleWhenShown);
    QVERIFY(!map().isVisible());
  }

  void ritornaLeadsToTheTitle() {
    clickAt(&map().clientArea(), map().controlRect("Command1").center());
    QVERIFY(registry_->isShown(ScreenId::frmTitolo));
    QVERIFY(!map().isVisible());
  }

  void printingTheMapGivesOnePageAndLeavesItShown() {
    map().findChild<QAction*>("Stampa")->trigger();
    QCOMPARE(printer_.pages, std::vector<std::string>{"frmProgetto"});
    QCOMPARE(printer_.ends, 1);
    QVERIFY(map().isVisible());
  }
};

QTEST_MAIN(ConceptMapTest)
#include "tst_concept_map.moc"
