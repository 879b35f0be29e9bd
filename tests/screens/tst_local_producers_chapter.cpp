// The local producers chapter: the concept map opens its three screens, every
// button goes to its fixed target (shown before the source is hidden), every
// "Esci" quits, nothing else on the four screens reacts to a click or shows a
// hand, the keyboard order runs over the buttons, and the built-in pictures
// have the sizes their images are designed with.

#include "app/Screen.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "tests/support/CatalogueLookup.h"
#include "tests/support/OnScreen.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/WindowEvents.h"

#include <QPushButton>
#include <QTest>

// Drives the chapter's windows through simulated mouse and keyboard input and compares what
// follows with tables of expected results. Apart from the round trip, each test is a pair: the
// slot ending in _data fills rows, and Qt Test runs the slot of the same name once per row. Rows
// carry screen names as text, which screenNamed turns into the ids the fixture works with. Effects
// are read from state shared with the fixture: registry_ for what is shown, lifetime_ for quits
// and information_ for messages. The picture test opens no screen and compares stored pictures
// with control definitions instead.
class LocalProducersChapterTest : public ProgramFixture {
  Q_OBJECT

 private:
  // A control that is not a push button gives a null string, so comparing it with a real caption
  // fails the row instead of dereferencing null. A null QString equals an empty one, so this check
  // means something only for captions that are not empty.
  QString buttonText(ScreenWindow& on, const QString& control) {
    auto* button = qobject_cast<QPushButton*>(on.controlWidget(control.toStdString()));
    return button == nullptr ? QString() : button->text();
  }

 private slots:
  // Qt Test calls this before each data row, not just once per test function, so a row that
  // navigates or quits leaves no open screens to the next one.
  void init() { startProgram(); }
  // Runs after each row even when a check has failed and returned early, so the registry is gone
  // before the next start.
  void cleanup() { registry_.reset(); }

  // The map's three links into the chapter, then every button of the chapter
  // that goes somewhere. An empty caption marks a link label.
  void eachLinkGoesToItsTarget_data() {
    // Values are streamed into a row by position, so the order of these columns must match the
    // order of the << chain that fills them.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("target");
    struct Row {
      const char* from;
      const char* control;
      const char* caption;
      const char* target;
    };
    const Row rows[] = {
        {"frmProgetto", "Label16", "", "frmOlioValdessese"},
        {"frmProgetto", "Label17", "", "frmOlioCorvaso"},
        {"frmProgetto", "Label18", "", "frmCooperativaFiorente"},
        {"frmOlioValdessese", "Command1", "Ritorna", "frmProgetto"},
        {"frmOlioCorvaso", "Command1", "Ritorna", "frmProgetto"},
        {"frmCooperativaFiorente", "Command1", "Ritorna", "frmProgetto"},
        {"frmCooperativaFiorente", "Command2", "Continua", "frmCooperativaFiorente2"},
        {"frmCooperativaFiorente2", "Command1", "Ritorna", "frmCooperativaFiorente"},
    };
    for (const Row& row : rows) {
      // The row name joins source and control, as in "frmProgetto Label16". Both are needed for a
      // unique name, since Command1 occurs on several screens.
      QTest::addRow("%s %s", row.from, row.control) << row.from << row.control << row.caption << row.target;
    }
  }

  void eachLinkGoesToItsTarget() {
    QFETCH(QString, from);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, target);
    ScreenWindow& source = open(screenNamed(from));
    if (caption.isEmpty()) {
      // The hand is looked for on the client area, not on a widget of the label's own, so the
      // pointer has to be over the label's rectangle before the shape is read.
      moveTo(&source.clientArea(), source.controlRect(control.toStdString()).center());
      QCOMPARE(source.clientArea().cursor().shape(), Qt::PointingHandCursor);
    } else {
      QCOMPARE(buttonText(source, control), caption);
    }
    // Recording starts after the source is open and before the click, so the source's own
    // appearance does not enter the list.
    WindowEvents events;
    click(source, control);

