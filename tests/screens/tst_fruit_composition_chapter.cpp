// The fruit and composition chapter: where every button and link of its four
// screens leads (the target shown before the source hides), the six boxes of
// the fruit's parts, the composition text put in place before the first view,
// the long texts, the chapter's own cursor items, and the space bar on the
// charts quitting. What every screen does alike (inert clicks, the keyboard
// order, "Esci") is in tst_every_screen.

#include "app/Screen.h"
#include "media/ContentText.h"
#include "tests/support/CatalogueLookup.h"
#include "tests/support/OnScreen.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/ShowWatcher.h"

#include <QTest>

namespace {

// The two link cursors, told apart by their hot spots.
constexpr QPoint kPointingHandHotSpot{16, 16};
// Must stay different from the point above: the hot spot is all that cursors() compares for links,
// so with equal points a label carrying the wrong one of the two cursors would pass.
constexpr QPoint kHandCursorHotSpot{12, 1};

// Counts code points, neither UTF-8 bytes nor UTF-16 units. An accented letter stored as one code
// point, such as "è", counts once, and so does a character that QString keeps as a surrogate pair
// and size() would count twice. The lengths in the tables below are in this unit.
qsizetype characters(const QString& text) { return text.toUcs4().size(); }

}  // namespace

// Each test, and each row of a table, runs on a program started by init() and dropped by
// cleanup(), so a window reference is good only within one test function. The cursor items in
// pictures_ are the exception: they are filled in once and shared by all the tests.
class FruitCompositionChapterTest : public ProgramFixture {
  Q_OBJECT

 private slots:
  // Qt Test runs this once, before the first init(), so the cursor items are in place by the time
  // any program starts.
  void initTestCase() {
    // Every cursor item of the chapter, and the screen's own stored icon,
    // which must not show over the background.
    for (const char* name :
         {"frmProduzione.MouseIcon", "frmProduzione.Label4.MouseIcon", "frmProduzione.Label7.MouseIcon",
          "frmProduzione.Label8.MouseIcon", "frmProduzione.Label9.MouseIcon", "frmProduzione.Label10.MouseIcon",
          "frmProduzione.Label11.MouseIcon", "frmProduzione.Label12.MouseIcon", "frmProduzione.Label13.MouseIcon",
          "frmComposizioneOlive.Label13.MouseIcon"}) {
      // The key is the item's full name, screen first. A label whose item were left out of this
      // list could not show the marked hot spot that the tests look for.
      pictures_.cursors[name] = TestPictureLibrary::markedCursor(kPointingHandHotSpot.x(), kPointingHandHotSpot.y());
    }
    // The one item with the other hot spot, which the "hand" row of cursors() expects.
    pictures_.cursors["frmAlimentazione.Label14.MouseIcon"] =
        TestPictureLibrary::markedCursor(kHandCursorHotSpot.x(), kHandCursorHotSpot.y());
  }

  void init() { startProgram(); }
  void cleanup() { registry_.reset(); }

