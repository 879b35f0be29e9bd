// The olive-tree chapter: every way in and out (each target shown before the
// source hides), "Esci" on every screen, frmBotanica's texts put in place once
// by its load step before the screen is first seen, the long texts, the
// keyboard order, the hand over "Scheda tecnica" only, and the controls that
// do nothing.

#include "app/Screen.h"
#include "tests/support/OnScreen.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ShowWatcher.h"

#include <QAction>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(ScreenId)

namespace {

const QString kSpreadOpening = QStringLiteral(
    "L'olivo è una pianta caratteristica delle regioni mediterranee e di alcune regioni caucasiche e recentemente è "
    "stata introdotta anche in alcuni territori delle Americhe e dell'Australia.");
const QString kGenusOpening = QStringLiteral(
    "Il genere Olea, cui appartiene l'olivo, è distinta nelle due sottospecie: Olea Europea sativa ed Olea Europea "
    "Oleaster, cioè Olivo coltivato.");

}  // namespace

class OliveTreeChapterTest : public ProgramFixture {
  Q_OBJECT

 private slots:
  void init() { startProgram(); }
  void cleanup() { registry_.reset(); }

  // Every way into, through and out of the chapter; "Ritorna" is a fixed
  // target whichever screen the reader came from.
  void eachLinkShowsItsTargetThenHides_data() {
    QTest::addColumn<ScreenId>("from");
    QTest::addColumn<QString>("control");
    QTest::addColumn<ScreenId>("to");
    using S = ScreenId;
    QTest::newRow("title AVANTI") << S::frmTitolo << "Command1" << S::frmBotanica;
    QTest::newRow("map Cenni Botanici") << S::frmProgetto << "Label4" << S::frmBotanica;
    QTest::newRow("map Propagazione") << S::frmProgetto << "Label5" << S::frmPropagazione;
    QTest::newRow("map Tecnica Culturale") << S::frmProgetto << "Label6" << S::frmTecnicaCulturale;
    QTest::newRow("map Ulivo e salute") << S::frmProgetto << "Label14" << S::frmUlivoSalute;
    QTest::newRow("Botanica Ritorna") << S::frmBotanica << "Command1" << S::frmProgetto;
    QTest::newRow("Botanica AVANTI") << S::frmBotanica << "Command3" << S::frmPropagazione;
    QTest::newRow("Botanica Scheda tecnica") << S::frmBotanica << "Label2" << S::frmSchedatecnica;
    QTest::newRow("Schedatecnica Ritorna") << S::frmSchedatecnica << "Command1" << S::frmBotanica;
    QTest::newRow("Propagazione Ritorna") << S::frmPropagazione << "Command1" << S::frmProgetto;
    QTest::newRow("Propagazione AVANTI") << S::frmPropagazione << "Command3" << S::frmProduzione;
    QTest::newRow("TecnicaCulturale Ritorna") << S::frmTecnicaCulturale << "Command1" << S::frmProgetto;
    QTest::newRow("TecnicaCulturale AVANTI") << S::frmTecnicaCulturale << "Command3" << S::frmPropagazione;
    QTest::newRow("UlivoSalute Ritorna") << S::frmUlivoSalute << "Command1" << S::frmProgetto;
  }

  void eachLinkShowsItsTargetThenHides() {
    QFETCH(ScreenId, from);
    QFETCH(QString, control);
    QFETCH(ScreenId, to);
    ScreenWindow& source = open(from);
    ShowWatcher watcher(&source);
    click(source, control);
    QCOMPARE(watcher.shown, QString::fromUtf8(screenName(to)));
    QVERIFY(watcher.sourceVisibleWhenShown);
    QVERIFY(registry_->isShown(to));
    QVERIFY(!source.isVisible());
    QCOMPARE(shownCount(), 1);
  }

  void esciQuitsAtOnce_data() {
    QTest::addColumn<ScreenId>("screen");
    for (ScreenId id : {ScreenId::frmBotanica, ScreenId::frmSchedatecnica, ScreenId::frmPropagazione,
                        ScreenId::frmTecnicaCulturale, ScreenId::frmUlivoSalute})
      QTest::newRow(screenName(id).data()) << id;
  }

