// The harvest and processing chapter as a reader meets it: every way in, on
// and back (the target shown before the source hides), the nine information
// boxes (real message boxes) and the long label texts. What every screen does
// alike (inert clicks, the hand over links, the keyboard order, "Esci") is in
// tst_every_screen.

#include "app/Screen.h"
#include "tests/support/CatalogueLookup.h"
#include "tests/support/InformationBoxRound.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/ShowWatcher.h"
#include "ui/InformationBox.h"

#include <QTest>

namespace {

// "frmOliodoliva.Label8" -> screen and control.
std::pair<ScreenId, std::string> splitStep(const QString& step) {
  // A step needs a dot, since both parts are read unchecked: "frmStoria.Command1" gives the screen
  // frmStoria and the control name "Command1".
  const auto parts = step.split(u'.');
  return {screenNamed(parts[0]), parts[1].toStdString()};
}

}  // namespace

// Qt Test runs each slot here once per row of the table that its _data partner fills, and QFETCH
// reads the row's values by column name.
class HarvestChapterTest : public ProgramFixture {
  Q_OBJECT

 private:
  // Handed to startProgram by address, so it has to outlive the program started with it; cleanup
  // drops registry_ after each row, well before this member goes.
  MessageBoxInformation messageBoxes_;

 private slots:
  // Runs before every row, not just once per test function, so no walk or box inherits screens
  // left open by the row before.
  void init() { startProgram(&messageBoxes_); }
  void cleanup() { registry_.reset(); }

  // Each row is a walk of clicks, starting on the first step's screen; every
  // click must show its target before its own screen hides.
  void navigation_data() {
    QTest::addColumn<QStringList>("walk");
    QTest::addColumn<QString>("arrival");
    // The values must be streamed in the order of the addColumn calls: first the walk, then the
    // arrival.
    const auto row = [](const char* name, QStringList walk, const char* arrival) {
      QTest::newRow(name) << walk << QString(arrival);
    };
    row("map: Raccolta delle olive", {"frmProgetto.Label10"}, "frmOliodoliva");
    row("map: La produzione dell'olio", {"frmProgetto.Label3"}, "frmMetodiLavorazione");
    row("Ritorna to the map", {"frmProgetto.Label10", "frmOliodoliva.Command1"}, "frmProgetto");
    row("Metodi di lavorazioni dell'oliva", {"frmProgetto.Label10", "frmOliodoliva.Label8"}, "frmMetodiLavorazione");
    row("Storia dell'0lio d'oliva", {"frmProgetto.Label10", "frmOliodoliva.Label9"}, "frmStoria");
    row("methods: Ritorna", {"frmProgetto.Label10", "frmOliodoliva.Label8", "frmMetodiLavorazione.Command1"},
        "frmOliodoliva");
    // Reaches the methods screen without passing the harvest screen, yet expects to land there:
    // "Ritorna" has a fixed target and does not retrace the walk.
    row("methods from the map: Ritorna still to the harvest", {"frmProgetto.Label3", "frmMetodiLavorazione.Command1"},
        "frmOliodoliva");
    row("Macchinari", {"frmProgetto.Label3", "frmMetodiLavorazione.Label5"}, "frmMacchinari");
    row("machines: Ritorna", {"frmProgetto.Label3", "frmMetodiLavorazione.Label5", "frmMacchinari.cdmRitorna"},
        "frmMetodiLavorazione");
    // This walk does not start on the map; navigation opens frmComposizioneOlive directly because
    // the first step names it.
    row("composition: Avanti", {"frmComposizioneOlive.Command1"}, "frmOliodoliva");
    row("from the composition, Ritorna to the map", {"frmComposizioneOlive.Command1", "frmOliodoliva.Command1"},
        "frmProgetto");
    row("from the history, Ritorna to the map", {"frmStoria.Command1", "frmOliodoliva.Command1"}, "frmProgetto");
  }

  void navigation() {
    QFETCH(QStringList, walk);
    QFETCH(QString, arrival);
    // Only the first screen is opened directly. Every later one has to be reached by the click
    // before it.
    open(splitStep(walk.first()).first);
    for (const QString& step : walk) {
      const auto [from, control] = splitStep(step);
      // Catches a misspelt control name in the table before the click, so it is not mistaken for a
      // dead link.
      QVERIFY2(!window(from).controlRect(control).isEmpty(), qPrintable(step + ": no such control"));
      // Ties the steps together: from the second step on, this checks that the previous click led
      // to the screen the walk names next. The arrival column covers only the last click.
      QVERIFY2(registry_->isShown(from), qPrintable(step));
      // Must exist before the click, because it records whether the source was still visible at
      // the moment the target appeared.
      ShowWatcher watcher(&window(from));
      click(window(from), control);
      QVERIFY2(watcher.sourceVisibleWhenShown, qPrintable(step));
      QVERIFY2(!window(from).isVisible(), qPrintable(step));
    }
    QVERIFY(registry_->isShown(screenNamed(arrival)));
    QVERIFY(window(screenNamed(arrival)).isVisible());
  }

