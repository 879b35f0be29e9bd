// The picture library over an item store: what a missing or broken item
// gives, shared decoded objects, cursors' hot spots and window icons.

#include "base/BrokenInvariant.h"
#include "media/bitmaps/VgaPalette.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "tests/media_items/ItemTestFiles.h"

#include <QPixmap>
#include <QTest>

class EmbeddedPictureLibraryTest : public QObject {
  Q_OBJECT

 private:
  // Each buffer is one stored image; two of them hold the same bytes apart.
  const Bytes bitmap_ = packItem(testBmp());
  const Bytes bitmapCopy_ = packItem(testBmp());
  const Bytes handCursor_ = packItem(testCur({12, 1}));
  const Bytes icon_ = packItem(testIco());
  const Bytes undecodable_ = packItem(truncated(testBmp(), 60));
  const Bytes badHeader_ = patched(packItem(testBmp()), 4, 4, 7);
  const ItemEntry entries_[9] = {
      {"frmA.Image1.Picture", bitmap_},
      {"frmA.Image2.Picture", bitmap_},      // same stored image
      {"frmB.Image1.Picture", bitmapCopy_},  // equal bytes, stored apart
      {"frmA.Label1.MouseIcon", handCursor_},
      {"frmB.Label1.MouseIcon", handCursor_},
      {"frmA.Icon", icon_},
      {"frmA.Label2.MouseIcon", icon_},
      {"frmA.Image3.Picture", undecodable_},
      {"frmA.Image4.Picture", badHeader_},
  };
  const ItemStore store_{entries_};

 private slots:
  void aMissingNameGivesNothing() {
    const EmbeddedPictureLibrary library(store_);
    QCOMPARE(library.picture("frmA.Image9.Picture"), nullptr);
    QVERIFY(!library.cursor("frmA.Label9.MouseIcon").has_value());
    QVERIFY(library.icon("frmZ.Icon").isNull());
  }

  void aBrokenItemThrowsAnErrorNamingIt_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("use");
    QTest::newRow("pixels cut short") << "frmA.Image3.Picture"
                                      << "picture";
    QTest::newRow("header length wrong") << "frmA.Image4.Picture"
                                         << "picture";
    QTest::newRow("bitmap as a cursor") << "frmA.Image1.Picture"
                                        << "cursor";
    QTest::newRow("cursor as a window icon") << "frmA.Label1.MouseIcon"
                                             << "icon";
  }

  void aBrokenItemThrowsAnErrorNamingIt() {
    QFETCH(QString, name);
    QFETCH(QString, use);
    const EmbeddedPictureLibrary library(store_);
    const std::string item = name.toStdString();
    try {
      if (use == "picture") (void)library.picture(item);
      if (use == "cursor") (void)library.cursor(item);
      if (use == "icon") (void)library.icon(item);
      QFAIL("no exception");
    } catch (const BrokenInvariant& error) {
      QVERIFY2(QString(error.what()).startsWith("item " + name + ": "), error.what());
    }
  }

  void equalImagesDecodeOnce() {
    const EmbeddedPictureLibrary library(store_);
    const SharedPicture first = library.picture("frmA.Image1.Picture");
    QVERIFY(first != nullptr);
    QCOMPARE(library.picture("frmA.Image1.Picture"), first);  // the same name again
    QCOMPARE(library.picture("frmA.Image2.Picture"), first);  // another name, one stored image
    QCOMPARE(library.picture("frmB.Image1.Picture"), first);  // equal bytes stored apart
    QCOMPARE(first->sizeInPixels(), QSize(5, 3));
  }

  void cursorsKeepTheirHotSpot() {
    const EmbeddedPictureLibrary library(store_);
    const auto hand = library.cursor("frmA.Label1.MouseIcon");
    QVERIFY(hand.has_value());
    QCOMPARE(hand->shape(), Qt::BitmapCursor);
    QCOMPARE(hand->hotSpot(), QPoint(12, 1));
    QCOMPARE(hand->pixmap().size(), QSize(32, 32));
    QCOMPARE(library.cursor("frmB.Label1.MouseIcon")->pixmap().cacheKey(), hand->pixmap().cacheKey());

    const auto pointingHand = library.cursor("frmA.Label2.MouseIcon");  // an icon item
    QVERIFY(pointingHand.has_value());
    QCOMPARE(pointingHand->hotSpot(), QPoint(16, 16));
    QCOMPARE(pointingHand->pixmap().size(), QSize(32, 32));
  }

  void aWindowIconOffersBothSizes() {
    const EmbeddedPictureLibrary library(store_);
    const QIcon icon = library.icon("frmA.Icon");
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(16, 16)));
    QCOMPARE(icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32).pixel(14, 0),
             quantiseToVga(iconPattern(16).mirrored(true, false)).pixel(14, 0));
  }
};

QTEST_MAIN(EmbeddedPictureLibraryTest)
#include "tst_embedded_picture_library.moc"
