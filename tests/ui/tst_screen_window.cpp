// A screen window built from a definition: stacking, click routing, the
// pointer, the keyboard and the run-time operations on controls.

#include "tests/support/InputHelpers.h"
#include "tests/support/TestPictures.h"
#include "ui/EventSink.h"
#include "ui/PaintedLayer.h"
#include "ui/ScreenWindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QTest>

#include <vector>

namespace {

void onButton1(Screen&) {}
void onButton2(Screen&) {}
void onCheck(Screen&) {}
void onTopLabel(Screen&) {}
void onImage(Screen&) {}
void onImageBehind(Screen&) {}
void onHidden(Screen&) {}
void onFrameLabel(Screen&) {}
void onNegative(Screen&) {}
void onArrayMember(Screen&, int) {}

constexpr OleColour kYellow{0x0000FFFF};
constexpr OleColour kGreen{0x0000FF00};
constexpr OleColour kBackground{0x00804000};

// The tables keep several fields of a control to a line.
// clang-format off
constexpr ControlDef kFrameChildren[] = {
    // Reaches 100 pixels past the frame's right edge: cut off there.
    {.kind = ControlKind::Label, .name = "lblInFrame", .at = {1500, 750}, .size = {3000, 600},
     .backColour = kGreen, .handler = onFrameLabel},
};

// Pixel geometry in the comments (15 twips a pixel).
constexpr ControlDef kControls[] = {
    // (10,10) 81x33, over lblUnderButton
    {.kind = ControlKind::Button, .name = "Command1", .at = {150, 150}, .size = {1215, 495}, .caption = "&Esci",
     .tabIndex = 1, .handler = onButton1},
    // (100,10)
    {.kind = ControlKind::Button, .name = "Command2", .at = {1500, 150}, .size = {1215, 495},
     .caption = "Avanti", .tabIndex = 0, .handler = onButton2},
    // (200,10)
    {.kind = ControlKind::CheckBox, .name = "chk1", .at = {3000, 150}, .size = {1500, 300}, .caption = "Inno",
     .value = 1, .tabIndex = 2, .handler = onCheck},
    // (10,100) 100x50 on top of imgUnder
    {.kind = ControlKind::Label, .name = "lblTop", .at = {150, 1500}, .size = {1500, 750}, .backColour = kYellow,
     .customPointer = true, .hasMouseIcon = true, .handler = onTopLabel},
    // (10,100) 200x100, red picture
    {.kind = ControlKind::Image, .name = "imgUnder", .at = {150, 1500}, .size = {3000, 1500}, .hasPicture = true,
     .handler = onImage},
    // (250,100) 100x50: pointer 99 without an icon, no handler
    {.kind = ControlKind::Label, .name = "lblPlain", .at = {3750, 1500}, .size = {1500, 750},
     .customPointer = true},
    // (250,100) 200x100, no picture
    {.kind = ControlKind::Image, .name = "imgBehind", .at = {3750, 1500}, .size = {3000, 1500},
     .handler = onImageBehind},
    // (10,10) 200x50, under Command1
    {.kind = ControlKind::Label, .name = "lblUnderButton", .at = {150, 150}, .size = {3000, 750}},
    // (500,100) invisible
    {.kind = ControlKind::Image, .name = "imgHidden", .at = {7500, 1500}, .size = {1500, 1500},
     .visible = false, .handler = onHidden},
    // (500,200): an icon without pointer 99
    {.kind = ControlKind::Label, .name = "lblIconOnly", .at = {7500, 3000}, .size = {1500, 750},
     .hasMouseIcon = true},
    // (10,250) 200x100
    {.kind = ControlKind::Frame, .name = "Frame1", .at = {150, 3750}, .size = {3000, 1500}, .caption = "Riquadro",
     .backColour = kYellow, .children = kFrameChildren},
    // (-100,400) 200x20: half of it outside the client area
    {.kind = ControlKind::Label, .name = "lblNegative", .at = {-1500, 6000}, .size = {3000, 300},
     .backColour = kGreen, .handler = onNegative},
    // (300,400): a control-array member
    {.kind = ControlKind::Label, .name = "lblMember", .index = 4, .at = {4500, 6000}, .size = {1500, 300},
     .handler = onArrayMember},
    {.kind = ControlKind::Line, .name = "Line1", .at = {0, 7350}, .lineEnd = {3000, 7350}},
};

constexpr ScreenDefinition kScreen{
    .id = ScreenId::frmRacconto,
    .caption = "Prova",
    .backColour = kBackground,
    .designClientSize = {9000, 7500},
    .controls = kControls,
};

// A picture box with a picture larger than itself, at (20,20) 40x30.
constexpr ControlDef kPictureBoxControls[] = {
    {.kind = ControlKind::PictureBox, .name = "Picture1", .at = {300, 300}, .size = {600, 450}, .hasPicture = true},
};

constexpr ScreenDefinition kPictureBoxScreen{
    .id = ScreenId::frmProduzione,
    .caption = "Prova",
    .backColour = kBackground,
    .designClientSize = {9000, 7500},
    .controls = kPictureBoxControls,
};
// clang-format on

struct RecordingSink final : EventSink {
  std::vector<std::pair<EventHandler, int>> delivered;
  int closeRequests = 0;
  void deliver(const EventHandler& handler, int argument) override { delivered.emplace_back(handler, argument); }
  void closeRequested() override { ++closeRequests; }
};

}  // namespace

