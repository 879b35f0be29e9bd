// The title screen as a user meets it: focus at start, every link, the two
// information boxes (real message boxes), the File menu, the close button and
// its colours. Its "Esci" button and menu item are in tst_every_screen.

#include "app/Screen.h"
#include "media/ContentText.h"
#include "tests/support/InformationBoxRound.h"
#include "tests/support/OnScreen.h"
#include "tests/support/ProgramFixture.h"
#include "ui/InformationBox.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

class TitleScreenTest : public ProgramFixture {
  Q_OBJECT

 private:
  MessageBoxInformation messageBoxes_;

  ScreenWindow& title() { return registry_->screen(ScreenId::frmTitolo).window(); }

 private slots:
  void init() {
    startProgram(&messageBoxes_);
    open(ScreenId::frmTitolo);
  }

  void cleanup() { registry_.reset(); }

  void opensWithItsCaptionAndAvantiFocused() {
    QCOMPARE(title().windowTitle(),
             QString("Istituto Comprensivo di Valdessa -  Progetto Sorgenta - Olio e sua derivazione -"));
    QVERIFY(title().windowState() & Qt::WindowMaximized);
    auto* avanti = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QVERIFY(avanti != nullptr);
    QCOMPARE(avanti->text(), QString("AVANTI"));
    QVERIFY(qobject_cast<QCheckBox*>(title().controlWidget("chk1"))->isChecked());
    QTest::keyClick(avanti, Qt::Key_Return);
    QVERIFY(registry_->isShown(ScreenId::frmBotanica));
    QVERIFY(!registry_->isShown(ScreenId::frmTitolo));
  }

  void linksReachTheirScreens_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("offset");  // design pixels from the control's top-left; (-1,-1) for its centre
    QTest::addColumn<int>("target");
    const QPoint centre(-1, -1);
    QTest::newRow("AVANTI") << "Command1" << centre << int(ScreenId::frmBotanica);
    QTest::newRow("European flag") << "Image1" << centre << int(ScreenId::frmEuropa);
    QTest::newRow("small flag photograph") << "Image5" << centre << int(ScreenId::frmItalia);
    // At start imgCorrente and the check box leave it only a sliver at the
    // bottom right: pixels 113-115 across, 89-92 down.
    QTest::newRow("waving flag beside imgCorrente") << "imgBandiera01" << QPoint(98, 82) << int(ScreenId::frmItalia);
    QTest::newRow("Il Gruppo di Lavoro") << "Label4" << centre << int(ScreenId::frmGruppoLavoro);
    QTest::newRow("Il Progetto") << "Label5" << centre << int(ScreenId::frmProgetto);
  }

  void linksReachTheirScreens() {
    QFETCH(QString, control);
    QFETCH(QPoint, offset);
    QFETCH(int, target);
    const QRect rect = title().controlRect(control.toStdString());
    QVERIFY(!rect.isEmpty());
    clickAt(&title().clientArea(),
            offset == QPoint(-1, -1) ? rect.center() : onScreen(title(), control.toStdString(), offset));
    QVERIFY(registry_->isShown(ScreenId(target)));
    QVERIFY(!registry_->isShown(ScreenId::frmTitolo));
  }

  void theFlagUnderImgCorrenteAndTheCheckBoxTakesNoClick() {
    for (const QPoint offset : {QPoint(30, 30), QPoint(30, 83)}) {
      clickAt(&title().clientArea(), onScreen(title(), "imgBandiera01", offset));
      QVERIFY(registry_->isShown(ScreenId::frmTitolo));
      QVERIFY(!registry_->isLoaded(ScreenId::frmItalia));
    }
    QCOMPARE(title().checkBoxValue(CheckBoxControl{"chk1"}), 0);  // the second click was the check box's
  }

  void informationBoxes_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("length");
    QTest::newRow("?") << "Label3"
                       << "INFORMAZIONE PRELIMINARI"
                       << "Il presente programma è un ipertesto e come tale le scritte in azzurro rappresentano "
                          "l'ingresso ai vari link e basta chiccare su di esse per accedere ad altre pagine."
                       << 435;
    QTest::newRow("La Scuola e il territorio")
        << "Label6"
        << "LA SCUOLA E TERRITORIO"
        << "L'Istituto comprensivo di Scuola materna, Elementare e Media si trova a Valdessa." << 824;
  }

  void informationBoxes() {
    QFETCH(QString, label);
    QFETCH(QString, title);
    QFETCH(QString, opening);
    QFETCH(int, length);
    const QPoint link = this->title().controlRect(label.toStdString()).center();
    QWidget* focusBefore = QApplication::focusWidget();

    const auto boxes = openBoxTwice(
        this, [&] { clickAt(&this->title().clientArea(), link); },
        // The screens take no input meanwhile.
        [&] { clickAt(&this->title().clientArea(), this->title().controlRect("Label5").center()); });
    for (const ShownBox& box : boxes) expectInformationBox(box, title, opening, length);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!registry_->isLoaded(ScreenId::frmProgetto));
    QVERIFY(registry_->isShown(ScreenId::frmTitolo));
    QTRY_COMPARE(QApplication::focusWidget(), focusBefore);
    QCOMPARE(this->title().checkBoxValue(CheckBoxControl{"chk1"}), 1);
  }

  void theFileMenu() {
    const QList<QAction*> items = title().menuBar()->actions();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0]->text(), QString("File"));
    QStringList captions;
    for (QAction* item : items[0]->menu()->actions()) captions << (item->isSeparator() ? "-" : item->text());
    // The designed items in their order, then the program's own.
    QCOMPARE(captions, (QStringList{"Stampa", "-", "Stampa tutte le pagine", "-", "Esci", "-", "Cerca nel libro…",
                                    "Leggi ad alta voce", "Pausa o ripresa della lettura", "Ferma la lettura",
                                    "Lettura più veloce", "Lettura più lenta"}));
  }

  // The window's close button quits as "Esci" does (every "Esci" is in the
  // every-screen suite).
  void theCloseButtonQuits() {
    registry_->screen(ScreenId::frmProgetto);  // other screens loaded do not hold the program
    title().close();
    QCOMPARE(lifetime_.ends, 1);
    QVERIFY(!title().isVisible());
  }

  void drawsItsBandsInTheirColours() {
    const QImage image = title().clientArea().grab().toImage();
    const auto colourAt = [&](QPoint point) { return QColor(image.pixel(point)); };
    QCOMPARE(colourAt(onScreen(title(), "Label1", QPoint(3, 3))), QColor(255, 255, 0));
    QCOMPARE(colourAt(onScreen(title(), "Label2", QPoint(3, 3))), QColor(0, 192, 0));
    QCOMPARE(colourAt(onScreen(title(), "Label4", QPoint(2, 2))), QColor(255, 128, 128));
    QCOMPARE(colourAt(onScreen(title(), QPoint(400, 400))), QColor(255, 128, 0));  // the screen's orange
    QCOMPARE(title().controlDesignRect("Label2"), QRect(152, 48, 593, 81));
  }
};

QTEST_MAIN(TitleScreenTest)
#include "tst_title_screen.moc"
