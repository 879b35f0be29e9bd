// Every screen as a screen reader and a keyboard-only reader meet it: each
// control with its role and name in reading order, pictures named in
// Italian, pages and charts with their words; every link followed through
// its accessible action exactly as a click follows it; Tab reaching every
// link after the windowed controls; Enter on a focused link.

#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "screens/Screens.h"
#include "tests/support/InputHelpers.h"
#include "tests/support/RecordingInformation.h"
#include "tests/support/RecordingLifetime.h"
#include "ui/PaintedLayer.h"
#include "ui/ScreenWindow.h"

#include <QAccessible>
#include <QTest>

#include <algorithm>

// Builds the complete set of screens afresh for each test row, with recorders standing in for the
// information boxes and the program's end, and then drives the real windows through their
// accessible tree, the keyboard and the mouse. Screens are opened from the title screen, and what
// happened is read back as an Outcome, so two ways of following a link can be compared as values.
// The expected side comes from the screen definitions and the painted controls, the actual side
// from Qt's accessibility interfaces. Interfaces and control pointers belong to the current
// windows and must be fetched again after each restart.
Q_DECLARE_METATYPE(ScreenId)

namespace {

// The length is passed along because a string_view need not end in a null byte. Captions hold
// accented letters, so they are decoded as UTF-8.
QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// What a control does when followed: the screens shown after it, the boxes
// opened, whether the program ended.
struct Outcome {
  // Filled in the order of the screen ids, not in the order in which the screens were visited.
  QStringList shown;
  QStringList boxes;
  int ends = 0;
  // Compares all three fields, so a link that shows the right screen but also opens a box or ends
  // the program counts as different.
  bool operator==(const Outcome&) const = default;
};

// QCOMPARE finds this overload through the argument's type and prints its text on a mismatch, for
// example "shown [frmBotanica] boxes [] ends 0". QtTest frees the returned text with delete[],
// which is why it is made with qstrdup.
char* toString(const Outcome& outcome) {
  return qstrdup(qPrintable(QStringLiteral("shown [%1] boxes [%2] ends %3")
                                .arg(outcome.shown.join(u' '), outcome.boxes.join(u'|'))
                                .arg(outcome.ends)));
}

// The accessible children of a client area, frames opened in place.
void collect(QAccessibleInterface* parent, std::vector<QAccessibleInterface*>& into) {
  // Depth first: a child is stored before its own children, so a frame's contents follow the frame
  // directly. The result keeps the tree's reading order, on which the link and Tab tests rely.
  for (int i = 0; i < parent->childCount(); ++i) {
    QAccessibleInterface* child = parent->child(i);
    into.push_back(child);
    // Only groupings are entered. Children of other controls would be internals of the control,
    // not controls of the screen.
    if (child->role() == QAccessible::Grouping) collect(child, into);
  }
}

}  // namespace

// QtTest calls init before and cleanup after each data row, so no row sees windows or records left
// by another. Within a row, restart gives the same clean start again.
class ScreenAccessibilityTest : public QObject {
  Q_OBJECT

 private:
  // Constant and shared by all the rows; a restart renews the registry and the recorders but not
  // the pictures.
  const EmbeddedPictureLibrary pictures_{builtInItems()};
  RecordingInformation information_;
  RecordingLifetime lifetime_;
  // Declared last, so it is destroyed before the pictures and recorders that it was given.
  std::unique_ptr<ScreenRegistry> registry_;

  void restart() {
    // The old registry goes first. Anything its windows might still record while closing is then
    // wiped by the two assignments below instead of appearing in the next outcome.
    registry_.reset();
    information_ = {};
    lifetime_ = {};
    registry_ =
        std::make_unique<ScreenRegistry>(screenCatalogue(), PlatformServices{pictures_, information_, lifetime_});
    // Shows the title screen, the point from which open() sets out.
    registry_->start();
  }

  ScreenWindow& open(ScreenId id) {
    // The title screen is already up after the start, and going from it to itself is left out. For
    // other ids the navigation leaves only the target shown, which the outcome comparisons count
    // on.
    if (id != ScreenId::frmTitolo) registry_->goFromTo(ScreenId::frmTitolo, id);
    ScreenWindow& shown = registry_->screen(id).window();
    // The wait below sits in a lambda because QVERIFY2 leaves its function with a plain return,
    // which a method returning a reference cannot do. A failed wait is thus recorded, but the
    // caller still receives the window and goes on.
    shown.activateWindow();
    // On a busy X display the window manager hands over the focus a while
    // after the window shows; keys sent before go to the screen just left.
    [&] { QVERIFY2(QTest::qWaitForWindowActive(&shown), qPrintable(shown.objectName() + " not active")); }();
    return shown;
  }

