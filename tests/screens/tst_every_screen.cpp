// What every screen of the catalogue does in the same way, one row a screen
// taken from the catalogue and its definitions, so that a new screen is
// covered as soon as it is listed: the controls without a handler (images,
// headings, texts, lines, frames, picture boxes) and the background do
// nothing when clicked and keep the arrow; every link shows the hand; the
// keyboard runs over the focusable controls in their tabIndex order and
// wraps; every screen has one "Esci" button, and every "Esci", button or menu
// item, quits at once. The chapter suites keep what only their screens do.

#include "app/Screen.h"
#include "tests/support/ControlAim.h"
#include "tests/support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <span>
#include <vector>

namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A control of one screen that the rules below treat in their own way, and why.
struct Exception {
  ScreenId screen;
  std::string_view control;
  const char* why;
};

// No pixel of these is left for a click: the click aimed at them lands on
// what covers them, which must do nothing either.
constexpr Exception kWhollyCovered[] = {
    {ScreenId::frmTitolo, "imgBandiera02", "lies under imgCorrente and imgBandiera01"},
    {ScreenId::frmValdessa, "Image2", "lies under the page, Image1"},
    {ScreenId::frmGraficoConsumoMondiale, "Image1", "lies under Image3"},
    {ScreenId::frmConsumoItalia, "Label1", "lies under Frame1"},
};

// Controls without a handler that show the hand all the same.
constexpr Exception kInertWithTheHand[] = {
    {ScreenId::frmGruppoLavoro, "Label3", "the teacher's label"},
    {ScreenId::frmGruppoLavoro, "Label5", "the head's label"},
};

// Links that keep the arrow.
constexpr Exception kLinksWithTheArrow[] = {
    {ScreenId::frmTitolo, "imgBandiera01", "the waving flag has no MousePointer 99"},
};

// The caption of the control the keyboard starts on, as the chapters name it.
constexpr std::pair<ScreenId, std::string_view> kKeyboardStartsOn[] = {
    {ScreenId::frmTitolo, "AVANTI"},
    {ScreenId::frmProgetto, "Ritorna"},
    {ScreenId::frmOliodoliva, "Ritorna"},
    {ScreenId::frmMetodiLavorazione, "Ritorna"},
    {ScreenId::frmMacchinari, "Ritorna"},
    {ScreenId::frmEuropa, "Ritorna"},
    {ScreenId::frmConsumoMondiale, "Ritorna"},
    {ScreenId::frmConsumoEuropa, "Ritorna"},
    {ScreenId::frmGraficoConsumoEuropa, "Ritorna"},
    {ScreenId::frmItalia, "Ritorna"},
    {ScreenId::frmConsumoItalia, "Ritorna"},
    {ScreenId::frmGraficoEsportazioniItalia, "Ritorna"},
    {ScreenId::frmGraficoConsumoMondiale, "Esci"},
};

const Exception* exceptionFor(std::span<const Exception> table, ScreenId screen, std::string_view control) {
  const auto found =
      std::ranges::find_if(table, [&](const Exception& e) { return e.screen == screen && e.control == control; });
  return found == table.end() ? nullptr : &*found;
}

// Every control of a list, each frame's own controls after the frame.
void collectControls(std::span<const ControlDef> controls, std::vector<const ControlDef*>& into) {
  for (const ControlDef& control : controls) {
    into.push_back(&control);
    collectControls(control.children, into);
  }
}

std::vector<const ControlDef*> controlsOf(ScreenId screen) {
  std::vector<const ControlDef*> all;
  collectControls(screenCatalogue()[slotOf(screen)]->controls, all);
  return all;
}

std::vector<const ControlDef*> menuItemsOf(ScreenId screen) {
  std::vector<const ControlDef*> all;
  collectControls(screenCatalogue()[slotOf(screen)]->menu, all);
  return all;
}

// What a reader can click that has no handler. Check boxes tick without
// one, and timers, menu items and the media player are nowhere on the screen.
bool isInert(const ControlDef& control) {
  switch (control.kind) {
    case ControlKind::Button:
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::Line:
    case ControlKind::Frame:
    case ControlKind::PictureBox: return control.visible && !control.handler;
    default: return false;
  }
}

bool isLink(const ControlDef& control) {
  return control.visible && control.handler &&
         (control.kind == ControlKind::Label || control.kind == ControlKind::Image);
}

