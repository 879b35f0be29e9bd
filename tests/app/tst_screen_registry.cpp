// The screen registry: loading on first use, the navigation primitives and
// their order, state kept while hidden, quitting, and handler failures.

#include "app/PlatformError.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "screens/Screens.h"
#include "tests/support/RecordingInformation.h"
#include "tests/support/RecordingLifetime.h"
#include "tests/support/TestPictures.h"
#include "ui/PaintedLayer.h"
#include "ui/ScreenWindow.h"

#include <QTest>

#include <array>
#include <string>
#include <vector>

namespace {

// What the load steps and handlers of the test screens saw.
struct Journal {
  int loadSteps = 0;
  bool visibleDuringLoadStep = true;
  int ticks = 0;
  std::vector<std::string> windowEvents;  // "show frmX" / "hide frmX" in the order they happened
} journal;

void loadStep(Screen& screen) {
  ++journal.loadSteps;
  journal.visibleDuringLoadStep = screen.window().isVisible();
  screen.setLabelCaption(LabelControl{"Label1"}, "scritto dal caricamento");
}
void tick(Screen&) { ++journal.ticks; }
void failingHandler(Screen&) { throw PlatformError("Nessuna stampante disponibile"); }
void handlerAfterQuit(Screen&) { ++journal.loadSteps; }
void showBox(Screen& screen) { screen.showInformation("Titolo", "Testo"); }

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kLoadedControls[] = {
    {.kind = ControlKind::Label, .name = "Label1", .at = {0, 0}, .size = {3000, 600}},
    {.kind = ControlKind::Timer, .name = "Timer1", .intervalMs = 10, .handler = tick},
    {.kind = ControlKind::Label, .name = "Label2", .at = {0, 1500}, .size = {3000, 600}, .handler = failingHandler},
    {.kind = ControlKind::Label, .name = "Label3", .at = {0, 3000}, .size = {3000, 600}, .handler = showBox},
};

// frmBotanica stands for a screen with a load step, a timer and a failing link.
constexpr ScreenDefinition kScreenWithLoadStep{
    .id = ScreenId::frmBotanica,
    .caption = "Cenni Botanici e Varietà",
    .backColour = {0x000040C0},
    .designClientSize = {11160, 7080},
    .controls = kLoadedControls,
    .loadStep = loadStep,
};
// clang-format on

std::array<const ScreenDefinition*, kScreenCount> testCatalogue() {
  std::array<const ScreenDefinition*, kScreenCount> catalogue{};
  std::ranges::copy(screenCatalogue(), catalogue.begin());
  catalogue[slotOf(ScreenId::frmBotanica)] = &kScreenWithLoadStep;
  return catalogue;
}

// Records when the program's windows are shown and hidden.
class WindowEventRecorder final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
      if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        journal.windowEvents.push_back((event->type() == QEvent::Show ? "show " : "hide ") +
                                       watched->objectName().toStdString());
      }
    }
    return false;
  }
};

}  // namespace

class ScreenRegistryTest : public QObject {
  Q_OBJECT

 private:
  std::array<const ScreenDefinition*, kScreenCount> catalogue_ = testCatalogue();
  TestPictureLibrary pictures_;
  RecordingInformation information_;
  RecordingLifetime lifetime_;
  std::unique_ptr<ScreenRegistry> registry_;
  WindowEventRecorder recorder_;

  ScreenRegistry& registry() { return *registry_; }

 private slots:
  void init() {
    journal = {};
    lifetime_ = {};
    information_ = {};
    registry_ = std::make_unique<ScreenRegistry>(catalogue_, PlatformServices{pictures_, information_, lifetime_});
    qApp->installEventFilter(&recorder_);
  }

  void cleanup() {
    qApp->removeEventFilter(&recorder_);
    registry_.reset();
  }

  void startShowsOnlyTheTitleScreen() {
    registry().start();
    QVERIFY(registry().isShown(ScreenId::frmTitolo));
    for (std::size_t slot = 1; slot < kScreenCount; ++slot) QVERIFY(!registry().isLoaded(static_cast<ScreenId>(slot)));
  }

  void theLoadStepRunsOnceBeforeTheFirstShow() {
    registry().start();
    QCOMPARE(journal.loadSteps, 0);
    registry().goFromTo(ScreenId::frmTitolo, ScreenId::frmBotanica);
    QCOMPARE(journal.loadSteps, 1);
    QVERIFY(!journal.visibleDuringLoadStep);
    registry().goFromTo(ScreenId::frmBotanica, ScreenId::frmTitolo);
    registry().goFromTo(ScreenId::frmTitolo, ScreenId::frmBotanica);
    QCOMPARE(journal.loadSteps, 1);
    QCOMPARE(registry().screen(ScreenId::frmBotanica).window().labelCaption("Label1"),
             QString("scritto dal caricamento"));
  }