  // Titles, opening words (the whole text where it is fixed) and lengths.
  void informationBoxes_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("length");
    // The title serves both as the row's name and as the expected box title, so titles should stay
    // distinct across the two screens.
    const auto harvest = [](const char* label, const char* title, const char* opening, int length) {
      QTest::newRow(title) << "frmOliodoliva" << label << title << QString::fromUtf8(opening) << length;
    };
    harvest("Label3", "Raccattatura",
            "E' un metodo di raccolta irrazionale ed antieconomico per eccellenza, largamente adottato in Itali gli "
            "anni passati.",
            323);
    harvest("Label4", "Brucatura", "E' un metodo fondamentale e razionale di raccolta delle olive dall'albero.", 452);
    harvest("Label5", "Scrollatura",
            "E' un metodo di raccolta sussidiario, di cui ci si serve per affrettare la caduta delle olive.", 350);
    // Here the opening is the whole text, 172 characters, with no space after "pettine."; adding
    // one would make it 173.
    harvest("Label6", "Pettinatura",
            "Le olive che non cadono con la scrollatura rimangono attaccate ai rami e possono essere staccate dalla "
            "pianta mediante un pettine.Questo metodo può completare la brucatura.",
            172);
    harvest("Label7", "Abbacchiatura", "E' il peggior metodo di raccoltas che si conosca.", 437);
    const auto step = [](const char* label, const char* title, const char* opening, int length) {
      QTest::newRow(title) << "frmMetodiLavorazione" << label << title << QString::fromUtf8(opening) << length;
    };
    step("Label10", "FRANGITURA",
         "Consiste nella frantumazione delle olive e dei noccioli in modo che la polpa, rompendosi, permetta "
         "l'estrazione dell'olio.",
         305);
    step("Label2", "GRAMOLATURA",
         "Consiste in un rimescolamento della pasta ottenuta per ridurne il volume, ma soprattutto per separare "
         "l'acqua dall'olio unitisi (emulsionandosi) nel corso della frangitura.",
         172);
    step("Label1", "ESTRAZIONE",
         "Ossia la divisione della pasta gramolata tra olio, acqua di vegetazione detto mosto e parte solida "
         "chiamata più propriamente sansa.",
         131);
    step("Label3", "DECANTAZIONE",
         "A questo punto si passa alla decantazione, infatti l'olio non è ancora pronto essendo un <olio di mosto> "
         "composto da olio acqua e vegetazione più residui solidi.",
         547);
  }

  void informationBoxes() {
    QFETCH(QString, screen);
    QFETCH(QString, label);
    QFETCH(QString, title);
    QFETCH(QString, opening);
    QFETCH(int, length);
    const ScreenId id = screenNamed(screen);
    open(id);
    ScreenWindow& shown = window(id);
    // Taken before the first click, so that the comparison at the end shows whether opening the
    // boxes altered the label.
    const QString captionBefore = shown.labelCaption(label.toStdString());

    const auto boxes = openBoxTwice(
        this, [&] { click(window(id), label.toStdString()); },
        // The screen behind takes no clicks meanwhile: "Ritorna" does nothing.
        [&] { click(window(id), "Command1"); });
    for (const ShownBox& box : boxes) expectInformationBox(box, title, opening, length);
    // Both boxes must be closed by now; one left open would still be the active modal widget.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(shown.isVisible());
    QCOMPARE(shown.labelCaption(label.toStdString()), captionBefore);
    // These two checks show that the click on "Ritorna" behind the box went nowhere. From the
    // harvest screen it would have shown the map, from the methods screen the harvest screen. The
    // second check exempts the harvest screen's own rows, where that screen is rightly shown.
    QVERIFY(!registry_->isShown(ScreenId::frmProgetto));
    QVERIFY(!registry_->isShown(ScreenId::frmOliodoliva) || id == ScreenId::frmOliodoliva);
  }

  void longLabelTexts_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("length");
    QTest::newRow("harvest text") << "frmOliodoliva"
                                  << "Label1"
                                  << "Quando l'oliva ha raggiunto la maturazione bisogna raccoglierla." << 280;
    QTest::newRow("mill text") << "frmMacchinari"
                               << "Label4"
                               << QString::fromUtf8(
                                      "I macchinari per la produzione dell'olio stazionano "
                                      "nell'oleificio che è lo stabilimento dove si lavorano le olive.")
                               << 890;
  }

  void longLabelTexts() {
    QFETCH(QString, screen);
    QFETCH(QString, label);
    QFETCH(QString, opening);
    QFETCH(int, length);
    // The caption is read without opening the screen or clicking anything, so the text must
    // already be in place once the window exists.
    const QString caption = window(screenNamed(screen)).labelCaption(label.toStdString());
    QVERIFY2(caption.startsWith(opening), qPrintable(caption));
    // The size counts UTF-16 units, so "è" adds one, not the two bytes it takes in UTF-8.
    QCOMPARE(caption.size(), length);
  }
};

// The class is declared in a .cpp file, so its moc output has to be included below for Q_OBJECT to
// link.
QTEST_MAIN(HarvestChapterTest)
#include "tst_harvest_chapter.moc"