    // The whole list is compared, so a reversed order or an extra window event fails too. For
    // Label16 it must be "show frmOlioValdessese", then "hide frmProgetto".
    QCOMPARE(events.seen, (QStringList{"show " + target, "hide " + from}));
    QVERIFY(registry_->isShown(screenNamed(target)));
    QCOMPARE(shownCount(), 1);
    QVERIFY(information_.shown.empty());
  }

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

  void everyEsciQuits_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::newRow("frmOlioValdessese") << "frmOlioValdessese" << "Command2";
    QTest::newRow("frmOlioCorvaso") << "frmOlioCorvaso" << "Command2";
    // Here Command2 is "Continua", so the quit button is Command3; on the other three screens it
    // is Command2.
    QTest::newRow("frmCooperativaFiorente") << "frmCooperativaFiorente" << "Command3";
    QTest::newRow("frmCooperativaFiorente2") << "frmCooperativaFiorente2" << "Command2";
  }

  void everyEsciQuits() {
    QFETCH(QString, screen);
    QFETCH(QString, control);
    // In the frmOlioCorvaso row this is the tested screen itself, which is then loaded before it
    // is opened.
    registry_->screen(ScreenId::frmOlioCorvaso);  // other screens loaded and hidden change nothing
    ScreenWindow& shown = open(screenNamed(screen));
    // Checked before the click, so a wrong control name in the table is reported as a wrong
    // caption and not as a missing quit.
    QCOMPARE(buttonText(shown, control), QString("Esci"));
    click(shown, control);
    QCOMPARE(lifetime_.ends, 1);
    QVERIFY(registry_->hasQuit());
  }

  // Headings, images and the backgrounds have no handler: a click there
  // changes nothing and the pointer stays the arrow. Points are design
  // pixels, inside the designed 800 x 553 area.
  void inertPlacesDoNothing_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPoint>("point");
    QTest::newRow("Valdessese heading") << "frmOlioValdessese" << QPoint(456, 68);
    QTest::newRow("Valdessese map") << "frmOlioValdessese" << QPoint(80, 90);
    QTest::newRow("Valdessese text") << "frmOlioValdessese" << QPoint(300, 300);
    // Close to the bottom right corner: 20 pixels from the right edge and 7 from the bottom of the
    // design area. The other background rows use the same point.
    QTest::newRow("Valdessese background") << "frmOlioValdessese" << QPoint(780, 546);
    QTest::newRow("Corvaso logo") << "frmOlioCorvaso" << QPoint(58, 60);
    QTest::newRow("Corvaso banner") << "frmOlioCorvaso" << QPoint(280, 60);
    QTest::newRow("Corvaso twig") << "frmOlioCorvaso" << QPoint(476, 60);
    QTest::newRow("Corvaso bottles") << "frmOlioCorvaso" << QPoint(630, 100);
    QTest::newRow("Corvaso heading") << "frmOlioCorvaso" << QPoint(284, 152);
    QTest::newRow("Corvaso page") << "frmOlioCorvaso" << QPoint(300, 350);
    QTest::newRow("Corvaso background") << "frmOlioCorvaso" << QPoint(780, 546);
    QTest::newRow("Fiorente label") << "frmCooperativaFiorente" << QPoint(90, 130);
    QTest::newRow("Fiorente plaque") << "frmCooperativaFiorente" << QPoint(215, 70);
    QTest::newRow("Fiorente building") << "frmCooperativaFiorente" << QPoint(500, 150);
    QTest::newRow("Fiorente first text") << "frmCooperativaFiorente" << QPoint(300, 350);
    QTest::newRow("Fiorente second text") << "frmCooperativaFiorente" << QPoint(300, 490);
    QTest::newRow("Fiorente background") << "frmCooperativaFiorente" << QPoint(780, 546);
    QTest::newRow("Fiorente2 bottling text") << "frmCooperativaFiorente2" << QPoint(300, 50);
    QTest::newRow("Fiorente2 bottle") << "frmCooperativaFiorente2" << QPoint(700, 150);
    QTest::newRow("Fiorente2 machinery") << "frmCooperativaFiorente2" << QPoint(100, 300);
    QTest::newRow("Fiorente2 wheels") << "frmCooperativaFiorente2" << QPoint(500, 300);
    QTest::newRow("Fiorente2 thumbnails") << "frmCooperativaFiorente2" << QPoint(400, 450);
    QTest::newRow("Fiorente2 background") << "frmCooperativaFiorente2" << QPoint(780, 546);
  }

  void inertPlacesDoNothing() {
    QFETCH(QString, screen);
    QFETCH(QPoint, point);
    ScreenWindow& shown = open(screenNamed(screen));
    // From here on the point is in the client area's own coordinates. The pointer move and the
    // click both use the converted value, so they hit the same spot.
    point = onScreen(shown, point);
    moveTo(&shown.clientArea(), point);
    // Read before the click, while the pointer rests on the spot, so it shows the shape a reader
    // sees on hovering.
    QCOMPARE(shown.clientArea().cursor().shape(), Qt::ArrowCursor);
    clickAt(&shown.clientArea(), point);
    QVERIFY(shown.isVisible());
    QCOMPARE(shownCount(), 1);
    QVERIFY(information_.shown.empty());
    QCOMPARE(lifetime_.ends, 0);
  }

  void keyboardOrderRunsOverTheButtons_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("frmOlioValdessese") << "frmOlioValdessese" << QStringList{"Command1", "Command2"};
    QTest::newRow("frmOlioCorvaso") << "frmOlioCorvaso" << QStringList{"Command1", "Command2"};
    QTest::newRow("frmCooperativaFiorente") << "frmCooperativaFiorente"
                                            << QStringList{"Command1", "Command2", "Command3"};
    QTest::newRow("frmCooperativaFiorente2") << "frmCooperativaFiorente2" << QStringList{"Command1", "Command2"};
  }

  void keyboardOrderRunsOverTheButtons() {
    QFETCH(QString, screen);
    QFETCH(QStringList, order);
    ScreenWindow& shown = open(screenNamed(screen));
    // Focus arrives through the event loop once the window becomes active, so this waits for it
    // instead of comparing at once.
    QTRY_COMPARE(QApplication::focusWidget(), shown.controlWidget(order.first().toStdString()));
    // The bound includes order.size() so that the last Tab has to wrap round. With three buttons,
    // next runs 1, 2, 3 and the expected controls are Command2, Command3, Command1.
    for (qsizetype next = 1; next <= order.size(); ++next) {
      // The key goes to whichever widget has the focus now, so each step continues from where the
      // previous Tab landed.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), shown.controlWidget(order[next % order.size()].toStdString()));
    }
  }

  // Every built-in picture of the chapter, bitmap or page, is exactly as
  // large as its image, in whole pixels of 15 twips.
  void picturesFitTheirImages_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("area page") << "frmOlioValdessese" << "Image1" << QSize(718, 494);
    QTest::newRow("Corvaso logo") << "frmOlioCorvaso" << "Image1" << QSize(100, 112);
    QTest::newRow("tradition banner") << "frmOlioCorvaso" << "Image2" << QSize(344, 103);
    QTest::newRow("olive twig") << "frmOlioCorvaso" << "Image3" << QSize(41, 77);
    QTest::newRow("Corvaso bottles") << "frmOlioCorvaso" << "Image4" << QSize(227, 182);
    QTest::newRow("mill page") << "frmOlioCorvaso" << "Image5" << QSize(643, 365);
    QTest::newRow("gold plaque") << "frmCooperativaFiorente" << "Image1" << QSize(96, 148);
    QTest::newRow("oil label") << "frmCooperativaFiorente" << "Image2" << QSize(179, 258);
    QTest::newRow("certificate") << "frmCooperativaFiorente" << "Image3" << QSize(118, 143);
    QTest::newRow("first text") << "frmCooperativaFiorente" << "Image5" << QSize(654, 238);
    QTest::newRow("second text") << "frmCooperativaFiorente" << "Image6" << QSize(643, 64);
    QTest::newRow("building") << "frmCooperativaFiorente" << "Image7" << QSize(646, 311);
    QTest::newRow("bottling text") << "frmCooperativaFiorente2" << "Image1" << QSize(643, 64);
    QTest::newRow("bottle") << "frmCooperativaFiorente2" << "Image2" << QSize(121, 301);
    QTest::newRow("machinery") << "frmCooperativaFiorente2" << "Image3" << QSize(646, 318);
    QTest::newRow("crushing wheels") << "frmCooperativaFiorente2" << "Image4" << QSize(646, 246);
    QTest::newRow("thumbnails") << "frmCooperativaFiorente2" << "Image5" << QSize(646, 103);
  }

  // The expected size is checked against two independent sources, the decoded picture and the
  // control's definition, so a failure tells which of them disagrees with the table.
  void picturesFitTheirImages() {
    QFETCH(QString, screen);
    QFETCH(QString, image);
    QFETCH(QSize, pixels);
    const EmbeddedPictureLibrary library(builtInItems());
    // Pictures are looked up by screen, control and property, for example
    // "frmOlioValdessese.Image1.Picture".
    const SharedPicture picture = library.picture((screen + "." + image + ".Picture").toStdString());
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->sizeInPixels(), pixels);
    const ControlDef* control = controlOf(screenNamed(screen), image.toStdString());
    QVERIFY(control != nullptr && control->hasPicture);
    // Control sizes are held in twips: the area page of 718 x 494 pixels needs a control of 10770
    // x 7410.
    QCOMPARE(QSize(control->size.width, control->size.height), pixels * 15);
  }
};

// Supplies main() with the application object that widgets need. The .moc include has to stay
// below the class, because the Q_OBJECT code in it needs the full definition.
QTEST_MAIN(LocalProducersChapterTest)
#include "tst_local_producers_chapter.moc"