  // Reads the state without changing it. Slots run from 0 to kScreenCount - 1 and are cast to ids,
  // so the ids have to be contiguous from 0.
  Outcome outcome() const {
    Outcome result;
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
      if (registry_->isShown(ScreenId(slot))) result.shown << fromUtf8(screenName(ScreenId(slot)));
    }
    result.boxes = information_.titles();
    result.ends = lifetime_.ends;
    return result;
  }

  // Qt owns the interfaces; do not delete them, and do not keep them past the life of the window.
  // Each call walks the tree anew, so it also sees changes since the last one.
  static std::vector<QAccessibleInterface*> treeOf(ScreenWindow& window) {
    std::vector<QAccessibleInterface*> all;
    collect(QAccessible::queryAccessibleInterface(&window.clientArea()), all);
    return all;
  }

  // Keeps the reading order, so an index found on one opening of a screen means the same link on
  // the next. The click test uses this across restarts.
  static std::vector<QAccessibleInterface*> linksOf(ScreenWindow& window) {
    std::vector<QAccessibleInterface*> links;
    for (QAccessibleInterface* face : treeOf(window)) {
      if (face->role() == QAccessible::Link) links.push_back(face);
    }
    return links;
  }

  // The windowed control with the focus, or the name of the link the keyboard is on.
  static QString focusedName() {
    // Links are painted, not widgets, so while the keyboard is on one of them Qt's focus widget is
    // the layer. The layer then has to be asked which link it is.
    QWidget* focused = QApplication::focusWidget();
    if (const auto* layer = qobject_cast<PaintedLayer*>(focused)) {
      // "layer" marks a layer that has the focus but no current link, which differs from the empty
      // string for no focus at all.
      return layer->focusedLink() != nullptr ? QString::fromUtf8(layer->focusedLink()->definition->name) : "layer";
    }
    return focused != nullptr ? focused->objectName() : QString();
  }

  // One row for each screen. newRow takes a plain C string, so the screen names must end in a null
  // byte.
  static void everyScreen() {
    QTest::addColumn<ScreenId>("screen");
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
      QTest::newRow(screenName(ScreenId(slot)).data()) << ScreenId(slot);
    }
  }

  // Picture boxes are widgets of their own and so do not appear among the painted controls; the
  // walk goes through the definition instead, frames included.
  static std::vector<std::pair<QString, QWidget*>> pictureBoxesOf(ScreenWindow& window) {
    std::vector<std::pair<QString, QWidget*>> boxes;
    // A lambda cannot name itself, so it receives itself as an argument in order to descend into
    // children.
    const auto add = [&](std::span<const ControlDef> controls, auto& self) -> void {
      for (const ControlDef& control : controls) {
        if (control.kind == ControlKind::PictureBox)
          boxes.emplace_back(fromUtf8(control.name), window.controlWidget(control.name));
        self(control.children, self);
      }
    };
    add(window.definition().controls, add);
    return boxes;
  }

  // Painted controls by name, in every layer of the window.
  static std::vector<std::pair<const PaintedLayer*, const PaintedControl*>> paintedOf(ScreenWindow& window) {
    // The pointers lead into the layers' own lists and hold only as long as the window does.
    std::vector<std::pair<const PaintedLayer*, const PaintedControl*>> all;
    std::vector<const PaintedLayer*> layers{&window.clientArea()};
    // findChildren searches at all depths, so a frame inside another frame is found too.
    for (const PaintedLayer* frame : window.clientArea().findChildren<const PaintedLayer*>()) layers.push_back(frame);
    for (const PaintedLayer* layer : layers) {
      for (const PaintedControl& control : layer->controls()) all.emplace_back(layer, &control);
    }
    return all;
  }

 private slots:
  void init() { restart(); }
  void cleanup() { registry_.reset(); }

  void everyControlHasItsRoleAndName_data() { everyScreen(); }

  // Labels by their caption, links by caption or picture, pictures by their
  // Italian description, pages with their text, charts with their words;
  // buttons and the check box as the toolkit gives them; all in reading order.
  void everyControlHasItsRoleAndName() {
    QFETCH(ScreenId, screen);
    ScreenWindow& window = open(screen);
    // The window by its caption, without a trailing blank; the title
    // screen's trailing separator is left unsaid too (its own test).
    if (screen != ScreenId::frmTitolo) {
      // Only the ends are trimmed: "Ulivo e Salute - Scheda Tecnica " is expected without its last
      // blank, while blanks inside a caption stay.
      QCOMPARE(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name),
               fromUtf8(window.definition().caption).trimmed());
    }
    const std::vector<QAccessibleInterface*> tree = treeOf(window);
    QVERIFY(!tree.empty());
    // Place and name must both match. A name alone could belong to two controls, and a place alone
    // would not show that the right words are spoken.
    const auto findFace = [&](const QRect& onScreen, const QString& name) -> QAccessibleInterface* {
      for (QAccessibleInterface* face : tree) {
        if (face->rect() == onScreen && face->text(QAccessible::Name) == name) return face;
      }
      return nullptr;
    };
    // Accessible rectangles are in screen coordinates, whereas the window gives its controls
    // relative to the client area.
    const auto global = [&](const QRect& rect) {
      return QRect(window.clientArea().mapToGlobal(rect.topLeft()), rect.size());
    };
    for (const auto& [layer, control] : paintedOf(window)) {
      const ControlDef& definition = *control->definition;
      const QString name = fromUtf8(definition.name);
      // Hidden controls and rules carry nothing to read, so they are not looked for in the tree.
      if (!control->visible || definition.kind == ControlKind::Line) continue;
      const bool label = definition.kind == ControlKind::Label;
      // A label without a caption or an image without a picture has nothing to say either, and is
      // passed over. A link is checked all the same, since it must have a name to be followed.
      if (!control->isLink() && (label ? control->caption.isEmpty() : !control->picture)) continue;
      if (screen == ScreenId::frmConsumoItalia && name == "Label1") continue;  // under a frame, never seen
      if (screen == ScreenId::frmTitolo && name == "imgBandiera02") continue;  // under the animated flag
      const QString expectedName = label ? control->caption : control->description;
      QVERIFY2(!expectedName.isEmpty(), qPrintable(name + " has no name"));
      // The caption or description held by the painted control is expected, not the one in the
      // definition, so text changed while the program runs is compared correctly.
      QAccessibleInterface* face = findFace(global(window.controlRect(definition.name)), expectedName);
      QVERIFY2(face != nullptr, qPrintable(name + " is missing"));
      if (control->isLink()) {
        QCOMPARE(face->role(), QAccessible::Link);
        // Focus and an action are what make a link usable from the keyboard and from a screen
        // reader; plain labels must not be focusable, as the next branch checks.
        QVERIFY(face->state().focusable);
        QVERIFY(face->actionInterface() != nullptr);
      } else if (label) {
        QCOMPARE(face->role(), QAccessible::StaticText);
        QVERIFY(!face->state().focusable);
      } else {
        const QAccessible::Role role = face->role();
        QVERIFY2(role == QAccessible::Graphic || role == QAccessible::Document || role == QAccessible::Chart,
                 qPrintable(name));
        // A page gives its words through the text interface, a chart through its description, so
        // each role is asked in its own way.
        if (role == QAccessible::Document) QVERIFY(face->textInterface()->characterCount() > 0);
        if (role == QAccessible::Chart) QVERIFY(!face->text(QAccessible::Description).isEmpty());
      }
    }
    // Picture boxes: a graphic by its description, or the page they show.
    for (const auto& [name, box] : pictureBoxesOf(window)) {
      // The box is a widget, so its interface is asked for directly instead of being searched by
      // place and name.
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
      QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(name));
      QVERIFY(face->role() == QAccessible::Graphic || face->role() == QAccessible::Document);
      if (face->role() == QAccessible::Document) QVERIFY(face->textInterface()->characterCount() > 0);
    }
    // The label under the frame is never seen, so never read.
    if (screen == ScreenId::frmConsumoItalia)
      QVERIFY(findFace(global(window.controlRect("Label1")), "Label1") == nullptr);
    // The title's flag is one picture: the stock frame that the animation
    // covers is not read beside it, whichever frame the animation shows.
    if (screen == ScreenId::frmTitolo) {
      const QString flatFlag = registry_->screen(screen).window().clientArea().find("imgBandiera02")->description;
      // The animation ticks every 300 ms, so each wait of 310 ms spans at least one tick and the
      // three together take in both frames. The tree is read again after each wait because the
      // corner's description changes with its picture.
      for (int tick = 0; tick < 3; ++tick) {
        QTest::qWait(310);
        QVERIFY2(
            std::ranges::none_of(treeOf(window),
                                 [&](QAccessibleInterface* face) { return face->text(QAccessible::Name) == flatFlag; }),
            qPrintable(flatFlag));
      }
    }
    for (const ControlDef& control : window.definition().controls) {
      if (control.kind != ControlKind::Button && control.kind != ControlKind::CheckBox) continue;
      // The toolkit gives a check box the rectangle its click takes.
      const QRect place = global(window.controlRect(control.name));
      // An ampersand in a caption marks the shortcut letter and is not part of the spoken name.
      const QString name = fromUtf8(control.caption).remove(u'&');
      // Overlap is enough here, unlike in findFace, but the name must still be equal.
      const auto face = std::ranges::find_if(tree, [&](QAccessibleInterface* candidate) {
        return candidate->text(QAccessible::Name) == name && place.intersects(candidate->rect());
      });
      QVERIFY2(face != tree.end(), control.name.data());
      QCOMPARE((*face)->role(), control.kind == ControlKind::Button ? QAccessible::Button : QAccessible::CheckBox);
      // The screen has only just been opened, so the state must be the one designed: a value of 1,
      // as for chk1, means checked.
      if (control.kind == ControlKind::CheckBox) QCOMPARE((*face)->state().checked, control.value != 0);
    }
    // Reading order among the children of each container.
    for (QAccessibleInterface* container : {QAccessible::queryAccessibleInterface(&window.clientArea())}) {
      for (int i = 1; i < container->childCount(); ++i) {
        const QRect before = container->child(i - 1)->rect(), after = container->child(i)->rect();
        // The pair compares tops first and lefts only when the tops are equal. A child at top 100,
        // left 50 may come before one at top 100, left 80 or at top 120, left 10, but not after
        // either. Checking neighbours is enough to show that the whole row is sorted.
        QVERIFY(std::pair(before.top(), before.left()) <= std::pair(after.top(), after.left()));
      }
    }
  }

  void everyLinkDoesWhatAClickDoes_data() { everyScreen(); }

  // A point of the client area where a click lands on the control: the
  // control lies on top there.
  static QPoint whereAClickLandsOn(ScreenWindow& window, const PaintedLayer& layer, const PaintedControl& control) {
    // The control's own rectangle is relative to its layer, the window's one to the whole client
    // area. Their difference is the offset of the frame, if there is one.
    const QRect design = control.rect;
    const QRect inWindow = window.controlDesignRect(control.definition->name);
    for (int y = design.top(); y <= design.bottom(); ++y) {
      for (int x = design.left(); x <= design.right(); ++x) {
        if (layer.controlAt(QPoint(x, y)) != &control) continue;
        // With a layer rectangle starting at (10, 20) and a window rectangle at (110, 70), the
        // point (12, 25) becomes (112, 75). The added half aims at the middle of the design pixel,
        // so scaling and rounding do not push the click over an edge.
        const QPointF centre = QPointF(inWindow.topLeft() + QPoint(x, y) - design.topLeft()) + QPointF(0.5, 0.5);
        const QPoint point = window.clientArea().placement().toClient(centre).toPoint();
        // A widget lying above the layer would take the click, so the point counts only if no
        // child widget is there or the child is the link's own layer.
        if (window.clientArea().childAt(point) == nullptr || window.clientArea().childAt(point) == &layer) return point;
      }
    }
    // No point is free: the control is covered throughout, and the caller reports it as not
    // clickable.
    return {-1, -1};
  }

  // Followed through the accessible action, each link shows the screen or
  // the box that a click on it shows, and nothing more.
  void everyLinkDoesWhatAClickDoes() {
    QFETCH(ScreenId, screen);
    // This first opening only serves to count the links; the loop below never uses its window.
    const std::size_t count = linksOf(open(screen)).size();
    for (std::size_t i = 0; i < count; ++i) {
      restart();
      ScreenWindow& pressed = open(screen);
      QAccessibleInterface* link = linksOf(pressed)[i];
      // Place and name are copied before the action. The link may leave the screen, and the
      // restart below destroys the interface they came from.
      const QRect place = link->rect();
      const QString name = link->text(QAccessible::Name);
      link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      const Outcome byAction = outcome();

      // The click starts from the same fresh state as the action did, with no boxes or ends
      // recorded yet, so the two outcomes can be compared whole.
      restart();
      ScreenWindow& clicked = open(screen);
      QPoint where(-1, -1);
      for (const auto& [layer, control] : paintedOf(clicked)) {
        const QRect controlPlace = clicked.controlRect(control->definition->name);
        // The link is recognised in the new window by its place and name, since the interface of
        // the previous window is gone.
        const bool same =
            control->isLink() &&
            QRect(clicked.clientArea().mapToGlobal(controlPlace.topLeft()), controlPlace.size()) == place &&
            (control->definition->kind == ControlKind::Label ? control->caption : control->description) == name;
        if (same) where = whereAClickLandsOn(clicked, *layer, *control);
      }
      QVERIFY2(where != QPoint(-1, -1), qPrintable(name + " cannot be clicked"));
      clickAt(&clicked.clientArea(), where);
      const Outcome byClick = outcome();
      QCOMPARE(byAction, byClick);
      // The outcome of having followed nothing: the same screen, no box, no end. Without this
      // check, an action and a click that both failed to work would be equal and pass.
      const Outcome nothing{{fromUtf8(screenName(screen))}, {}, 0};
      QVERIFY2(byAction != nothing, qPrintable(name + " does nothing"));
    }
  }

  // Where the chapters' navigation goes, followed through the accessible tree.
  void linksReachTheirTargets_data() {
    // The column "shown" is the single screen visible afterwards and "box" the title of the box
    // opened, empty for none. A link that opens a box leaves its own screen up, as "?" does on the
    // title screen.
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("box");
    using S = ScreenId;
    QTest::newRow("title: Il Progetto") << S::frmTitolo << "Il Progetto"
                                        << "frmProgetto"
                                        << "";
    QTest::newRow("title: ?") << S::frmTitolo << "?"
                              << "frmTitolo"
                              << "INFORMAZIONE PRELIMINARI";
    QTest::newRow("title: La Scuola") << S::frmTitolo << "La Scuola e il territorio"
                                      << "frmTitolo"
                                      << "LA SCUOLA E TERRITORIO";
    QTest::newRow("map: Cenni Botanici") << S::frmProgetto << "Cenni Botanici e varietà"
                                         << "frmBotanica"
                                         << "";
    QTest::newRow("botanica: Scheda tecnica") << S::frmBotanica << "Scheda tecnica"
                                              << "frmSchedatecnica"
                                              << "";
    // The blank after "epicarpo" belongs to the link's name. Names are compared exactly, so it has
    // to stay.
    QTest::newRow("fruit: epicarpo") << S::frmProduzione << "(1) epicarpo "
                                     << "frmProduzione"
                                     << "Epicarpo";
    QTest::newRow("harvest: Brucatura") << S::frmOliodoliva << "Brucatura"
                                        << "frmOliodoliva"
                                        << "Brucatura";
    QTest::newRow("work group: a pupil") << S::frmGruppoLavoro << "Bertani Marco"
                                         << "frmGruppoLavoro"
                                         << "Bertani Marco";
  }

  void linksReachTheirTargets() {
    QFETCH(ScreenId, screen);
    QFETCH(QString, link);
    QFETCH(QString, shown);
    QFETCH(QString, box);
    ScreenWindow& window = open(screen);
    const std::vector<QAccessibleInterface*> links = linksOf(window);
    const auto found =
        std::ranges::find_if(links, [&](QAccessibleInterface* face) { return face->text(QAccessible::Name) == link; });
    QVERIFY(found != links.end());
    (*found)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The whole outcome is compared, so an extra screen, a second box or an end of the program
    // fails the row too.
    QCOMPARE(outcome(), (Outcome{{shown}, box.isEmpty() ? QStringList{} : QStringList{box}, 0}));
  }

  void tabReachesEveryLinkAfterTheWindowedControls_data() { everyScreen(); }

  // From the first windowed control, Tab visits the windowed controls in
  // the screen's order, then every link in reading order, then wraps;
  // Shift+Tab runs the same round backwards.
  void tabReachesEveryLinkAfterTheWindowedControls() {
    QFETCH(ScreenId, screen);
    ScreenWindow& window = open(screen);
    std::vector<std::pair<int, QString>> windowed;
    const auto addWindowed = [&](std::span<const ControlDef> controls, auto& self) -> void {
      for (const ControlDef& control : controls) {
        // Hidden controls are left out because Tab skips them, even if they have a place in the
        // order.
        if (control.tabIndex != kNoTabStop && control.visible)
          windowed.emplace_back(control.tabIndex, fromUtf8(control.name));
        self(control.children, self);
      }
    };
    addWindowed(window.definition().controls, addWindowed);
    // Pairs sort by tab index first. On the title screen this gives Command1, Command2, chk1,
    // although the table lists them the other way round.
    std::ranges::sort(windowed);
    QStringList round;
    for (const auto& [order, name] : windowed) round << name;
    const qsizetype windowedCount = round.size();
    const std::size_t linkCount = linksOf(window).size();
    // The placeholders only bring the round to its full length, which is the number of Tab presses
    // needed to come back to the start.
    for (std::size_t i = 0; i < linkCount; ++i) round << QString();  // named below
    QVERIFY2(!round.isEmpty(), "nothing on this screen takes the focus");
    // Without a windowed control nothing has the focus yet on a link, so one Tab brings it to the
    // first.
    if (windowedCount == 0) QTest::keyClick(&window, Qt::Key_Tab);
    QStringList visited;
    for (qsizetype i = 0; i < round.size(); ++i) {
      // The name is noted before the key is pressed, so the list begins with the control that had
      // the focus on opening, and after the last press the focus must be back there.
      visited << focusedName();
      // The receiver is looked up for each press, because the focus moves between widgets and the
      // layer.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(focusedName(), visited.front());  // wrapped
    QCOMPARE(visited.mid(0, windowedCount), round.mid(0, windowedCount));
    // The links, in the order the accessible tree reads them.
    const std::vector<QAccessibleInterface*> links = linksOf(window);
    QStringList linkNames;
    // The visited names are control names, while the tree speaks captions and descriptions, so
    // they are translated before the two orders are compared.
    for (const QString& name : visited.mid(windowedCount)) {
      for (const auto& [layer, control] : paintedOf(window)) {
        if (fromUtf8(control->definition->name) == name) {
          linkNames << (control->definition->kind == ControlKind::Label ? control->caption : control->description);
        }
      }
    }
    QStringList readOrder;
    for (QAccessibleInterface* link : links) readOrder << link->text(QAccessible::Name);
    QCOMPARE(linkNames, readOrder);
    QStringList back;
    for (qsizetype i = 0; i < round.size(); ++i) {
      // Here the key comes first and the name after it, and each name is put in front. With a
      // round A, B, C and the focus on A, the presses reach C, B, A and build C, then B C, then A
      // B C, the forward order again.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      back.prepend(focusedName());
    }
    QCOMPARE(back, visited);
  }

  void enterOnAFocusedLinkNavigates_data() {
    // Here "link" is the control's name, not its caption, because focusedName() reports control
    // names.
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("shown");
    QTest::newRow("title: Il Progetto") << ScreenId::frmTitolo << "Label5"
                                        << "frmProgetto";
    QTest::newRow("map: Cenni Botanici") << ScreenId::frmProgetto << "Label4"
                                         << "frmBotanica";
    QTest::newRow("botanica: Scheda tecnica") << ScreenId::frmBotanica << "Label2"
                                              << "frmSchedatecnica";
  }

  void enterOnAFocusedLinkNavigates() {
    QFETCH(ScreenId, screen);
    QFETCH(QString, link);
    QFETCH(QString, shown);
    open(screen);
    // The limit of 60 ends the search if the link is never reached; the comparison below then
    // fails instead of the test running on for ever.
    for (int tabs = 0; tabs < 60 && focusedName() != link; ++tabs)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedName(), link);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(outcome().shown, QStringList{shown});
  }

  // The words of a page in reading order, and a chart's title and values.
  void pagesAndChartsGiveTheirWords_data() {
    // For a page the first of the "words" must open the text and the rest may stand anywhere; for
    // a chart all may stand anywhere. An empty list, as for the photograph, checks only that a
    // face of that role lies in the right place.
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("history page") << ScreenId::frmStoria << "Image1" << QAccessible::Document
                                  << QStringList{"L'ulivo affonda le sue radici in Medio Oriente", "Babilonese"};
    QTest::newRow("quality page, its title first") << ScreenId::frmValdessa << "Image1" << QAccessible::Document
                                                   << QStringList{"COME RICONOSCERE LA QUALITA' DI UN OLIO"};
    QTest::newRow("column chart") << ScreenId::frmGrafici << "Image2" << QAccessible::Chart
                                  << QStringList{"Composizione dell'oliva", "Acqua", "40", "30"};
    QTest::newRow("pie chart") << ScreenId::frmGraficoConsumoMondiale << "Image2" << QAccessible::Chart
                               << QStringList{"Consumo Mondiale di olio", "Italia", "35%"};
    QTest::newRow("a photograph") << ScreenId::frmTitolo << "Image2" << QAccessible::Graphic << QStringList{};
    QTest::newRow("a page in a picture box")
        << ScreenId::frmTecnicaCulturale << "Picture1" << QAccessible::Document
        << QStringList{"L'olivo è una pianta caratteristica delle regioni mediterranee"};
  }

  void pagesAndChartsGiveTheirWords() {
    QFETCH(ScreenId, screen);
    QFETCH(QString, image);
    QFETCH(QAccessible::Role, role);
    QFETCH(QStringList, words);
    ScreenWindow& window = open(screen);
    const QRect rect = window.controlRect(image.toStdString());
    const QRect onScreen(window.clientArea().mapToGlobal(rect.topLeft()), rect.size());
    QAccessibleInterface* face = nullptr;
    for (QAccessibleInterface* candidate : treeOf(window)) {
      // The role is part of the search, so a control of the right place but the wrong role leaves
      // the face null and fails the row.
      if (candidate->rect() == onScreen && candidate->role() == role) face = candidate;
    }
    QVERIFY(face != nullptr);
    // The end -1 stands for the end of the text, so the whole page is read.
    const QString text =
        role == QAccessible::Document ? face->textInterface()->text(0, -1) : face->text(QAccessible::Description);
    if (!words.isEmpty() && role == QAccessible::Document)
      QVERIFY2(text.startsWith(words.front()), qPrintable(text.left(100)));
    for (const QString& word : words) QVERIFY2(text.contains(word), qPrintable(text.left(300)));
  }

  // A reader follows a page line by line where it is drawn: every
  // character of its first and its last line reports a box on that line's
  // ink, one line below the other; reading by line gives every line.
  void pageCharactersLieWhereTheyAreDrawn_data() {
    QTest::addColumn<ScreenId>("screen");
    QTest::addColumn<QString>("image");
    QTest::newRow("history page") << ScreenId::frmStoria << "Image1";
    QTest::newRow("processing page, its top above the client area") << ScreenId::frmMetodiLavorazione << "Image1";
    QTest::newRow("a page in a picture box") << ScreenId::frmTecnicaCulturale << "Picture1";
  }

  void pageCharactersLieWhereTheyAreDrawn() {
    QFETCH(ScreenId, screen);
    QFETCH(QString, image);
    ScreenWindow& window = open(screen);
    QAccessibleInterface* face = nullptr;
    // A picture box has a widget to ask; for a painted image this is null, and the tree is
    // searched by place and role.
    if (QWidget* box = window.controlWidget(image.toStdString())) {
      face = QAccessible::queryAccessibleInterface(box);
    } else {
      const QRect rect = window.controlRect(image.toStdString());
      const QRect onScreen(window.clientArea().mapToGlobal(rect.topLeft()), rect.size());
      for (QAccessibleInterface* candidate : treeOf(window)) {
        if (candidate->rect() == onScreen && candidate->role() == QAccessible::Document) face = candidate;
      }
    }
    QVERIFY(face != nullptr && face->textInterface() != nullptr);
    QAccessibleTextInterface& text = *face->textInterface();
    const QStringList lines = text.text(0, -1).split(u'\n');
    // More than two lines, so that the first and the last are different lines with others between
    // them.
    QVERIFY(lines.size() > 2);
    // Widget coordinates are used directly as pixel positions in this picture, which holds at a
    // device pixel ratio of 1.
    const QImage shot = window.clientArea().grab().toImage();
    const auto local = [&](const QRect& global) {
      return QRect(window.clientArea().mapFromGlobal(global.topLeft()), global.size());
    };
    // Counts the pixels darker than mid-grey. The box is cut to the picture first, since pixel()
    // must not be asked for a point outside it.
    const auto inkIn = [&](const QRect& box) {
      int dark = 0;
      for (int y = std::max(0, box.top()); y <= std::min(shot.height() - 1, box.bottom()); ++y) {
        for (int x = std::max(0, box.left()); x <= std::min(shot.width() - 1, box.right()); ++x) {
          dark += qGray(shot.pixel(x, y)) < 128 ? 1 : 0;
        }
      }
      return dark;
    };
    // The part of the page that can be seen, with whatever runs out of the client area removed.
    const QRect shown = local(face->rect()).intersected(shot.rect());
    int start = 0;
    std::vector<QRect> lineBoxes;
    for (qsizetype index = 0; index < lines.size(); ++index) {
      const QString& line = lines[index];
      int lineStart = -1;
      int lineEnd = -1;
      // The reader may return the line with its closing line break, which the split above has
      // removed, so it is taken off before comparing.
      QString read = text.textAtOffset(start, QAccessible::LineBoundary, &lineStart, &lineEnd);
      if (read.endsWith(u'\n')) read.chop(1);
      QCOMPARE(read, line);
      // All lines are read, but only the first and last are measured character by character; an
      // error in scale or offset that grows down the page shows up in the last.
      if (index == 0 || index == lines.size() - 1) {
        QRect lineBox;
        int inked = 0;
        int visible = 0;
        for (int offset = start; offset < start + line.size(); ++offset) {
          // Blanks leave no ink and would count as misses.
          if (line[offset - start].isSpace()) continue;
          const QRect box = local(text.characterRect(offset));
          // A picture box cuts its page at its edge: what lies beyond is not seen.
          if (!shown.contains(box.center())) continue;
          QVERIFY2(shot.rect().contains(box),
                   qPrintable(QStringLiteral("line %1 at %2,%3").arg(index).arg(box.x()).arg(box.y())));
          ++visible;
          inked += inkIn(box) > 0 ? 1 : 0;
          lineBox = lineBox.united(box);
        }
        QVERIFY(visible > 0);
        // Nine characters in ten must lie on ink, kept in whole numbers: of 20 visible ones, 18
        // pass with 180 against 180, while 17 fail with 170.
        QVERIFY2(inked * 10 >= visible * 9,
                 qPrintable(QStringLiteral("line %1: %2 of %3 on ink").arg(index).arg(inked).arg(visible)));
        // Guards against a reader that gives the whole page's rectangle for each character, which
        // would always contain ink. In a picture 600 pixels high, the line must be lower than 60.
        QVERIFY(lineBox.height() < shot.height() / 10);  // one line, not the page
        lineBoxes.push_back(lineBox);
      }
      // Offsets count through the whole text, so the next line begins after this one and its line
      // break: a line of 40 characters at offset 0 is followed by one at 41.
      start += static_cast<int>(line.size()) + 1;
    }
    QVERIFY(lineBoxes.front().bottom() < lineBoxes.back().top());
  }

  // The book's texts say they are Italian, whatever the desktop's language.
  void textsCarryTheItalianLanguage() {
    ScreenWindow& window = open(ScreenId::frmStoria);
    int texts = 0;
    for (QAccessibleInterface* face : treeOf(window)) {
      // Faces backed by an object are the toolkit's widgets; only the painted texts are asked for
      // their language.
      if (face->textInterface() == nullptr || face->object() != nullptr) continue;
      int start = -1;
      int end = -1;
      QVERIFY(face->textInterface()->attributes(0, &start, &end).contains(QStringLiteral("language:it")));
      ++texts;
    }
    // The loop would pass without checking anything if no painted text were found.
    QVERIFY(texts > 0);
  }

  // The title is said without the separator its caption ends with; the
  // title bar keeps the caption.
  void theTitleIsSaidWithoutItsTrailingSeparator() {
    ScreenWindow& window = open(ScreenId::frmTitolo);
    // Only the final separator is dropped; the double blank after "Valdessa" and the inner dashes
    // stay in the spoken name.
    QCOMPARE(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name),
             QString("Istituto Comprensivo di Valdessa -  Progetto Sorgenta - Olio e sua derivazione"));
    QVERIFY(window.windowTitle().endsWith(" -"));
  }
};

// Supplies main() with the QApplication that the windows need. The moc file included after it is
// required because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(ScreenAccessibilityTest)
#include "tst_screen_accessibility.moc"
