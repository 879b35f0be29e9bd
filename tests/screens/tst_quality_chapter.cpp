// The quality, nutrition and stories chapter: every link and button goes to
// its fixed target in the right order (frmRacconto's "Ritorna" hides before it
// shows), every "Esci" quits, images, headings and backgrounds do nothing,
// the keyboard order runs over the buttons, and the drawn pictures have the
// sizes their images are designed with.

#include "app/Screen.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "tests/support/CatalogueLookup.h"
#include "tests/support/OnScreen.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/WindowEvents.h"

#include <QPushButton>
#include <QTest>

class QualityChapterTest : public ProgramFixture {
  Q_OBJECT

 private slots:
  void init() { startProgram(); }
  void cleanup() { registry_.reset(); }

  void eachLinkGoesToItsTarget_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("hidesFirst");
    QTest::addColumn<bool>("isLabel");
    struct Row {
      const char* from;
      const char* control;
      const char* target;
      bool hidesFirst;
      bool isLabel;
    };
    const Row rows[] = {
        {"frmValdessa", "Command1", "frmProgetto", false, false},
        {"frmValdessa", "Command3", "frmProprietàAlimentari", false, false},
        {"frmValdessa", "Label1", "frmRacconto", false, true},
        {"frmRacconto", "Command2", "frmValdessa", true, false},
        {"frmProprietàAlimentari", "Command1", "frmProgetto", false, false},
        {"frmProprietàAlimentari", "Label1", "frmSport", false, true},
        {"frmSport", "cdmRitorna", "frmProprietàAlimentari", false, false},
        {"frmOlioSalute", "Command1", "frmProgetto", false, false},
        {"frmStoria", "Command1", "frmOliodoliva", false, false},
    };
    for (const Row& row : rows) {
      QTest::addRow("%s %s", row.from, row.control)
          << QString::fromUtf8(row.from) << row.control << QString::fromUtf8(row.target) << row.hidesFirst
          << row.isLabel;
    }
  }

  void eachLinkGoesToItsTarget() {
    QFETCH(QString, from);
    QFETCH(QString, control);
    QFETCH(QString, target);
    QFETCH(bool, hidesFirst);
    QFETCH(bool, isLabel);
    ScreenWindow& source = open(screenNamed(from));
    if (isLabel) {
      moveTo(&source.clientArea(), source.controlRect(control.toStdString()).center());
      QCOMPARE(source.clientArea().cursor().shape(), Qt::PointingHandCursor);
    }
    WindowEvents events;
    click(source, control);

    const QStringList expected = hidesFirst ? QStringList{"hide " + from, "show " + target}
                                            : QStringList{"show " + target, "hide " + from};
    QCOMPARE(events.seen, expected);
    QVERIFY(registry_->isShown(screenNamed(target)));
    QCOMPARE(shownCount(), 1);
    QVERIFY(information_.shown.empty());
  }

  // "Ritorna" is a fixed target, not a history.
  void propertiesRitornaLeadsToTheMapWhateverTheOpener_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("control");
    QTest::newRow("from frmValdessa AVANTI") << "frmValdessa" << "Command3";
    QTest::newRow("back from frmSport") << "frmSport" << "cdmRitorna";
    QTest::newRow("from the map") << "frmProgetto" << "Label7";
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

  void everyEsciQuits_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::newRow("frmValdessa") << "frmValdessa" << "Command2";
    QTest::newRow("frmProprietàAlimentari") << QString::fromUtf8("frmProprietàAlimentari") << "Command2";
    QTest::newRow("frmSport") << "frmSport" << "Command2";
    QTest::newRow("frmOlioSalute") << "frmOlioSalute" << "Command2";
    QTest::newRow("frmRacconto") << "frmRacconto" << "Command1";
    QTest::newRow("frmStoria") << "frmStoria" << "Command2";
  }

  void everyEsciQuits() {
    QFETCH(QString, screen);
    QFETCH(QString, control);
    registry_->screen(ScreenId::frmValdessa);  // other screens loaded and hidden change nothing
    ScreenWindow& shown = open(screenNamed(screen));
    QCOMPARE(qobject_cast<QPushButton*>(shown.controlWidget(control.toStdString()))->text(), QString("Esci"));
    click(shown, control);
    QCOMPARE(lifetime_.ends, 1);
    QVERIFY(registry_->hasQuit());
  }

  // Images, the two heading labels and the backgrounds have no handler: a
  // click there changes nothing and the pointer stays the arrow. Points are
  // design pixels, inside the designed 800 x 553 area.
  void inertPlacesDoNothing_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPoint>("point");
    QTest::newRow("frmValdessa quality page") << "frmValdessa" << QPoint(400, 250);
    QTest::newRow("frmValdessa map") << "frmValdessa" << QPoint(10, 10);
    QTest::newRow("frmValdessa background") << "frmValdessa" << QPoint(780, 546);
    const QString properties = QString::fromUtf8("frmProprietàAlimentari");
    QTest::newRow("digestibility page") << properties << QPoint(200, 100);
    QTest::newRow("cholesterol page") << properties << QPoint(200, 400);
    QTest::newRow("ageing page") << properties << QPoint(700, 350);
    QTest::newRow("bottles") << properties << QPoint(680, 80);
    QTest::newRow("frmSport heading") << "frmSport" << QPoint(430, 20);
    QTest::newRow("frmSport page") << "frmSport" << QPoint(400, 250);
    QTest::newRow("frmSport pool") << "frmSport" << QPoint(40, 100);
    QTest::newRow("frmSport footballer") << "frmSport" << QPoint(40, 300);
    QTest::newRow("frmOlioSalute page") << "frmOlioSalute" << QPoint(300, 200);
    QTest::newRow("frmOlioSalute tree") << "frmOlioSalute" << QPoint(650, 150);
    QTest::newRow("frmOlioSalute bottles") << "frmOlioSalute" << QPoint(650, 400);
    QTest::newRow("frmRacconto page") << "frmRacconto" << QPoint(300, 200);
    QTest::newRow("frmRacconto woodcut") << "frmRacconto" << QPoint(700, 90);
    QTest::newRow("frmRacconto globe") << "frmRacconto" << QPoint(720, 240);
    QTest::newRow("frmStoria heading") << "frmStoria" << QPoint(380, 15);
    QTest::newRow("frmStoria page") << "frmStoria" << QPoint(300, 250);
    QTest::newRow("frmStoria bust") << "frmStoria" << QPoint(765, 100);
    QTest::newRow("frmStoria background") << "frmStoria" << QPoint(780, 546);
  }

  void inertPlacesDoNothing() {
    QFETCH(QString, screen);
    QFETCH(QPoint, point);
    ScreenWindow& shown = open(screenNamed(screen));
    point = onScreen(shown, point);
    moveTo(&shown.clientArea(), point);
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
    QTest::newRow("frmValdessa") << "frmValdessa" << QStringList{"Command1", "Command2", "Command3"};
    QTest::newRow("frmProprietàAlimentari") << QString::fromUtf8("frmProprietàAlimentari")
                                             << QStringList{"Command1", "Command2"};
    QTest::newRow("frmSport") << "frmSport" << QStringList{"cdmRitorna", "Command2"};
    QTest::newRow("frmOlioSalute") << "frmOlioSalute" << QStringList{"Command1", "Command2"};
    QTest::newRow("frmRacconto") << "frmRacconto" << QStringList{"Command2", "Command1"};
    QTest::newRow("frmStoria") << "frmStoria" << QStringList{"Command1", "Command2"};
  }

  void keyboardOrderRunsOverTheButtons() {
    QFETCH(QString, screen);
    QFETCH(QStringList, order);
    ScreenWindow& shown = open(screenNamed(screen));
    QTRY_COMPARE(QApplication::focusWidget(), shown.controlWidget(order.first().toStdString()));
    for (qsizetype next = 1; next <= order.size(); ++next) {
      tabToNextWindowedControl();
      QCOMPARE(QApplication::focusWidget(), shown.controlWidget(order[next % order.size()].toStdString()));
    }
  }

  // The built-in bitmaps of the chapter are exactly as large as the images
  // that show them.
  void bitmapsFitTheirImages_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QSize>("pixels");
    const QString properties = QString::fromUtf8("frmProprietàAlimentari");
    QTest::newRow("map of Italy") << "frmValdessa" << "Image2" << QSize(167, 163);
    QTest::newRow("bottles (properties)") << properties << "Image4" << QSize(167, 145);
    QTest::newRow("swimming pool") << "frmSport" << "Image2" << QSize(152, 152);
    QTest::newRow("footballer") << "frmSport" << "Image3" << QSize(134, 153);
    QTest::newRow("old olive tree") << "frmOlioSalute" << "Image2" << QSize(205, 227);
    QTest::newRow("bottles (health)") << "frmOlioSalute" << "Image4" << QSize(167, 145);
    QTest::newRow("orchard woodcut") << "frmRacconto" << "Image2" << QSize(134, 93);
    QTest::newRow("globe") << "frmRacconto" << "Image3" << QSize(78, 114);
    QTest::newRow("bust") << "frmStoria" << "Image2" << QSize(93, 118);
  }

  void bitmapsFitTheirImages() {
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

QTEST_MAIN(QualityChapterTest)
#include "tst_quality_chapter.moc"