// "Esci", "&Esci" and "ESCI" alike.
bool isEsci(const ControlDef& control) {
  QString caption = fromUtf8(control.caption);
  caption.remove(u'&');
  return caption.compare(u"Esci", Qt::CaseInsensitive) == 0;
}

void everyScreen() {
  QTest::addColumn<ScreenId>("screen");
  for (std::size_t slot = 0; slot < kScreenCount; ++slot)
    QTest::newRow(screenName(ScreenId(slot)).data()) << ScreenId(slot);
}

}  // namespace

class EveryScreenTest : public ProgramFixture {
  Q_OBJECT

 private:
  std::vector<bool> loadedScreens() const {
    std::vector<bool> loaded;
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) loaded.push_back(registry_->isLoaded(ScreenId(slot)));
    return loaded;
  }

  // The pointer over `design` is `pointer`, and a click there leaves the
  // program as it was: the same screen alone shown, no other screen loaded,
  // no box, no end.
  void expectNothingHappensAt(ScreenWindow& shown, QPoint design, Qt::CursorShape pointer, const QString& what) {
    const QByteArray where = (what + " at " + QString::number(design.x()) + "," + QString::number(design.y())).toUtf8();
    const std::vector<bool> loadedBefore = loadedScreens();
    const QPoint client = onScreen(shown, design);
    moveTo(&shown.clientArea(), client);
    QVERIFY2(widgetUnder(shown, client)->cursor().shape() == pointer, where.constData());
    clickAt(&shown.clientArea(), client);
    QVERIFY2(shown.isVisible(), where.constData());
    QVERIFY2(registry_->isShown(shown.definition().id), where.constData());
    QVERIFY2(shownCount() == 1, where.constData());
    QVERIFY2(loadedScreens() == loadedBefore, where.constData());
    QVERIFY2(information_.shown.empty(), where.constData());
    QVERIFY2(QApplication::activeModalWidget() == nullptr, where.constData());
    QVERIFY2(lifetime_.ends == 0, where.constData());
  }

 private slots:
  void init() { startProgram(); }
  void cleanup() { registry_.reset(); }

  void inertControlsDoNothing_data() { everyScreen(); }

  // Each control without a handler is clicked on a point of its own that is
  // visible in the design; one with no such point fails here unless it is
  // listed as wholly covered. The background is clicked where no control is.
  void inertControlsDoNothing() {
    QFETCH(ScreenId, screen);
    ScreenWindow& shown = open(screen);
    for (const ControlDef* control : controlsOf(screen)) {
      if (!isInert(*control)) continue;
      const QString name = fromUtf8(control->name);
      if (const Exception* covered = exceptionFor(kWhollyCovered, screen, control->name)) {
        QVERIFY2(!aimAt(shown, *control), qPrintable(name + " is listed as covered but can be clicked"));
        const QRect rect =
            shown.controlDesignRect(control->name) & QRect(QPoint(0, 0), shown.clientArea().designSize());
        expectNothingHappensAt(shown, rect.topLeft() + QPoint(6, 6), Qt::ArrowCursor, name + " " + covered->why);
        continue;
      }
      const std::optional<QPoint> point = aimAt(shown, *control);
      QVERIFY2(point.has_value(), qPrintable(name + ": no point of it can be clicked"));
      // The test pictures have no cursor items: a designed hand is the stand-in one.
      const Qt::CursorShape pointer =
          exceptionFor(kInertWithTheHand, screen, control->name) != nullptr ? Qt::PointingHandCursor : Qt::ArrowCursor;
      expectNothingHappensAt(shown, *point, pointer, name);
      if (QTest::currentTestFailed()) return;
    }
    const std::optional<QPoint> background = aimAtBackground(shown);
    QVERIFY2(background.has_value(), "no point of the background can be clicked");
    expectNothingHappensAt(shown, *background, Qt::ArrowCursor, "the background");
  }

  void everyLinkShowsTheHand_data() { everyScreen(); }

  void everyLinkShowsTheHand() {
    QFETCH(ScreenId, screen);
    ScreenWindow& shown = open(screen);
    for (const ControlDef* control : controlsOf(screen)) {
      if (!isLink(*control)) continue;
      const QString name = fromUtf8(control->name);
      const std::optional<QPoint> point = aimAt(shown, *control);
      QVERIFY2(point.has_value(), qPrintable(name + ": no point of it can be clicked"));
      const QPoint client = onScreen(shown, *point);
      moveTo(&shown.clientArea(), client);
      const Qt::CursorShape pointer =
          exceptionFor(kLinksWithTheArrow, screen, control->name) != nullptr ? Qt::ArrowCursor : Qt::PointingHandCursor;
      QVERIFY2(widgetUnder(shown, client)->cursor().shape() == pointer, qPrintable(name));
    }
  }

  void keyboardRunsInTabIndexOrder_data() { everyScreen(); }

  // From the first focusable control, Tab visits the others in their
  // tabIndex order, each button showing its designed caption, and after the
  // last (and the links the keyboard reaches after it) comes the first again.
  void keyboardRunsInTabIndexOrder() {
    QFETCH(ScreenId, screen);
    std::vector<const ControlDef*> order;
    for (const ControlDef* control : controlsOf(screen)) {
      if (control->visible && control->tabIndex != kNoTabStop) order.push_back(control);
    }
    std::ranges::stable_sort(order, {}, &ControlDef::tabIndex);
    QVERIFY2(!order.empty(), "nothing on this screen takes the focus");

    ScreenWindow& shown = open(screen);
    const auto expectFocusOn = [&](const ControlDef& control) {
      QWidget* focused = QApplication::focusWidget();
      QVERIFY2(focused == shown.controlWidget(control.name), control.name.data());
      if (auto* button = qobject_cast<QPushButton*>(focused)) QCOMPARE(button->text(), fromUtf8(control.caption));
    };
    QTRY_COMPARE(QApplication::focusWidget(), shown.controlWidget(order.front()->name));
    expectFocusOn(*order.front());
    for (const auto& [id, caption] : kKeyboardStartsOn) {
      if (id == screen) QCOMPARE(fromUtf8(order.front()->caption), fromUtf8(caption));
    }
    for (std::size_t next = 1; next < order.size(); ++next) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      expectFocusOn(*order[next]);
    }
    tabToNextWindowedControl();
    expectFocusOn(*order.front());
  }

  void everyScreenHasOneEsciButton_data() { everyScreen(); }

  void everyScreenHasOneEsciButton() {
    QFETCH(ScreenId, screen);
    const auto controls = controlsOf(screen);
    QCOMPARE(
        std::ranges::count_if(
            controls, [](const ControlDef* c) { return c->kind == ControlKind::Button && c->visible && isEsci(*c); }),
        1);
  }

  void everyEsciQuits_data() {
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("menuItem");
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
      const auto screen = ScreenId(slot);
      for (const ControlDef* control : controlsOf(screen)) {
        if (control->kind == ControlKind::Button && isEsci(*control))
          QTest::addRow("%s %s", screenName(screen).data(), control->name.data())
              << screen << fromUtf8(control->name) << false;
      }
      for (const ControlDef* item : menuItemsOf(screen)) {
        if (isEsci(*item))
          QTest::addRow("%s menu %s", screenName(screen).data(), item->name.data())
              << screen << fromUtf8(item->name) << true;
      }
    }
  }

  // At once, whatever else is loaded: the button shows its caption and the
  // menu item is the window's own.
  void everyEsciQuits() {
    QFETCH(ScreenId, screen);
    QFETCH(QString, control);
    QFETCH(bool, menuItem);
    const ScreenId other = screen == ScreenId::frmProgetto ? ScreenId::frmValdessa : ScreenId::frmProgetto;
    registry_->screen(other);  // other screens loaded and hidden change nothing
    ScreenWindow& shown = open(screen);
    const ControlDef* esci = nullptr;
    for (const ControlDef* candidate : menuItem ? menuItemsOf(screen) : controlsOf(screen)) {
      if (fromUtf8(candidate->name) == control) esci = candidate;
    }
    QVERIFY(esci != nullptr);
    if (menuItem) {
      auto* action = shown.findChild<QAction*>(control);
      QVERIFY(action != nullptr);
      QCOMPARE(action->text(), fromUtf8(esci->caption));
      action->trigger();
    } else {
      auto* button = qobject_cast<QPushButton*>(shown.controlWidget(esci->name));
      QVERIFY(button != nullptr);
      QCOMPARE(button->text(), fromUtf8(esci->caption));
      click(shown, esci->name);
    }
    QCOMPARE(lifetime_.ends, 1);
    QVERIFY(registry_->hasQuit());
    QVERIFY(information_.shown.empty());
    QVERIFY(!shown.isVisible());
    QCOMPARE(shownCount(), 0);
  }
};

QTEST_MAIN(EveryScreenTest)
#include "tst_every_screen.moc"
