// Back and forward through the screens seen: the history's own rule, and the
// program driven by Alt+Left and Alt+Right and by the mouse's back and
// forward buttons, each screen found again as it was left.

#include "app/NavigationHistory.h"
#include "app/Screen.h"
#include "tests/support/ProgramFixture.h"

#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

namespace {

// "v<slot>" a navigation reaching that screen, "b" back, "f" forward.
std::vector<ScreenId> walk(const std::vector<std::string>& steps) {
  NavigationHistory history(ScreenId::frmTitolo);
  std::vector<ScreenId> currents;
  for (const std::string& step : steps) {
    if (step == "b") {
      history.back();
    } else if (step == "f") {
      history.forward();
    } else {
      history.visited(ScreenId(std::stoi(step.substr(1))));
    }
    currents.push_back(history.current());
  }
  return currents;
}

ScreenId slot(int number) { return ScreenId(number); }

}  // namespace

class NavigationHistoryTest : public ProgramFixture {
  Q_OBJECT

 private:
  void pressMouseButton(ScreenWindow& on, Qt::MouseButton button) {
    QVERIFY(QTest::qWaitForWindowExposed(&on));
    QTest::mousePress(on.windowHandle(), button, Qt::NoModifier, on.clientArea().geometry().center());
    QTest::mouseRelease(on.windowHandle(), button, Qt::NoModifier, on.clientArea().geometry().center());
  }

  void pressKey(ScreenWindow& on, Qt::Key key) {
    QVERIFY(QTest::qWaitForWindowExposed(&on));
    QTest::keyClick(on.windowHandle(), key, Qt::AltModifier);
  }

  void onlyShown(ScreenId id) {
    QVERIFY2(registry_->isShown(id), screenName(id).data());
    QCOMPARE(shownCount(), 1);
  }

 private slots:
  void theHistoryMovesAsABrowsersDoes_data() {
    QTest::addColumn<std::vector<std::string>>("steps");
    QTest::addColumn<std::vector<ScreenId>>("currents");
    const ScreenId t = slot(0), p = slot(1), b = slot(2), g = slot(7);
    QTest::newRow("nothing behind the start") << std::vector<std::string>{"b", "f"} << std::vector{t, t};
    QTest::newRow("back twice, forward once")
        << std::vector<std::string>{"v1", "v2", "b", "b", "f"} << std::vector{p, b, p, t, p};
    QTest::newRow("nothing beyond the newest") << std::vector<std::string>{"v1", "f"} << std::vector{p, p};
    QTest::newRow("a new way drops what lay ahead")
        << std::vector<std::string>{"v1", "v2", "b", "b", "v7", "f"} << std::vector{p, b, p, t, g, g};
    QTest::newRow("showing the screen in view again is no step")
        << std::vector<std::string>{"v1", "v1", "b"} << std::vector{p, p, t};
  }

  void theHistoryMovesAsABrowsersDoes() {
    QFETCH(std::vector<std::string>, steps);
    QFETCH(std::vector<ScreenId>, currents);
    QCOMPARE(walk(steps), currents);
  }

  // Title, map, Botanica; back, back, forward; each screen as it was left.
  void backAndForwardFindEachScreenAsItWasLeft() {
    startProgram();
    ScreenWindow& title = open(ScreenId::frmTitolo);
    click(title, "chk1");  // the anthem switched off
    QCOMPARE(title.checkBoxValue(CheckBoxControl{"chk1"}), 0);
    click(title, "Label5");  // "Il Progetto"
    ScreenWindow& map = window(ScreenId::frmProgetto);
    onlyShown(ScreenId::frmProgetto);
    click(map, "Label4");  // "Cenni Botanici e varietà"
    ScreenWindow& botanica = window(ScreenId::frmBotanica);
    onlyShown(ScreenId::frmBotanica);
    const QString captionFromLoadStep = botanica.labelCaption("Label1");
    QVERIFY(!captionFromLoadStep.isEmpty());
    QVERIFY(QTest::qWaitForWindowActive(&botanica));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focusedOnBotanica = botanica.focusWidget();

    pressKey(botanica, Qt::Key_Left);
    onlyShown(ScreenId::frmProgetto);
    pressMouseButton(map, Qt::BackButton);
    onlyShown(ScreenId::frmTitolo);
    QCOMPARE(title.checkBoxValue(CheckBoxControl{"chk1"}), 0);
    pressKey(title, Qt::Key_Right);
    onlyShown(ScreenId::frmProgetto);
    pressMouseButton(map, Qt::ForwardButton);
    onlyShown(ScreenId::frmBotanica);
    QCOMPARE(botanica.labelCaption("Label1"), captionFromLoadStep);
    QCOMPARE(botanica.focusWidget(), focusedOnBotanica);
    pressKey(botanica, Qt::Key_Right);  // nothing lies ahead
    onlyShown(ScreenId::frmBotanica);
  }

  // "Ritorna" keeps its designed target, whatever the way the reader came.
  void ritornaKeepsItsTarget() {
    startProgram();
    ScreenWindow& title = open(ScreenId::frmTitolo);
    click(title, "Command1");                          // "AVANTI" to Botanica
    click(window(ScreenId::frmBotanica), "Command1");  // "Ritorna"
    onlyShown(ScreenId::frmProgetto);
    pressKey(window(ScreenId::frmProgetto), Qt::Key_Left);
    onlyShown(ScreenId::frmBotanica);
  }
};

QTEST_MAIN(NavigationHistoryTest)
#include "tst_navigation_history.moc"
