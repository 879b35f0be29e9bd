// The local producers chapter: the concept map opens its three screens, every
// button goes to its fixed target (shown before the source is hidden), and
// the built-in pictures have the sizes their images are designed with. What
// every screen does alike (inert clicks, the keyboard order, "Esci") is in
// tst_every_screen.

#include "app/Screen.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "tests/support/CatalogueLookup.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/WindowEvents.h"

#include <QPushButton>
#include <QTest>

class LocalProducersChapterTest : public ProgramFixture {
  Q_OBJECT

 private:
  QString buttonText(ScreenWindow& on, const QString& control) {
    auto* button = qobject_cast<QPushButton*>(on.controlWidget(control.toStdString()));
    return button == nullptr ? QString() : button->text();
  }

 private slots:
  void init() { startProgram(); }
  void cleanup() { registry_.reset(); }

  // The map's three links into the chapter, then every button of the chapter
  // that goes somewhere. An empty caption marks a link label.
  void eachLinkGoesToItsTarget_data() {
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
      moveTo(&source.clientArea(), source.controlRect(control.toStdString()).center());
      QCOMPARE(source.clientArea().cursor().shape(), Qt::PointingHandCursor);
    } else {
      QCOMPARE(buttonText(source, control), caption);
    }
    WindowEvents events;
    click(source, control);

    QCOMPARE(events.seen, (QStringList{"show " + target, "hide " + from}));
    QVERIFY(registry_->isShown(screenNamed(target)));
    QCOMPARE(shownCount(), 1);
    QVERIFY(information_.shown.empty());
  }

  // "Ritorna" is a fixed target, not a history: the second screen leads back
  // to the first, and the first to the map.
  void cooperativeRoundTripEndsOnTheMap() {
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

  void picturesFitTheirImages() {
    QFETCH(QString, screen);
    QFETCH(QString, image);
    QFETCH(QSize, pixels);
    const EmbeddedPictureLibrary library(builtInItems());
    const SharedPicture picture = library.picture((screen + "." + image + ".Picture").toStdString());
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->sizeInPixels(), pixels);
    const ControlDef* control = controlOf(screenNamed(screen), image.toStdString());
    QVERIFY(control != nullptr && control->hasPicture);
    QCOMPARE(QSize(control->size.width, control->size.height), pixels * 15);
  }
};

QTEST_MAIN(LocalProducersChapterTest)
#include "tst_local_producers_chapter.moc"