  void goFromToShowsTheTargetBeforeHidingTheSource() {
    registry().start();
    registry().screen(ScreenId::frmProgetto);  // loaded already: only show and hide remain
    journal.windowEvents.clear();
    registry().goFromTo(ScreenId::frmTitolo, ScreenId::frmProgetto);
    const std::vector<std::string> expected{"show frmProgetto", "hide frmTitolo"};
    QCOMPARE(journal.windowEvents, expected);
    QVERIFY(registry().isShown(ScreenId::frmProgetto));
    QVERIFY(!registry().isShown(ScreenId::frmTitolo));
  }

  void hideThenShowHidesFirst() {
    registry().start();
    registry().screen(ScreenId::frmGruppoLavoro);
    registry().goFromTo(ScreenId::frmTitolo, ScreenId::frmGruppoLavoro);
    journal.windowEvents.clear();
    registry().hideThenShow(ScreenId::frmGruppoLavoro, ScreenId::frmTitolo);
    const std::vector<std::string> expected{"hide frmGruppoLavoro", "show frmTitolo"};
    QCOMPARE(journal.windowEvents, expected);
  }

  void showingAShownScreenOnlyBringsItToTheFront() {
    registry().start();
    journal.windowEvents.clear();
    registry().show(ScreenId::frmTitolo);
    QVERIFY(journal.windowEvents.empty());
    QVERIFY(registry().isShown(ScreenId::frmTitolo));
  }

  void aHiddenScreenKeepsItsStateAndItsTimerRuns() {
    registry().start();
    registry().goFromTo(ScreenId::frmTitolo, ScreenId::frmBotanica);
    registry().screen(ScreenId::frmBotanica).setLabelCaption(LabelControl{"Label1"}, "cambiato");
    registry().goFromTo(ScreenId::frmBotanica, ScreenId::frmTitolo);
    const int ticksWhenHidden = journal.ticks;
    QTRY_VERIFY(journal.ticks > ticksWhenHidden + 2);
    registry().goFromTo(ScreenId::frmTitolo, ScreenId::frmBotanica);
    QCOMPARE(registry().screen(ScreenId::frmBotanica).window().labelCaption("Label1"), QString("cambiato"));
  }

  void quitEndsAtOnceFromAnywhere() {
    registry().start();
    registry().goFromTo(ScreenId::frmTitolo, ScreenId::frmBotanica);
    registry().screen(ScreenId::frmProgetto);
    registry().screen(ScreenId::frmBotanica).quit();
    QCOMPARE(lifetime_.ends, 1);
    QVERIFY(lifetime_.errors.empty());
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) QVERIFY(!registry().isShown(static_cast<ScreenId>(slot)));
    // No further handler runs, and nothing shows again.
    registry().dispatch(handlerAfterQuit, registry().screen(ScreenId::frmTitolo), 0);
    registry().show(ScreenId::frmTitolo);
    QCOMPARE(journal.loadSteps, 1);
    QVERIFY(!registry().isShown(ScreenId::frmTitolo));
    registry().quit();
    QCOMPARE(lifetime_.ends, 1);
  }

  void theCloseButtonQuitsAsEsciDoes() {
    registry().start();
    registry().screen(ScreenId::frmTitolo).window().close();
    QCOMPARE(lifetime_.ends, 1);
    QVERIFY(!registry().isShown(ScreenId::frmTitolo));
  }

  void aFailingPlatformOperationShowsItsMessageAndEnds() {
    registry().start();
    registry().goFromTo(ScreenId::frmTitolo, ScreenId::frmBotanica);
    ScreenWindow& window = registry().screen(ScreenId::frmBotanica).window();
    const QPoint label2 = window.controlRect("Label2").center();
    QTest::mouseClick(&window.clientArea(), Qt::LeftButton, Qt::NoModifier, label2);
    QCOMPARE(lifetime_.errors, std::vector<QString>{"Nessuna stampante disponibile"});
    QCOMPARE(lifetime_.ends, 1);
  }

  void theInformationBoxIsOwnedByTheCallingScreen() {
    registry().start();
    registry().goFromTo(ScreenId::frmTitolo, ScreenId::frmBotanica);
    ScreenWindow& window = registry().screen(ScreenId::frmBotanica).window();
    QTest::mouseClick(&window.clientArea(), Qt::LeftButton, Qt::NoModifier, window.controlRect("Label3").center());
    QCOMPARE(information_.shown.size(), std::size_t{1});
    QCOMPARE(information_.shown[0].owner, &window);
    QCOMPARE(information_.shown[0].title, QString("Titolo"));
  }
};

QTEST_MAIN(ScreenRegistryTest)
#include "tst_screen_registry.moc"