class ScreenWindowTest : public QObject {
  Q_OBJECT

 private:
  TestPictureLibrary pictures_;
  RecordingSink sink_;
  std::unique_ptr<ScreenWindow> window_;

  QWidget* client() { return &window_->clientArea(); }

  static QAccessibleInterface* frameOf(QAccessibleInterface* area) {
    for (int i = 0; i < area->childCount(); ++i) {
      if (area->child(i)->role() == QAccessible::Grouping) return area->child(i);
    }
    return nullptr;
  }

  // The focused windowed control, or the link the keyboard is on.
  QString focusedName() const {
    QWidget* focused = QApplication::focusWidget();
    if (const auto* layer = qobject_cast<PaintedLayer*>(focused)) {
      return layer->focusedLink() != nullptr ? QString::fromUtf8(layer->focusedLink()->definition->name) : "layer";
    }
    return focused != nullptr ? focused->objectName() : QString();
  }

 private slots:
  void init() {
    pictures_.pictures["frmRacconto.imgUnder.Picture"] =
        std::make_shared<SolidPicture>(QSize(3000, 1500), QColor(Qt::red));
    pictures_.cursors["frmRacconto.lblTop.MouseIcon"] = TestPictureLibrary::markedCursor(12, 1);
    pictures_.descriptions["frmRacconto.imgUnder.Picture"] = "Un quadrato rosso";
    sink_ = {};
    window_ = std::make_unique<ScreenWindow>(kScreen, pictures_, sink_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Keys reach only the active window, and the focus widget is only set
    // in it; under a window manager on a busy machine, activation can come
    // after the window is exposed.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void aClickGoesToTheTopmostControlOnly_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("expected");  // index into kHandlers, -1 for none
    QTest::newRow("label listed before the image it covers") << QPoint(20, 110) << 0;
    QTest::newRow("image where the label does not cover it") << QPoint(150, 180) << 1;
    QTest::newRow("label without handler does not pass the click on") << QPoint(300, 130) << -1;
    QTest::newRow("image without a picture takes clicks") << QPoint(420, 180) << 2;
    QTest::newRow("windowed button above a painted label") << QPoint(20, 20) << 3;
    QTest::newRow("invisible image takes none") << QPoint(505, 105) << -1;
    QTest::newRow("label inside a frame") << QPoint(120, 310) << 4;
    QTest::newRow("part of a label at a negative position") << QPoint(50, 405) << 5;
    QTest::newRow("background") << QPoint(550, 300) << -1;  // inside the 600 x 500 window
  }

  void aClickGoesToTheTopmostControlOnly() {
    QFETCH(QPoint, point);
    QFETCH(int, expected);
    const EventHandler handlers[] = {onTopLabel, onImage, onImageBehind, onButton1, onFrameLabel, onNegative};
    clickAt(client(), point);
    if (expected < 0) {
      QVERIFY(sink_.delivered.empty());
      return;
    }
    QCOMPARE(sink_.delivered.size(), std::size_t{1});
    QVERIFY(sink_.delivered[0].first == handlers[expected]);
  }

  void aControlArrayMemberHandsOnItsIndex() {
    clickAt(client(), QPoint(310, 405));
    QCOMPARE(sink_.delivered.size(), std::size_t{1});
    QVERIFY(sink_.delivered[0].first == EventHandler(onArrayMember));
    QCOMPARE(sink_.delivered[0].second, 4);
  }

  void drawsFromLastToFirstAndCutsAtEdges() {
    const QImage image = client()->grab().toImage();
    const auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
    QCOMPARE(at(15, 145), QColor(Qt::yellow));      // label over the image
    QCOMPARE(at(150, 180), QColor(Qt::red));        // the image itself
    QCOMPARE(at(205, 318), QColor(Qt::green));      // frame child inside the frame
    QCOMPARE(at(215, 318), toQColor(kBackground));  // ... cut at the frame's edge
    QCOMPARE(at(50, 405), QColor(Qt::green));       // visible part of a negative control
    QCOMPARE(at(505, 150), toQColor(kBackground));  // invisible image draws nothing
    QCOMPARE(at(300, 180), toQColor(kBackground));  // image without a picture draws nothing
    QCOMPARE(at(100, 490), QColor(Qt::black));      // a line, one pixel wide
    QCOMPARE(at(100, 491), toQColor(kBackground));
  }

  void thePointerShowsOnlyWithPointer99AndAnIcon_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("custom");
    QTest::newRow("link label") << QPoint(20, 110) << true;
    QTest::newRow("pointer 99 without an icon") << QPoint(300, 110) << false;
    QTest::newRow("icon without pointer 99") << QPoint(510, 205) << false;
    QTest::newRow("plain image") << QPoint(150, 180) << false;
    QTest::newRow("background") << QPoint(550, 300) << false;
  }