  void esciQuitsAtOnce() {
    QFETCH(ScreenId, screen);
    click(open(screen), "Command2");
    QCOMPARE(lifetime_.ends, 1);
  }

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
                          << QStringLiteral("L'olivo è pianta dei nostri climi temperati  e tipica dei territori del "
                                            "confinanti con il bacino del Mediterraneo.")
                          << ". ";
    QTest::newRow("climate") << ScreenId::frmPropagazione << "Label2" << 632
                             << QStringLiteral("l'olivo è molto sensibile alle gelate e brinate tardive, che possono "
                                               "falcidiare la produzione")
                             << ".";
    QTest::newRow("propagation")
        << ScreenId::frmPropagazione << "Label3" << 191
        << QStringLiteral("L propagazione dell'olivo avviene sessualmente ( per seme e successivo innesto) ; "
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

  void keyboardOrder_data() {
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Botanica") << ScreenId::frmBotanica << QStringList{"Command2", "Command1", "Command3"};
    QTest::newRow("Schedatecnica") << ScreenId::frmSchedatecnica << QStringList{"Command1", "Command2"};
    QTest::newRow("Propagazione") << ScreenId::frmPropagazione << QStringList{"Command1", "Command2", "Command3"};
    QTest::newRow("TecnicaCulturale") << ScreenId::frmTecnicaCulturale
                                      << QStringList{"Command1", "Command2", "Picture1", "Command3"};
    QTest::newRow("UlivoSalute") << ScreenId::frmUlivoSalute << QStringList{"Command1", "Command2"};
  }

  void keyboardOrder() {
    QFETCH(ScreenId, screen);
    QFETCH(QStringList, order);
    ScreenWindow& shown = open(screen);
    QTRY_COMPARE(QApplication::focusWidget(), shown.controlWidget(order.front().toStdString()));
    for (qsizetype i = 1; i <= order.size(); ++i) {
      tabToNextWindowedControl();
      QCOMPARE(QApplication::focusWidget(), shown.controlWidget(order[i % order.size()].toStdString()));
    }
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

  // Images, text and heading labels, the picture box and the background: the
  // arrow, and a click changes nothing. Only "Scheda tecnica" shows the hand.
  void inertControlsDoNothing_data() {
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QString>("control");
    const std::pair<ScreenId, const char*> rows[] = {
        {ScreenId::frmBotanica, "Image1"},           {ScreenId::frmBotanica, "Label1"},
        {ScreenId::frmBotanica, "Label5"},           {ScreenId::frmBotanica, "Label4"},
        {ScreenId::frmBotanica, ""},                 {ScreenId::frmSchedatecnica, "Image1"},
        {ScreenId::frmSchedatecnica, "Image2"},      {ScreenId::frmSchedatecnica, "Image3"},
        {ScreenId::frmPropagazione, "Label1"},       {ScreenId::frmPropagazione, "Label2"},
        {ScreenId::frmPropagazione, "Label3"},       {ScreenId::frmPropagazione, "Image1"},
        {ScreenId::frmPropagazione, "Image2"},       {ScreenId::frmTecnicaCulturale, "Picture1"},
        {ScreenId::frmTecnicaCulturale, "Image1"},   {ScreenId::frmTecnicaCulturale, "Label1"},
        {ScreenId::frmUlivoSalute, "Image1"},        {ScreenId::frmUlivoSalute, "Image2"},
        {ScreenId::frmUlivoSalute, "Image3"},
    };
    for (const auto& [screen, control] : rows)
      QTest::addRow("%s %s", screenName(screen).data(), *control ? control : "background") << screen << control;
  }

  void inertControlsDoNothing() {
    QFETCH(ScreenId, screen);
    QFETCH(QString, control);
    ScreenWindow& shown = open(screen);
    // Images lie partly under other controls: aim inside the control, clear of
    // what is listed above it (the top-left corner region).
    // In design pixels.
    const QPoint point = onScreen(shown, control.isEmpty() ? QPoint(780, 40)
                                                           : shown.controlDesignRect(control.toStdString()).topLeft() +
                                                                 QPoint(6, 6));
    moveTo(&shown.clientArea(), point);
    QCOMPARE(shown.clientArea().cursor().shape(), Qt::ArrowCursor);
    clickAt(&shown.clientArea(), point);
    QVERIFY(shown.isVisible());
    QCOMPARE(shownCount(), 1);
    QVERIFY(information_.shown.empty());
    QCOMPARE(lifetime_.ends, 0);
  }

  void theHandShowsOverSchedaTecnica() {
    ScreenWindow& botanica = open(ScreenId::frmBotanica);
    moveTo(&botanica.clientArea(), botanica.controlRect("Label2").center());
    QCOMPARE(botanica.clientArea().cursor().shape(), Qt::PointingHandCursor);  // test pictures: no cursor item
  }
};

QTEST_MAIN(OliveTreeChapterTest)
#include "tst_olive_tree_chapter.moc"
