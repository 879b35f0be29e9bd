// The item store: item headers, lookup by name, kind detection from the first
// bytes, and the built-in table's items.

#include "media/items/BuiltInItems.h"
#include "media/items/ItemDecoder.h"
#include "media/items/ItemKind.h"
#include "tests/media_items/ItemTestFiles.h"
#include "tests/support/ByteList.h"

#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(ItemKind)

namespace {

// The start of an enhanced metafile: record type 1, and " EMF" where the
// header's signature field is (byte 40) or, for the bad cases, elsewhere.
Bytes emfStart(std::size_t signatureAt = 40) {
  Bytes bytes(44, std::byte{0});
  bytes[0] = std::byte{1};
  const char signature[] = " EMF";
  for (std::size_t i = 0; i < 4; ++i) bytes[signatureAt + i] = static_cast<std::byte>(signature[i]);
  return bytes;
}

}  // namespace

class ItemStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void packedItemsUnpackToTheirFileImage() {
    const Bytes image = testBmp();
    const Bytes item = packItem(image);
    QCOMPARE(item.size(), image.size() + 8);
    QCOMPARE(toQByteArray(item).left(8), QByteArray("\x6C\x74\x00\x00\x66\x00\x00\x00", 8));  // 102 bytes
    const auto unpacked = unpackItem(item);
    QVERIFY(unpacked.ok());
    QCOMPARE(toQByteArray(unpacked.value()), toQByteArray(image));
  }

  void malformedHeadersAreErrorsNamingTheItem_data() {
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("error");
    const Bytes good = packItem(testBmp());
    QTest::newRow("empty") << QByteArray() << "shorter than its header";
    QTest::newRow("header cut short") << toQByteArray(truncated(good, 7)) << "shorter than its header";
    QTest::newRow("wrong magic") << toQByteArray(patched(good, 0, 1, 0x6D)) << "wrong magic";
    QTest::newRow("magic's zero bytes set") << toQByteArray(patched(good, 2, 2, 0x0101)) << "wrong magic";
    QTest::newRow("length one short of the data") << toQByteArray(patched(good, 4, 4, 101)) << "gives 101 bytes";
    QTest::newRow("length past the data") << toQByteArray(patched(good, 4, 4, 103)) << "gives 103 bytes";
    QTest::newRow("length 2^32-1") << toQByteArray(patched(good, 4, 4, 0xFFFFFFFF)) << "gives 4294967295 bytes";
    QTest::newRow("image cut short") << toQByteArray(truncated(good, good.size() - 1)) << "101 follow";
    QTest::newRow("header alone, length 0 but data follows") << toQByteArray(patched(good, 4, 4, 0)) << "gives 0 bytes";
  }

  void malformedHeadersAreErrorsNamingTheItem() {
    QFETCH(QByteArray, item);
    QFETCH(QString, error);
    const ItemEntry entries[] = {{"frmX.Image1.Picture", asBytes(item)}};
    const ItemStore store(entries);
    const auto image = store.fileImage("frmX.Image1.Picture");
    QVERIFY(!image.ok());
    const QString message = QString::fromStdString(image.error().message);
    QVERIFY2(message.startsWith("item frmX.Image1.Picture: "), qPrintable(message));
    QVERIFY2(message.contains(error), qPrintable(message));
  }

  void lookupByName() {
    const Bytes bitmap = packItem(testBmp());
    const Bytes icon = packItem(testIco());
    const ItemEntry entries[] = {
        {"frmProgetto.Icon", icon},
        {"frmTitolo.imgBandiera01.Picture", bitmap},
        {"frmTitolo.imgBandiera02.Picture", bitmap},  // one image, two names
    };
    const ItemStore store(entries);
    QCOMPARE(store.entries().size(), std::size_t{3});
    QVERIFY(store.contains("frmProgetto.Icon"));
    QVERIFY(!store.contains("frmProgetto"));
    QVERIFY(!store.contains("frmprogetto.icon"));  // names are case-sensitive
    QCOMPARE(store.fileImage("frmTitolo.imgBandiera01.Picture")->data(),
             store.fileImage("frmTitolo.imgBandiera02.Picture")->data());
    const auto missing = store.fileImage("frmTitolo.Image9.Picture");
    QVERIFY(!missing.ok());
    QCOMPARE(QString::fromStdString(missing.error().message), "item frmTitolo.Image9.Picture: no such item");
  }

  void kindFromTheFirstBytes_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("recognised");
    QTest::addColumn<ItemKind>("kind");
    QTest::newRow("bitmap") << toQByteArray(testBmp()) << true << ItemKind::Bitmap;
    QTest::newRow("bitmap, signature alone") << QByteArray("BM") << true << ItemKind::Bitmap;
    QTest::newRow("placeable metafile") << toQByteArray(bytesOf({0xD7, 0xCD, 0xC6, 0x9A, 0, 0})) << true
                                        << ItemKind::PlaceableMetafile;
    QTest::newRow("enhanced metafile") << toQByteArray(emfStart()) << true << ItemKind::EnhancedMetafile;
    QTest::newRow("icon") << toQByteArray(testIco()) << true << ItemKind::Icon;
    QTest::newRow("cursor") << toQByteArray(testCur()) << true << ItemKind::Cursor;
    QTest::newRow("empty") << QByteArray() << false << ItemKind::Bitmap;
    QTest::newRow("one byte of a bitmap") << QByteArray("B") << false << ItemKind::Bitmap;
    QTest::newRow("three bytes of an icon") << toQByteArray(bytesOf({0, 0, 1})) << false << ItemKind::Icon;
    QTest::newRow("lower-case bm") << QByteArray("bm\0\0", 4) << false << ItemKind::Bitmap;
    QTest::newRow("metafile key with one byte wrong")
        << toQByteArray(bytesOf({0xD7, 0xCD, 0xC6, 0x9B})) << false << ItemKind::PlaceableMetafile;
    QTest::newRow("icon directory of type 3") << toQByteArray(bytesOf({0, 0, 3, 0, 1, 0})) << false << ItemKind::Icon;
    QTest::newRow("icon with reserved word set") << toQByteArray(bytesOf({1, 0, 1, 0})) << false << ItemKind::Icon;
    QTest::newRow("EMF without \" EMF\" at 40")
        << toQByteArray(patched(emfStart(), 40, 1, 'X')) << false << ItemKind::EnhancedMetafile;
    QTest::newRow("EMF cut before byte 44")
        << toQByteArray(truncated(emfStart(), 43)) << false << ItemKind::EnhancedMetafile;
    QTest::newRow("\" EMF\" one byte early") << toQByteArray(emfStart(39)) << false << ItemKind::EnhancedMetafile;
    QTest::newRow("a PNG") << QByteArray("\x89PNG\r\n\x1a\n", 8) << false << ItemKind::Bitmap;
  }

  void kindFromTheFirstBytes() {
    QFETCH(QByteArray, file);
    QFETCH(bool, recognised);
    QFETCH(ItemKind, kind);
    const auto detected = detectItemKind(asBytes(file));
    QCOMPARE(detected.ok(), recognised);
    if (recognised) QCOMPARE(detected.value(), kind);
  }

  // Every item the content compiler builds in: all of the designed ones,
  // well-formed, with names of the two forms, each recognised and decoded.
  void everyBuiltInItemDecodes() {
    const ItemStore& store = builtInItems();
    QCOMPARE(store.entries().size(), std::size_t{kDesignedItemCount});
    const QRegularExpression itemName(QStringLiteral("^frm[^.]+(\\.[^.]+)?\\.(Icon|Picture|MouseIcon|DragIcon)$"));
    for (const ItemEntry& entry : store.entries()) {
      const QString name = QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
      QVERIFY2(itemName.match(name).hasMatch(), qPrintable(name));
      const auto image = store.fileImage(entry.name);
      QVERIFY2(image.ok(), image.ok() ? "" : image.error().message.c_str());
      const auto picture = decodeItemPicture(image.value());
      QVERIFY2(picture.ok(),
               qPrintable(name + ": " + QString::fromStdString(picture.ok() ? "" : picture.error().message)));
    }
  }
};

QTEST_MAIN(ItemStoreTest)
#include "tst_item_store.moc"
