// The cooking and recipes chapter: every way into, through and out of the
// kitchen screen and the six-page recipe book (each target shown before the
// source hides), the book paged to its end and back again, "Ritorna" on page 1
// leading to the kitchen however the book was opened, the window captions,
// and the built-in pictures sized as their images. What every screen does
// alike (inert clicks, the keyboard order, "Esci") is in tst_every_screen.

#include "app/Screen.h"
#include "tests/support/CatalogueLookup.h"
#include "tests/support/LinkRows.h"
#include "tests/support/OnScreen.h"
#include "tests/support/PictureFit.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/WindowEvents.h"

#include <QPushButton>
#include <QTest>

namespace {

// The recipe book, page 1 to page 6.
constexpr ScreenId kBook[] = {ScreenId::frmRicettario,  ScreenId::frmRicettario1, ScreenId::frmRicettario2,
                              ScreenId::frmRicettario3, ScreenId::frmRicettario4, ScreenId::frmRicettario5};

constexpr ScreenId kChapter[] = {ScreenId::frmOlioinCucina, ScreenId::frmRicettario,  ScreenId::frmRicettario1,
                                 ScreenId::frmRicettario2,  ScreenId::frmRicettario3, ScreenId::frmRicettario4,
                                 ScreenId::frmRicettario5};

// The tables keep several fields of a row to a line.
// clang-format off
// Every way into, through and out of the kitchen and the book.
constexpr LinkRow kKitchenWays[] = {
    {ScreenId::frmProgetto, "Label12", ScreenId::frmOlioinCucina},
    {ScreenId::frmProgetto, "Label13", ScreenId::frmRicettario},
    {ScreenId::frmOlioinCucina, "Command1", ScreenId::frmProgetto},
    {ScreenId::frmOlioinCucina, "Label1", ScreenId::frmRicettario},
    {ScreenId::frmRicettario, "Command1", ScreenId::frmOlioinCucina},
    {ScreenId::frmRicettario, "cdmContinua", ScreenId::frmRicettario1},
    {ScreenId::frmRicettario1, "Command1", ScreenId::frmRicettario},
    {ScreenId::frmRicettario1, "cdmContinua", ScreenId::frmRicettario2},
    {ScreenId::frmRicettario2, "Command1", ScreenId::frmRicettario1},
    {ScreenId::frmRicettario2, "cdmContinua", ScreenId::frmRicettario3},
    {ScreenId::frmRicettario3, "Command1", ScreenId::frmRicettario2},
    {ScreenId::frmRicettario3, "cdmContinua", ScreenId::frmRicettario4},
    {ScreenId::frmRicettario4, "Command1", ScreenId::frmRicettario3},
    {ScreenId::frmRicettario4, "cdmContinua", ScreenId::frmRicettario5},
    {ScreenId::frmRicettario5, "Command1", ScreenId::frmRicettario4},
};
// clang-format on

}  // namespace

class CookingChapterTest : public ProgramFixture {
  Q_OBJECT

 private slots:
  void init() { startProgram(); }
  void cleanup() { registry_.reset(); }

  void eachLinkShowsItsTargetThenHides_data() { addLinkRows(kKitchenWays); }

  void eachLinkShowsItsTargetThenHides() { expectLinkRowHolds(); }

  // Opened from the map, five "Continua" reach page 6, five "Ritorna" pass
  // back through every page to page 1, and page 1's "Ritorna" leads to the
  // kitchen, not back to the map.
  void theBookPagesForwardToItsEndAndBack() {
    click(open(ScreenId::frmProgetto), "Label13");
    QVERIFY(registry_->isShown(ScreenId::frmRicettario));

    WindowEvents events;
    QStringList expected;
    for (std::size_t page = 0; page + 1 < std::size(kBook); ++page) {
      click(window(kBook[page]), "cdmContinua");
      expected << "show " + nameOf(kBook[page + 1]) << "hide " + nameOf(kBook[page]);
    }
    QVERIFY(window(ScreenId::frmRicettario5).controlWidget("cdmContinua") == nullptr);
    for (std::size_t page = std::size(kBook) - 1; page > 0; --page) {
      click(window(kBook[page]), "Command1");
      expected << "show " + nameOf(kBook[page - 1]) << "hide " + nameOf(kBook[page]);
    }
    click(window(ScreenId::frmRicettario), "Command1");
    expected << "show frmOlioinCucina"
             << "hide frmRicettario";

    QCOMPARE(events.seen, expected);
    QCOMPARE(shownCount(), 1);
  }

  // Page 6 has only "Ritorna" and "Esci", at the right of the page.
  void theLastPageHasNoContinua() {
    ScreenWindow& last = open(ScreenId::frmRicettario5);
    const auto buttons = last.clientArea().findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(last.clientArea().childAt(onScreen(last, QPoint(9720, 720) / 15 + QPoint(4, 4))),
             last.controlWidget("Command1"));
    QCOMPARE(last.clientArea().childAt(onScreen(last, QPoint(9720, 1800) / 15 + QPoint(4, 4))),
             last.controlWidget("Command3"));
  }

  // The title bar changes from page to page exactly as designed.
  void windowCaptions_data() {
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QString>("caption");
    const QString book = QStringLiteral("Ricettario all'olio d'oliva e di olive");
    QTest::newRow("kitchen") << ScreenId::frmOlioinCucina << "Olio d'oliva in Cucina";
    QTest::newRow("page 1") << ScreenId::frmRicettario << book;
    QTest::newRow("page 2") << ScreenId::frmRicettario1 << book;
    QTest::newRow("page 3") << ScreenId::frmRicettario2 << "Recettario all'olio d'oliva e di olive";
    QTest::newRow("page 4") << ScreenId::frmRicettario3 << "Ricettario all'olio d'olive e di olive";
    QTest::newRow("page 5") << ScreenId::frmRicettario4 << book;
    QTest::newRow("page 6") << ScreenId::frmRicettario5 << book;
  }

  void windowCaptions() {
    QFETCH(ScreenId, screen);
    QFETCH(QString, caption);
    QCOMPARE(open(screen).windowTitle(), caption);
  }

  // Every picture of the chapter is built in, exactly as large as the image
  // that shows it, rounded to whole pixels.
  void picturesFitTheirImages_data() {
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QString>("image");
    for (ScreenId id : kChapter) {
      for (const ControlDef& control : screenCatalogue()[slotOf(id)]->controls) {
        if (control.kind != ControlKind::Image) continue;
        QTest::addRow("%s %s", screenName(id).data(), control.name.data()) << id << QString::fromUtf8(control.name);
      }
    }
  }

  void picturesFitTheirImages() {
    QFETCH(ScreenId, screen);
    QFETCH(QString, image);
    expectBuiltInPictureFits(screen, image);
  }
};

QTEST_MAIN(CookingChapterTest)
#include "tst_cooking_chapter.moc"
