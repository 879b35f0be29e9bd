// The olive-tree chapter: every way in and out (each target shown before the
// source hides), frmBotanica's texts put in place once by its load step before
// the screen is first seen, the long texts, and a key at once on frmBotanica
// quitting. What every screen does alike (inert clicks, the hand over links,
// the keyboard order, "Esci") is in tst_every_screen.

#include "app/Screen.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ShowWatcher.h"

#include <QAction>
#include <QTest>

#include <algorithm>

namespace {

const QString kSpreadOpening = QStringLiteral(
    "L'olivo è una pianta caratteristica delle regioni mediterranee e di alcune regioni caucasiche e recentemente è "
    "stata introdotta anche in alcuni territori delle Americhe e dell'Australia.");
const QString kGenusOpening = QStringLiteral(
    "Il genere Olea, cui appartiene l'olivo, è distinta nelle due sottospecie: Olea Europea sativa ed Olea Europea "
    "Oleaster, cioè Olivo coltivato.");

// The tables keep several fields of a row to a line.
// clang-format off
// Every way into, through and out of the chapter; "Ritorna" is a fixed
// target whichever screen the reader came from.
constexpr LinkRow kOliveTreeWays[] = {
    {ScreenId::frmTitolo, "Command1", ScreenId::frmBotanica},
    {ScreenId::frmProgetto, "Label4", ScreenId::frmBotanica},
    {ScreenId::frmProgetto, "Label5", ScreenId::frmPropagazione},
    {ScreenId::frmProgetto, "Label6", ScreenId::frmTecnicaCulturale},
    {ScreenId::frmProgetto, "Label14", ScreenId::frmUlivoSalute},
    {ScreenId::frmBotanica, "Command1", ScreenId::frmProgetto},
    {ScreenId::frmBotanica, "Command3", ScreenId::frmPropagazione},
    {ScreenId::frmBotanica, "Label2", ScreenId::frmSchedatecnica},
    {ScreenId::frmSchedatecnica, "Command1", ScreenId::frmBotanica},
    {ScreenId::frmPropagazione, "Command1", ScreenId::frmProgetto},
    {ScreenId::frmPropagazione, "Command3", ScreenId::frmProduzione},
    {ScreenId::frmTecnicaCulturale, "Command1", ScreenId::frmProgetto},
    {ScreenId::frmTecnicaCulturale, "Command3", ScreenId::frmPropagazione},
    {ScreenId::frmUlivoSalute, "Command1", ScreenId::frmProgetto},
};
// clang-format on

}  // namespace

class OliveTreeChapterTest : public ProgramFixture {
  Q_OBJECT

 private slots:
  void init() { startProgram(); }
  void cleanup() { registry_.reset(); }

  void eachLinkShowsItsTargetThenHides_data() { addLinkRows(kOliveTreeWays); }

  void eachLinkShowsItsTargetThenHides() { expectLinkRowHolds(); }

  // Printing all pages loads frmBotanica without showing it: the printed
  // page already carries both texts.
  void printingAllPagesFirstRunsTheLoadStep() {
    RecordingPrinter printer;
    startProgram(nullptr, &printer);
    window(ScreenId::frmTitolo).findChild<QAction*>("stm")->trigger();
    QVERIFY(std::find(printer.pages.begin(), printer.pages.end(), "frmBotanica") != printer.pages.end());
    QVERIFY(registry_->isLoaded(ScreenId::frmBotanica));
    QVERIFY(!registry_->isShown(ScreenId::frmBotanica));
    ScreenWindow& botanica = window(ScreenId::frmBotanica);
    QVERIFY(botanica.labelCaption("Label1").startsWith(kSpreadOpening));
    QVERIFY(botanica.labelCaption("Label5").startsWith(kGenusOpening));
  }

  void theTextsAreSetOnlyOnce() {
    ScreenWindow& botanica = open(ScreenId::frmBotanica);
    const QString genus = botanica.labelCaption("Label5");
    botanica.setLabelCaption(LabelControl{"Label1"}, "mark");  // a second load step would overwrite it
    click(botanica, "Label2");
    ScreenWindow& sheet = window(ScreenId::frmSchedatecnica);
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    click(sheet, "Command1");
    QVERIFY(registry_->isShown(ScreenId::frmBotanica));
    QCOMPARE(botanica.labelCaption("Label1"), QString("mark"));
    QCOMPARE(botanica.labelCaption("Label5"), genus);
  }

  void longTexts_data() {
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("ending");
    QTest::newRow("spread") << ScreenId::frmBotanica << "Label1" << 999 << kSpreadOpening << ".  ";
    QTest::newRow("genus") << ScreenId::frmBotanica << "Label5" << 680 << kGenusOpening << ".";
    QTest::newRow("area") << ScreenId::frmPropagazione << "Label1" << 874
                          << QStringLiteral(
                                 "L'olivo è pianta dei nostri climi temperati  e tipica dei territori del "
                                 "confinanti con il bacino del Mediterraneo.")
                          << ". ";
    QTest::newRow("climate") << ScreenId::frmPropagazione << "Label2" << 632
                             << QStringLiteral(
                                    "l'olivo è molto sensibile alle gelate e brinate tardive, che possono "
                                    "falcidiare la produzione")
                             << ".";
    QTest::newRow("propagation")
        << ScreenId::frmPropagazione << "Label3" << 191
        << QStringLiteral(
               "L propagazione dell'olivo avviene sessualmente ( per seme e successivo innesto) ; "
               "agamicamente ( per talea di ramo, di radice, di tronco - per ovulo o puppola - per polloni "
               "padali o radicali.")
        << ".";
  }

  void longTexts() {
    QFETCH(ScreenId, screen);
    QFETCH(QString, label);
    QFETCH(int, length);
    QFETCH(QString, opening);
    QFETCH(QString, ending);
    const QString text = window(screen).labelCaption(label.toStdString());
    QCOMPARE(text.size(), length);
    QVERIFY(text.startsWith(opening));
    QVERIFY(text.endsWith(ending));
    QVERIFY(!text.endsWith(" " + ending));
    QVERIFY(!text.contains(u'\n'));
  }

  // The focus starts on "Esci": a reader who presses a key at once leaves.
  void enterOnTheFirstViewOfBotanicaQuits_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }

  void enterOnTheFirstViewOfBotanicaQuits() {
    QFETCH(int, key);
    ScreenWindow& botanica = open(ScreenId::frmBotanica);
    QTRY_COMPARE(QApplication::focusWidget(), botanica.controlWidget("Command2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTRY_COMPARE(lifetime_.ends, 1);
  }
};

QTEST_MAIN(OliveTreeChapterTest)
#include "tst_olive_tree_chapter.moc"
