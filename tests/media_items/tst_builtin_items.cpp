// The program's own items as built into it: every one decodes as the kind
// it is, each control that carries a picture finds its item, and the title
// screen shows its pictures, its window icon and the hand cursor.

#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "media/items/ItemDecoder.h"
#include "media/items/ItemKind.h"
#include "screens/Screens.h"
#include "tests/support/InputHelpers.h"
#include "ui/EventSink.h"
#include "ui/PaintedLayer.h"
#include "ui/ScreenWindow.h"

#include <QtTest>

#include <memory>
#include <set>
#include <string>

namespace {

struct IgnoringSink final : EventSink {
  void deliver(const EventHandler&, int) override {}
  void closeRequested() override {}
};

std::string itemName(const ScreenDefinition& screen, const ControlDef& control, std::string_view property) {
  return std::string(screenName(screen.id)) + '.' + std::string(control.name) + '.' + std::string(property);
}

}  // namespace

class BuiltInItemsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyItemDecodesAsItsKind() {
    QVERIFY2(!builtInItems().entries().empty(), "the program has no built-in items");
    for (const ItemEntry& entry : builtInItems().entries()) {
      const auto fileImage = builtInItems().fileImage(entry.name);
      QVERIFY2(fileImage, fileImage ? "" : fileImage.error().message.c_str());
      const auto kind = detectItemKind(fileImage.value());
      QVERIFY(kind);
      const bool decodes = kind.value() == ItemKind::Cursor ? decodeItemCursor(fileImage.value()).ok()
                                                            : decodeItemPicture(fileImage.value()).ok();
      QVERIFY2(decodes, std::string(entry.name).c_str());
    }
  }

  // A built-in item under a name no screen asks for would be dead weight or a typo.
  void everyItemBelongsToAControlThatShowsIt() {
    std::set<std::string> wanted;
    for (const ScreenDefinition* screen : screenCatalogue()) {
      const std::string prefix(screenName(screen->id));
      wanted.insert(prefix + ".Icon");
      wanted.insert(prefix + ".MouseIcon");
      if (screen->hasBackgroundPicture) wanted.insert(prefix + ".Picture");
      const auto visit = [&](auto&& self, std::span<const ControlDef> controls) -> void {
        for (const ControlDef& control : controls) {
          if (control.hasPicture) wanted.insert(itemName(*screen, control, "Picture"));
          if (control.hasMouseIcon) wanted.insert(itemName(*screen, control, "MouseIcon"));
          wanted.insert(itemName(*screen, control, "DragIcon"));
          self(self, control.children);
        }
      };
      visit(visit, screen->controls);
    }
    for (const ItemEntry& entry : builtInItems().entries()) {
      const std::string name(entry.name);
      QVERIFY2(wanted.contains(name), name.c_str());
    }
  }

  void theTitleScreenShowsItsPicturesIconAndCursor() {
    const EmbeddedPictureLibrary pictures(builtInItems());
    IgnoringSink sink;
    ScreenWindow window(*screenCatalogue()[0], pictures, sink);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QList<QSize> iconSizes = window.windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(32, 32)));
    QVERIFY(iconSizes.contains(QSize(16, 16)));
    // The olive tree, 425 x 281 pixels, at 2280,2040 twips.
    QCOMPARE(window.controlRect("Image2"), QRect(152, 136, 425, 281));

    QWidget* client = &window.clientArea();
    const QPoint overLabel3 = window.controlRect("Label3").center();
    moveTo(client, overLabel3);
    QCOMPARE(client->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(client->cursor().hotSpot(), QPoint(12, 1));
  }
};

QTEST_MAIN(BuiltInItemsTest)
#include "tst_builtin_items.moc"