  void thePointerShowsOnlyWithPointer99AndAnIcon() {
    QFETCH(QPoint, point);
    QFETCH(bool, custom);
    moveTo(client(), point);
    const QCursor cursor = client()->cursor();
    if (custom) {
      QCOMPARE(cursor.shape(), Qt::BitmapCursor);
      QCOMPARE(cursor.hotSpot(), QPoint(12, 1));
    } else {
      QCOMPARE(cursor.shape(), Qt::ArrowCursor);
    }
  }

  void keyboardFollowsTheOrder() {
    QWidget* first = window_->controlWidget("Command2");
    QWidget* second = window_->controlWidget("Command1");
    QWidget* third = window_->controlWidget("chk1");
    QTRY_COMPARE(QApplication::focusWidget(), first);  // lowest order number on first show
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), third);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), second);
  }

  void enterAndSpacePressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }

  void enterAndSpacePressTheFocusedButton() {
    QFETCH(int, key);
    QWidget* button = window_->controlWidget("Command2");
    button->setFocus();
    QTest::keyClick(button, Qt::Key(key));
    QCOMPARE(sink_.delivered.size(), std::size_t{1});
    QVERIFY(sink_.delivered[0].first == EventHandler(onButton2));
  }

  void spaceSwitchesTheCheckBoxThenRaisesClick() {
    QWidget* box = window_->controlWidget("chk1");
    box->setFocus();
    QCOMPARE(window_->checkBoxValue(CheckBoxControl{"chk1"}), 1);
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(window_->checkBoxValue(CheckBoxControl{"chk1"}), 0);
    QCOMPARE(sink_.delivered.size(), std::size_t{1});
    QVERIFY(sink_.delivered[0].first == EventHandler(onCheck));
  }

  void altWithTheAccessKeyPressesTheButton() {
    QTest::keyClick(window_.get(), Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(sink_.delivered.size(), std::size_t{1});
    QVERIFY(sink_.delivered[0].first == EventHandler(onButton1));
  }

  // Frames, lines, hidden images and painted controls without a Click never
  // take the focus, whatever the pointer over them.
  void onlyWindowedControlsAndLinksTakeTheFocus() {
    const QStringList takers = {"Command1",  "Command2",    "chk1",      "lblTop",    "imgUnder",
                                "imgBehind", "lblNegative", "lblMember", "lblInFrame"};
    for (int i = 0; i < 20; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY2(takers.contains(focusedName()), qPrintable(focusedName()));
    }
  }

  // After the windowed controls in their order, Tab runs over the client
  // area's links in reading order (the label before the image it lies on),
  // then over the frame's, and wraps; Shift+Tab goes back the same way.
  void tabReachesEveryLinkAfterTheWindowedControls() {
    QTRY_COMPARE(focusedName(), QString("Command2"));
    const QStringList forward = {"Command1",    "chk1",      "lblTop",     "imgUnder", "imgBehind",
                                 "lblNegative", "lblMember", "lblInFrame", "Command2"};
    for (const QString& expected : forward) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(focusedName(), expected);
    }
    for (qsizetype i = forward.size() - 2; i >= -1; --i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(focusedName(), i >= 0 ? forward[i] : QString("Command2"));
    }
  }

  void enterAndSpaceFollowTheFocusedLink_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("tabs");  // past the first link
    QTest::addColumn<int>("handler");
    QTest::newRow("Enter on the first link") << int(Qt::Key_Return) << 0 << 0;
    QTest::newRow("keypad Enter on the image under it") << int(Qt::Key_Enter) << 1 << 1;
    QTest::newRow("Space on a member of an array") << int(Qt::Key_Space) << 4 << 2;
    QTest::newRow("Enter on the link in the frame") << int(Qt::Key_Return) << 5 << 3;
  }

  void enterAndSpaceFollowTheFocusedLink() {
    QFETCH(int, key);
    QFETCH(int, tabs);
    QFETCH(int, handler);
    const EventHandler handlers[] = {onTopLabel, onImage, onArrayMember, onFrameLabel};
    window_->controlWidget("chk1")->setFocus();
    for (int i = 0; i <= tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(sink_.delivered.size(), std::size_t{1});
    QVERIFY(sink_.delivered[0].first == handlers[handler]);
    if (handler == 2) QCOMPARE(sink_.delivered[0].second, 4);
    QCOMPARE(window_->checkBoxValue(CheckBoxControl{"chk1"}), 1);  // Space went to the link alone
  }

  // A dotted rectangle just inside the focused link, and no other change
  // but the mark leaving the button that had the focus.
  void aFocusedLinkShowsADottedMarkAndNothingElse() {
    QTRY_COMPARE(focusedName(), QString("Command2"));
    const QImage before = client()->grab().toImage();
    window_->controlWidget("chk1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedName(), QString("lblTop"));
    const QImage after = client()->grab().toImage();
    const QRect link = window_->controlRect("lblTop");
    const QRect button = window_->controlRect("Command2");
    int marked = 0;
    for (int y = 0; y < after.height(); ++y) {
      for (int x = 0; x < after.width(); ++x) {
        if (before.pixel(x, y) == after.pixel(x, y) || button.contains(x, y)) continue;
        QVERIFY2(link.contains(x, y) && !link.adjusted(1, 1, -1, -1).contains(x, y),
                 qPrintable(QStringLiteral("changed at %1,%2").arg(x).arg(y)));
        ++marked;
      }
    }
    // Dotted: one pixel in three along the 296 pixels of the edge.
    QVERIFY2(marked > 80 && marked < 120, qPrintable(QString::number(marked)));
  }

  // A screen reader finds every control that shows, with its role and name,
  // top to bottom and left to right; labels by their caption as it is now,
  // pictures by their description, the check box with its state.
  void aScreenReaderFindsTheControlsInReadingOrder() {
    window_->setLabelCaption(LabelControl{"lblPlain"}, "Testo");
    window_->setLabelCaption(LabelControl{"lblMember"}, "Membro");
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(client());
    QVERIFY(area != nullptr);
    using R = QAccessible::Role;
    const std::vector<std::pair<R, QString>> expected = {
        {R::Button, "Esci"}, {R::Button, "Avanti"},          {R::CheckBox, "Inno"},
        {R::Link, ""},       {R::Link, "Un quadrato rosso"}, {R::StaticText, "Testo"},
        {R::Link, ""},       {R::Grouping, "Riquadro"},      {R::Link, ""},
        {R::Link, "Membro"}};
    std::vector<std::pair<R, QString>> found;
    for (int i = 0; i < area->childCount(); ++i) {
      QAccessibleInterface* child = area->child(i);
      QCOMPARE(area->indexOfChild(child), i);
      QCOMPARE(child->parent(), area);
      found.emplace_back(child->role(), child->text(QAccessible::Name));
    }
    QCOMPARE(found, expected);
    QVERIFY(area->child(2)->state().checked);
    QVERIFY(area->child(3)->state().focusable);
    QVERIFY(!area->child(5)->state().focusable);
    QAccessibleInterface* frame = area->child(7);
    QCOMPARE(frame->childCount(), 1);
    QCOMPARE(frame->child(0)->role(), R::Link);
    QCOMPARE(QAccessible::queryAccessibleInterface(window_.get())->text(QAccessible::Name), QString("Prova"));
  }

  void aLinksPressActionDoesWhatAClickDoes() {
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(client());
    QAccessibleInterface* member = area->child(area->childCount() - 1);
    QCOMPARE(member->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    member->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QAccessibleInterface* inFrame = frameOf(area)->child(0);
    inFrame->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(sink_.delivered.size(), std::size_t{2});
    QVERIFY(sink_.delivered[0].first == EventHandler(onArrayMember));
    QCOMPARE(sink_.delivered[0].second, 4);
    QVERIFY(sink_.delivered[1].first == EventHandler(onFrameLabel));
  }

  // Larger than designed, every control's rectangle grows by the scale,
  // painted or windowed, and a point finds the control drawn there.
  void geometryFollowsTheScale() {
    window_->resize(1200, 1000);
    QTRY_COMPARE(client()->size(), QSize(1200, 1000));
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(client());
    const auto onScreen = [&](const char* name) {
      const QRect rect = window_->controlRect(name);
      return QRect(client()->mapToGlobal(rect.topLeft()), rect.size());
    };
    QAccessibleInterface* top = area->child(3);
    QCOMPARE(top->rect(), onScreen("lblTop"));
    QCOMPARE(window_->clientArea().placement().scale(), 1.5);
    QCOMPARE(top->rect().size(), QSize(150, 75));
    QCOMPARE(area->child(0)->rect(), onScreen("Command1"));
    QCOMPARE(frameOf(area)->child(0)->rect(), onScreen("lblInFrame"));
    QCOMPARE(area->childAt(top->rect().center().x(), top->rect().center().y()), top);
    const QRect image = area->child(4)->rect();
    QCOMPARE(area->childAt(image.right() - 2, image.bottom() - 2), area->child(4));
  }

  void anImageTakesTheSizeOfAPictureGivenAtRunTime() {
    QCOMPARE(window_->controlRect("imgBehind"), QRect(250, 100, 200, 100));
    window_->setImagePicture(ImageControl{"imgBehind"},
                             std::make_shared<SolidPicture>(QSize(1503, 748), QColor(Qt::blue)));
    QCOMPARE(window_->controlRect("imgBehind"), QRect(250, 100, 100, 50));  // nearest whole pixels
    const SharedPicture given = window_->imagePicture(ImageControl{"imgUnder"});
    window_->setImagePicture(ImageControl{"imgBehind"}, given);
    QCOMPARE(window_->imagePicture(ImageControl{"imgBehind"}).get(), given.get());  // the same picture, not a copy
  }

  void aCaptionSetAtRunTimeIsDrawnAndKept() {
    window_->setLabelCaption(LabelControl{"lblTop"}, "Testo");
    QCOMPARE(window_->labelCaption("lblTop"), QString("Testo"));
    window_->hide();
    window_->show();
    QCOMPARE(window_->labelCaption("lblTop"), QString("Testo"));
  }

  void theCloseButtonAsksTheProgram() {
    window_->close();
    QCOMPARE(sink_.closeRequests, 1);
    QVERIFY(window_->isVisible());  // the program decides; the window does not just go
  }

  // The sunken border around a picture box's picture, on the box's outermost
  // pixels: grey and black above and left, white and light grey below and
  // right, the picture inside it.
  void aPictureBoxDrawsItsBorderAroundItsPicture() {
    pictures_.pictures["frmProduzione.Picture1.Picture"] =
        std::make_shared<SolidPicture>(QSize(3000, 3000), QColor(Qt::red));
    ScreenWindow box(kPictureBoxScreen, pictures_, sink_);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage image = box.clientArea().grab().toImage();
    const QPoint topLeft = box.controlRect("Picture1").topLeft();
    const auto at = [&](int x, int y) { return QColor(image.pixel(topLeft + QPoint(x, y))); };
    QCOMPARE(at(10, 0), QColor(128, 128, 128));
    QCOMPARE(at(10, 1), QColor(Qt::black));
    QCOMPARE(at(10, 10), QColor(Qt::red));
    QCOMPARE(at(39, 10), QColor(Qt::white));
    QCOMPARE(at(38, 10), QColor(192, 192, 192));
    QCOMPARE(at(10, 29), QColor(Qt::white));
    QCOMPARE(at(10, 28), QColor(192, 192, 192));
  }

  void aRestoredWindowHasTheDesignedClientSize() {
    window_->showNormal();
    QTRY_COMPARE(client()->size(), QSize(600, 500));
  }
};

QTEST_MAIN(ScreenWindowTest)
#include "tst_screen_window.moc"