  // Source and control together name the row, since control names such as "Command1" and "Label13"
  // recur on several screens.
  void eachButtonAndLinkLeadsToItsTarget_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("target");
    const char* rows[][3] = {
        {"frmProgetto", "Label11", "frmProduzione"},
        {"frmProgetto", "Label9", "frmAlimentazione"},
        {"frmProduzione", "Command1", "frmProgetto"},
        {"frmProduzione", "Command3", "frmComposizioneOlive"},
        {"frmProduzione", "Label12", "frmComposizioneOlive"},
        {"frmProduzione", "Label13", "frmGrafici"},
        {"frmComposizioneOlive", "Command1", "frmOliodoliva"},
        {"frmComposizioneOlive", "Command3", "frmProduzione"},
        {"frmComposizioneOlive", "Label13", "frmGrafici"},
        {"frmGrafici", "Command2", "frmProduzione"},
        {"frmAlimentazione", "Command1", "frmProgetto"},
        {"frmAlimentazione", "Command3", "frmProprietàAlimentari"},
        {"frmAlimentazione", "Label14", "frmProprietàAlimentari"},
    };
    for (const auto& row : rows) {
      QTest::addRow("%s %s", row[0], row[1]) << row[0] << row[1] << QString::fromUtf8(row[2]);
    }
  }

  void eachButtonAndLinkLeadsToItsTarget() {
    QFETCH(QString, from);
    QFETCH(QString, control);
    QFETCH(QString, target);
    // Each row opens its source screen directly, so it doesn't depend on the links that lead there
    // in the program.
    ScreenWindow& source = open(screenNamed(from));
    // Has to exist before the click, or the moment when the target shows and the source is still
    // visible would be missed.
    ShowWatcher watcher(&source);
    click(source, control);
    // Checked ahead of the target, so a click that opened a box or ended the program is reported
    // as that and not as a wrong screen.
    QVERIFY(information_.shown.empty());
    QCOMPARE(lifetime_.ends, 0);
    QCOMPARE(watcher.shown, target);
    QVERIFY(watcher.sourceVisibleWhenShown);
    QVERIFY(registry_->isShown(screenNamed(target)));
    QVERIFY(!source.isVisible());
  }

  // "Ritorna" is a fixed target, not a history.
  void chartsReachedFromTheTablesStillReturnToProduction() {
    // Goes from the tables to the charts by "Label13", then leaves by "Command2". A return that
    // went back to the previous screen would show frmComposizioneOlive here; the fixed one shows
    // frmProduzione.
    ScreenWindow& tables = open(ScreenId::frmComposizioneOlive);
    click(tables, "Label13");
    ScreenWindow& charts = window(ScreenId::frmGrafici);
    // The charts were shown by the click on the tables, not by open(), so the test waits until the
    // window is exposed before it clicks there.
    QVERIFY(QTest::qWaitForWindowExposed(&charts));
    click(charts, "Command2");
    QVERIFY(registry_->isShown(ScreenId::frmProduzione));
    QVERIFY(!registry_->isShown(ScreenId::frmGrafici));
    QVERIFY(!tables.isVisible());
  }

  // The opening and the length together pin the box's text, so that a long one need not be
  // repeated in full. Titles are compared exactly, including the leading space in " Mesocarpo" and
  // " Endocarpo".
  void eachPartLabelOpensItsBox_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("length");
    QTest::newRow("(1) epicarpo") << "Label4"
                                  << "Epicarpo"
                                  << "L'epicarpo od esocarpo è l'epidermide della drupa, costituito da cellule "
                                     "coperte da una grossa cuticola."
                                  << 514;
    // Here the opening is already the whole text: its 199 characters equal the expected length,
    // with "è" and "ù" counted once each. The rows for Label9 (226) and Label10 (127) are complete
    // in the same way, while the others give only the beginning.
    QTest::newRow("(2) mesocarpo")
        << "Label7"
        << " Mesocarpo"
        << "Comunemente denominato polpa, è costituito da cellule parenchimatiche e lacunose, e forma lo strato più "
           "spesso dell'oliva.Contiene materia grassa e sopratutto trioleina.Il suo sviluppo è molto lento."
        << 199;
    QTest::newRow("(3) endocarpo") << "Label8"
                                   << " Endocarpo"
                                   << "E' il primo strato della drupa a formarsi, inizialmente costituito da cellule "
                                      "parenchimatiche lignificate, sostituite poi da cellule legnose."
                                   << 285;
    QTest::newRow("(4) episperma")
        << "Label9"
        << "Episperma"
        << "L'episperma è detto anche tegumento ed è costituito di una membrana a cellule poco compatte all'esterno "
           "e molto compatte all'interno, ricca di clorofilla e di altre sostanze coloranti. Il tegumento avvolge "
           "totalmente l'albume."
        << 226;
    QTest::newRow("(5) embrione") << "Label10"
                                  << "Embrione"
                                  << "L'embrione costituisce il nucleo nell'albume.Esso si estene longitudinalmente "
                                     "nel seme e comprende i cotiledoni e la radichetta"
                                  << 127;
    QTest::newRow("(6) endosperma") << "Label11"
                                    << "Albume o Endosperma"
                                    << "Detto anche albume è lo strato preponderante del seme, formato di tessuti "
                                       "parenchimatosi, con cellule poliedriche."
                                    << 270;
  }

  // The box leaves the screen as it was: the same label opens it again.
  void eachPartLabelOpensItsBox() {
    QFETCH(QString, label);
    QFETCH(QString, title);
    QFETCH(QString, opening);
    QFETCH(int, length);
    ScreenWindow& production = open(ScreenId::frmProduzione);
    const QPoint point = production.controlRect(label.toStdString()).center();
    // The pointer must move first, because the cursor is read from the client area as a whole and
    // depends on which label the pointer is over.
    moveTo(&production.clientArea(), point);
    QCOMPARE(production.clientArea().cursor().hotSpot(), kPointingHandHotSpot);
    clickAt(&production.clientArea(), point);
    // The second click, on the same point, shows that the first box left the label working. Both
    // clicks must be recorded, and the loop below holds both boxes to the same title and text.
    clickAt(&production.clientArea(), point);
    QCOMPARE(information_.shown.size(), std::size_t{2});
    for (const RecordingInformation::Box& box : information_.shown) {
      QCOMPARE(box.title, title);
      QVERIFY2(box.prompt.startsWith(opening), qPrintable(box.prompt));
      QCOMPARE(characters(box.prompt), length);
    }
    QVERIFY(production.isVisible());
    // Explaining a part must not load the tables screen as a side effect.
    QCOMPARE(registry_->isLoaded(ScreenId::frmComposizioneOlive), false);
  }

  // Works like the table of boxes: an opening and a length in code points stand for the whole
  // caption. For "drupe" the opening is itself all 246 characters.
  void longCaptionsAreInPlace_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("length");
    QTest::newRow("yield") << "frmProduzione"
                           << "Label2"
                           << "La produzione dell'olivo è connessa con i caratteri vegetali, le condizioni ambientali "
                              "e le cure culturali."
                           << "" << 388;
    QTest::newRow("drupe") << "frmProduzione"
                           << "Label6"
                           << "Il frutto dell'olivo, botanicamente considerato, è una drupa. Selezionando un frutto "
                              "nel senso polare si scorgono in esso, ben distinti, tutti gli strati prototipi di una "
                              "drupa (vedi figura accanto).Clicca sulle voci per conoscere il significato."
                           << "" << 246;
    QTest::newRow("genesis") << "frmAlimentazione"
                             << "Label2"
                             << "Le sostanze grasse sono per le piante un utile materiale di riserva."
                             << "secondo il seguente schema:" << 348;
    QTest::newRow("composition") << "frmAlimentazione"
                                 << "Label13"
                                 << "L'olio di oliva è formato per quasi il 99% da gliceridi, e per l'1% da sostanze "
                                    "insaponificabili."
                                 << "" << 764;
  }

  void longCaptionsAreInPlace() {
    QFETCH(QString, screen);
    QFETCH(QString, label);
    QFETCH(QString, opening);
    QFETCH(QString, ending);
    QFETCH(int, length);
    // Read from the opened window and not from the catalogue, so a caption that is put in place
    // when the screen is created is covered too.
    const QString caption = open(screenNamed(screen)).labelCaption(label.toStdString());
    QVERIFY2(caption.startsWith(opening), qPrintable(caption));
    QVERIFY(caption.endsWith(ending));
    QCOMPARE(characters(caption), length);
  }

  // The load step runs once, at creation, before the first view.
  void theCompositionTextIsThereAtTheFirstView() {
    // The definition holds neither a caption nor a caption text for this label, so whatever the
    // window shows below must have been put there by the load step.
    const ControlDef* stored = controlOf(ScreenId::frmAlimentazione, "Label13");
    QVERIFY(stored != nullptr);
    QVERIFY(stored->caption.empty() && stored->captionText.empty());

    // Fetched with window() so that the caption can be read before open() shows the screen.
    // Opening it first would not prove that the text precedes the first view.
    ScreenWindow& nutrition = window(ScreenId::frmAlimentazione);  // created, not yet shown
    const QString text = contentText("frmAlimentazione.Label13.caption");
    QVERIFY(!nutrition.isVisible());
    QCOMPARE(nutrition.labelCaption("Label13"), text);
    open(ScreenId::frmAlimentazione);
    // Leaves for the map and comes back by its "Label9". The same window must still hold exactly
    // the same text, so a second showing may neither clear it nor add to it.
    click(nutrition, "Command1");
    ScreenWindow& map = window(ScreenId::frmProgetto);
    QVERIFY(QTest::qWaitForWindowExposed(&map));
    click(map, "Label9");
    QVERIFY(nutrition.isVisible());
    QCOMPARE(nutrition.labelCaption("Label13"), text);
  }

  // The third column takes one of three words: "arrow" is checked by shape, "hand" by the hot spot
  // 12,1, and any other word, here "pointing hand", by 16,16. A misspelt word would therefore be
  // taken for the pointing hand.
  void cursors_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");  // empty: a point on the background
    QTest::addColumn<QString>("pointer");
    QTest::newRow("Grafici on production") << "frmProduzione"
                                           << "Label13"
                                           << "pointing hand";
    QTest::newRow("Comosizione link") << "frmProduzione"
                                      << "Label12"
                                      << "pointing hand";
    QTest::newRow("drupe text") << "frmProduzione"
                                << "Label6"
                                << "arrow";
    // The screen has a stored icon of its own among the marked cursors. If it were applied to the
    // background, the shape would no longer be the arrow and this row would fail.
    QTest::newRow("production background") << "frmProduzione"
                                           << ""
                                           << "arrow";
    QTest::newRow("Grafici on tables") << "frmComposizioneOlive"
                                       << "Label13"
                                       << "pointing hand";
    QTest::newRow("olives photograph") << "frmComposizioneOlive"
                                       << "Image3"
                                       << "arrow";
    QTest::newRow("Proprietà alimentari") << "frmAlimentazione"
                                          << "Label14"
                                          << "hand";
    QTest::newRow("Tannino") << "frmAlimentazione"
                             << "Label4"
                             << "arrow";
    QTest::newRow("Glucosio") << "frmAlimentazione"
                              << "Label7"
                              << "arrow";
  }

  void cursors() {
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, pointer);
    ScreenWindow& shown = open(screenNamed(screen));
    // The background point is given in design coordinates and has to be converted by onScreen(),
    // whereas the centre of controlRect() is already in the client area's coordinates.
    const QPoint point =
        control.isEmpty() ? onScreen(shown, QPoint(700, 500)) : shown.controlRect(control.toStdString()).center();
    moveTo(&shown.clientArea(), point);
    const QCursor cursor = shown.clientArea().cursor();
    if (pointer == "arrow") {
      QCOMPARE(cursor.shape(), Qt::ArrowCursor);
    } else {
      // The link cursors are told apart by hot spot because the shape alone would not say which of
      // the two items is in use.
      QCOMPARE(cursor.hotSpot(), pointer == "hand" ? kHandCursorHotSpot : kPointingHandHotSpot);
    }
  }

  // The focus starts on "Esci": the space bar at once ends the program.
  void spaceOnTheChartsQuits() {
    ScreenWindow& charts = open(ScreenId::frmGrafici);
    // Focus arrives only once the window has been activated, which may take some turns of the
    // event loop, so this retries instead of comparing once. Without the wait the key could go to
    // no widget at all.
    QTRY_COMPARE(QApplication::focusWidget(), charts.controlWidget("Command1"));
    // Sends both press and release; a push button acts on the release of the space bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(lifetime_.ends, 1);
  }
};

// Supplies main() with a QApplication, which widget tests need. The moc include has to follow
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(FruitCompositionChapterTest)
#include "tst_fruit_composition_chapter.moc"
