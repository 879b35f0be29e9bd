// The quality, nutrition and stories chapter: every link and button goes to
// its fixed target in the right order (frmRacconto's "Ritorna" hides before it
// shows), and the drawn pictures have the sizes their images are designed
// with. What every screen does alike (inert clicks, the keyboard order,
// "Esci") is in tst_every_screen.

#include "app/Screen.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "tests/support/CatalogueLookup.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/WindowEvents.h"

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
