// Pictures, icons and cursors made by the program's writers, built into a
// store and shown on a real screen window: images at their natural sizes,
// pixels where they belong, the window icon, and the cursors over link
// labels.

#include "media/bitmaps/VgaPalette.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "tests/media_items/ItemTestFiles.h"
#include "tests/support/InputHelpers.h"
#include "ui/EventSink.h"
#include "ui/PaintedLayer.h"
#include "ui/ScreenWindow.h"

#include <QPainter>
#include <QTest>

namespace {

constexpr OleColour kBackground{0x00FFFFFF};  // white

// The tables keep several fields of a control to a line.
// clang-format off
// Pixel geometry in the comments (15 twips a pixel).
constexpr ControlDef kControls[] = {
    // (300,20) 100x20: the hand cursor
    {.kind = ControlKind::Label,
     .name = "Label1",
     .at = {4500, 300},
     .size = {1500, 300},
     .caption = "link",
     .customPointer = true,
     .hasMouseIcon = true},
    // (300,60) 100x20: the pointing-hand icon as a cursor
    {.kind = ControlKind::Label,
     .name = "Label2",
     .at = {4500, 900},
     .size = {1500, 300},
     .caption = "part",
     .customPointer = true,
     .hasMouseIcon = true},
    // (10,20): designed 1x1, takes its 5x3 bitmap's size
    {.kind = ControlKind::Image, .name = "Image1", .at = {150, 300}, .size = {15, 15}, .hasPicture = true},
    // (10,100): an icon, 32x32
    {.kind = ControlKind::Image, .name = "Image2", .at = {150, 1500}, .size = {480, 480}, .hasPicture = true},
};

constexpr ScreenDefinition kScreen{
    .id = ScreenId::frmTitolo,
    .caption = "Prova",
    .backColour = kBackground,
    .designClientSize = {7500, 3000},
    .controls = kControls,
};
// clang-format on

struct IgnoringSink final : EventSink {
  void deliver(const EventHandler&, int) override {}
  void closeRequested() override {}
};

}  // namespace

class ItemsOnScreenTest : public QObject {
  Q_OBJECT

 private:
  const Bytes bitmap_ = packItem(testBmp(5, 3));
  const Bytes icon_ = packItem(testIco());
  const Bytes handCursor_ = packItem(testCur({12, 1}));
  const ItemEntry entries_[5] = {
      {"frmTitolo.Icon", icon_},
      {"frmTitolo.Image1.Picture", bitmap_},
      {"frmTitolo.Image2.Picture", icon_},
      {"frmTitolo.Label1.MouseIcon", handCursor_},
      {"frmTitolo.Label2.MouseIcon", icon_},
  };
  const ItemStore store_{entries_};
  const EmbeddedPictureLibrary library_{store_};
  IgnoringSink sink_;
  std::unique_ptr<ScreenWindow> window_;

  QWidget* client() { return &window_->clientArea(); }

 private slots:
  void init() {
    window_ = std::make_unique<ScreenWindow>(kScreen, library_, sink_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void imagesTakeTheirPicturesNaturalSize() {
    QCOMPARE(window_->controlRect("Image1"), QRect(10, 20, 5, 3));
    QCOMPARE(window_->controlRect("Image2"), QRect(10, 100, 32, 32));
  }

  void picturesAreDrawnAtTheirPlace() {
    const QImage shown = client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.copy(10, 20, 5, 3), colourRamp(5, 3));
    QCOMPARE(shown.pixel(9, 20), qRgb(255, 255, 255));
    QCOMPARE(shown.pixel(15, 22), qRgb(255, 255, 255));

    // The icon shows through its mask: the white background where it is transparent.
    QImage iconOnWhite(32, 32, QImage::Format_RGB32);
    iconOnWhite.fill(Qt::white);
    QPainter(&iconOnWhite).drawImage(0, 0, quantiseToVga(iconPattern(32)));
    QCOMPARE(shown.copy(10, 100, 32, 32), iconOnWhite);
  }

  void theWindowIconHasBothSizes() {
    const QList<QSize> sizes = window_->windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(16, 16)));
  }

  void linkLabelsShowTheirCursor_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::newRow("hand cursor") << QPoint(350, 30) << QPoint(12, 1);
    QTest::newRow("pointing-hand icon") << QPoint(350, 70) << QPoint(16, 16);
  }

  void linkLabelsShowTheirCursor() {
    QFETCH(QPoint, point);
    QFETCH(QPoint, hotSpot);
    moveTo(client(), point);
    const QCursor cursor = client()->cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), hotSpot);
    QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
    moveTo(client(), QPoint(200, 180));
    QCOMPARE(client()->cursor().shape(), Qt::ArrowCursor);
  }
};

QTEST_MAIN(ItemsOnScreenTest)
#include "tst_items_on_screen.moc"
