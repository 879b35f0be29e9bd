// The content compiler: reading the manifest, building items from SVG
// sources, rejecting an item whose size differs from its line, storing
// shared images once, and giving the same bytes every time.

#include "media/items/ItemHeader.h"
#include "media/items/ItemKind.h"
#include "tools/content/ContentBuild.h"
#include "tools/content/ItemManifest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <set>

namespace {

// A blue square with a white disc: opaque for a bitmap, with transparent
// corners for an icon or cursor.
constexpr char kDiscSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
    "<circle cx='5' cy='5' r='4' fill='#0000ff' stroke='#ffffff'/></svg>";
// A curve whose smooth segment has an end point but no control point.
constexpr char kBrokenPathSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
    "<path d='M0,10 C2,8 3,5 5,3 S7,0' stroke='#000000' fill='none'/></svg>";
// The rectangle covers the whole view box, so no pixel stays transparent. As a second readable
// source it also lets a test give one image name two different sources.
constexpr char kRedSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
    "<rect width='10' height='10' fill='#ff0000'/></svg>";

// Joins the eight tab-separated columns of a manifest line. The last two are fixed texts, and
// buildsTheSameBytesTwice looks for the Italian one in the generated table. An argument that
// itself held a tab would shift the columns after it. Tests pass "-" for a column without a value.
QString manifestLine(const QString& name, const QString& kind, const QString& size, const QString& control,
                     const QString& image, const QString& source) {
  return QStringList{
      name, kind, size, control, image, source, QStringLiteral("test picture"), QStringLiteral("immagine di prova")}
      .join(u'\t');
}

// A temporary asset folder holding the three pictures. Each test that builds items makes its own,
// and QTemporaryDir deletes the folder with the object, so it has to outlive every build that
// reads from it.
class Assets {
 public:
  Assets() {
    write(QStringLiteral("disc.svg"), kDiscSvg);
    write(QStringLiteral("red.svg"), kRedSvg);
    write(QStringLiteral("broken.svg"), kBrokenPathSvg);
  }
  QString root() const { return dir_.path(); }
  // A failed QVERIFY here records the failure but leaves only this function, not the test that
  // called it. The QFile closes on return, which flushes the bytes to disk before a build reads
  // them.
  void write(const QString& name, const QByteArray& bytes) {
    QFile file(dir_.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

 private:
  QTemporaryDir dir_;
};

MediaResult<ItemBundle> build(const QStringList& lines, const Assets& assets) {
  auto manifest = parseManifest(lines.join(u'\n'), QStringLiteral("manifest.tsv"));
  if (!manifest) return manifest.error();
  return buildItems(manifest.value(), assets.root());
}

// A view into the array, not a copy: the array must stay alive and unchanged while the span is
// used. The range is not checked, so offset and size must lie within the array.
std::span<const std::byte> bytesOf(const QByteArray& bytes, qsizetype offset, qsizetype size) {
  return std::as_bytes(std::span(bytes.constData() + offset, static_cast<std::size_t>(size)));
}

}  // namespace

class ContentCompilerTest : public QObject {
  Q_OBJECT

 private slots:
  void manifestErrorsNameTheLine_data();
  void manifestErrorsNameTheLine();
  void buildsEachKindAtItsSize();
  void rejectsAnItemOfAnotherSize_data();
  void rejectsAnItemOfAnotherSize();
  void rejectsAPictureItsReaderWarnsAbout();
  void storesSharedImagesOnce();
  void buildsTheSameBytesTwice();
  void projectManifestListsEveryItem();
};

// These rows need only the text of a manifest: no asset folder is made, so the sources named here
// need not exist. Each expected text is the start of a message, up to the part that tells the
// errors apart.
void ContentCompilerTest::manifestErrorsNameTheLine_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<QString>("expected");
  const QString good = manifestLine("frmA.Image1.Picture", "bitmap", "10x10px", "150x150", "a", "disc.svg");
  QTest::newRow("too few columns") << QStringList{good, "frmA.Icon\ticon\t32x32px"} << "manifest.tsv:2: 3 columns";
  QTest::newRow("unknown kind") << QStringList{manifestLine("frmA.Icon", "gif", "32x32px", "-", "b", "disc.svg")}
                                << "manifest.tsv:1: unknown kind";
  QTest::newRow("twips for a bitmap") << QStringList{manifestLine("frmA.Image2.Picture", "bitmap", "10x10tw", "-", "b",
                                                                  "disc.svg")}
                                      << "manifest.tsv:1: bad size";
  QTest::newRow("size not stated") << QStringList{good, manifestLine("frmA.Image2.Picture", "wmf", "?", "150x150", "b",
                                                                     "pages/b.page")}
                                   << "manifest.tsv:2: size \"?\": state the picture's own size";
  QTest::newRow("no source") << QStringList{manifestLine("frmA.Image2.Picture", "wmf", "150x150tw", "150x150", "b",
                                                         "-")}
                             << "manifest.tsv:1: no source";
  QTest::newRow("bad control size") << QStringList{manifestLine("frmA.Image2.Picture", "wmf", "150x150tw", "15 x 15",
                                                                "b", "pages/b.page")}
                                    << "manifest.tsv:1: bad control size";
  QTest::newRow("name twice") << QStringList{"# comment", good, good}
                              << "manifest.tsv:3: frmA.Image1.Picture listed again";
  QTest::newRow("one image, two sources")
      << QStringList{good, manifestLine("frmB.Image1.Picture", "bitmap", "10x10px", "150x150", "a", "red.svg")}
      << "manifest.tsv:2: image \"a\" has another kind or source";
}

void ContentCompilerTest::manifestErrorsNameTheLine() {
  QFETCH(QStringList, lines);
  QFETCH(QString, expected);
  const auto manifest = parseManifest(lines.join(u'\n'), QStringLiteral("manifest.tsv"));
  QVERIFY(!manifest);
  QVERIFY2(QString::fromStdString(manifest.error().message).startsWith(expected), manifest.error().message.c_str());
}

void ContentCompilerTest::buildsEachKindAtItsSize() {
  const Assets assets;
  // The control size is the pixel size at 15 twips a pixel: 41 * 15 = 615 and 77 * 15 = 1155. An
  // icon or cursor line has "-" there.
  const auto bundle = build({manifestLine("frmA.Image1.Picture", "bitmap", "41x77px", "615x1155", "photo", "red.svg"),
                             manifestLine("frmA.Icon", "icon", "32x32px", "-", "disc", "disc.svg"),
                             manifestLine("frmA.MouseIcon", "cursor", "32x32px", "-", "hand", "disc.svg")},
                            assets);
  // The conditional keeps error() from being called on a successful result, even where the message
  // is evaluated without a failure.
  QVERIFY2(bundle, bundle ? "" : bundle.error().message.c_str());
  QCOMPARE(bundle->entries().size(), 3u);

  // Sizes of the unpacked file images in bytes. The bitmap comes to 54 + 9548 = 9602.
  const std::map<QString, std::pair<ItemKind, std::size_t>> expected = {
      {"frmA.Image1.Picture", {ItemKind::Bitmap, 54 + 124 * 77}},  // rows of 41 * 3 bytes padded to 124
      {"frmA.Icon", {ItemKind::Icon, 1078}},
      {"frmA.MouseIcon", {ItemKind::Cursor, 766}},
  };
  for (const ItemBundle::Entry& entry : bundle->entries()) {
    const auto fileImage = unpackItem(bytesOf(bundle->blob(), entry.offset, entry.size));
    QVERIFY(fileImage);
    // The kind is read from the built bytes, so it is checked independently of the kind the
    // manifest line asked for.
    const auto kind = detectItemKind(fileImage.value());
    QVERIFY(kind);
    QCOMPARE(kind.value(), expected.at(entry.name).first);
    QCOMPARE(fileImage->size(), expected.at(entry.name).second);
  }
}

// These lines pass the parser and fail in buildItems, so the messages start with the item's name
// and manifest line instead of the file name.
void ContentCompilerTest::rejectsAnItemOfAnotherSize_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("expected");
  // 10 pixels make 150 twips, but the control is 165 wide, which would take 11 pixels.
  QTest::newRow("image control of another size")
      << manifestLine("frmA.Image1.Picture", "bitmap", "10x10px", "165x150", "a", "red.svg")
      << "frmA.Image1.Picture (manifest line 1): natural size 150x150 twips makes a 150x150-twip image, the screen's "
         "is 165x150";
  QTest::newRow("source of another kind")
      << manifestLine("frmA.Image1.Picture", "emf", "150x150tw", "-", "a", "red.svg")
      << "frmA.Image1.Picture (manifest line 1): cannot build a emf from a .svg file";
  // The expected text stops after the prefix, leaving the reason for the failed read open.
  QTest::newRow("missing source") << manifestLine("frmA.Icon", "icon", "32x32px", "-", "a", "none.svg")
                                  << "frmA.Icon (manifest line 1): ";
}

void ContentCompilerTest::rejectsAnItemOfAnotherSize() {
  QFETCH(QString, line);
  QFETCH(QString, expected);
  const Assets assets;
  const auto bundle = build({line}, assets);
  QVERIFY(!bundle);
  QVERIFY2(QString::fromStdString(bundle.error().message).startsWith(expected), bundle.error().message.c_str());
}

// Qt draws the rest of the drawing and only warns; the build stops instead.
void ContentCompilerTest::rejectsAPictureItsReaderWarnsAbout() {
  const Assets assets;
  // The first picture reads without trouble, so the message must blame the second line, the one
  // being built when the warning came.
  const auto bundle = build({manifestLine("frmA.Image1.Picture", "bitmap", "10x10px", "150x150", "a", "red.svg"),
                             manifestLine("frmA.Image2.Picture", "bitmap", "10x10px", "150x150", "b", "broken.svg")},
                            assets);
  QVERIFY(!bundle);
  const QString message = QString::fromStdString(bundle.error().message);
  QVERIFY2(message.startsWith("frmA.Image2.Picture (manifest line 2): qt.svg: "), qPrintable(message));
  // This wording comes from Qt's SVG reader, so a Qt release that rephrases its warning would fail
  // the test.
  QVERIFY2(message.contains("Invalid path data"), qPrintable(message));
}

void ContentCompilerTest::storesSharedImagesOnce() {
  const Assets assets;
  // Two names of one image, and a second image whose bytes happen to be the same.
  const auto bundle = build({manifestLine("frmA.MouseIcon", "cursor", "32x32px", "-", "hand", "disc.svg"),
                             manifestLine("frmA.Label1.MouseIcon", "cursor", "32x32px", "-", "hand", "disc.svg"),
                             manifestLine("frmB.Label1.MouseIcon", "cursor", "32x32px", "-", "hand-too", "disc.svg"),
                             manifestLine("frmB.Icon", "icon", "32x32px", "-", "disc", "disc.svg")},
                            assets);
  QVERIFY(bundle);
  // A set keeps each offset once: the three cursors must share one, and the icon has the other.
  // "hand-too" joins them although its image name differs, so sharing goes by content as well as
  // by name.
  std::set<qsizetype> offsets;
  for (const ItemBundle::Entry& entry : bundle->entries()) offsets.insert(entry.offset);
  QCOMPARE(offsets.size(), 2u);
  // Each stored image takes 8 bytes beyond its file image: 774 for the cursor and 1086 for the
  // icon, 1860 in all. A second copy of the cursor would add 774.
  QCOMPARE(bundle->blob().size(), qsizetype(8 + 766 + 8 + 1078));
}

void ContentCompilerTest::buildsTheSameBytesTwice() {
  const Assets assets;
  // Both builds read the same lines and the same folder, so a difference can come only from the
  // compiler itself, such as an unstable order or uninitialised bytes.
  const QStringList lines = {manifestLine("frmA.Image1.Picture", "bitmap", "40x30px", "600x450", "a", "disc.svg"),
                             manifestLine("frmA.Icon", "icon", "32x32px", "-", "b", "disc.svg")};
  const auto first = build(lines, assets);
  const auto second = build(lines, assets);
  QVERIFY(first && second);
  QCOMPARE(first->blob(), second->blob());
  QCOMPARE(first->tableSource("items.bin"), second->tableSource("items.bin"));
  QVERIFY(first->tableSource("items.bin").contains("\"immagine di prova\"},"));
}

void ContentCompilerTest::projectManifestListsEveryItem() {
  // OLIO_ASSETS_DIR must be defined by the build as a string literal, since it is joined to the
  // path at compile time.
  QFile file(QStringLiteral(OLIO_ASSETS_DIR "/items/manifest.tsv"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const auto manifest = parseManifest(QString::fromUtf8(file.readAll()), file.fileName());
  QVERIFY2(manifest, manifest ? "" : manifest.error().message.c_str());

  std::map<ManifestKind, int> items;
  std::set<QString> images;
  for (const ManifestEntry& entry : manifest.value()) {
    ++items[entry.kind];
    images.insert(entry.image);
  }
  // The five counts by kind add up to this total: 54 + 58 + 6 + 52 + 63 = 233. Adding an item to
  // the manifest means raising the total and its kind's count, and the image count too if it
  // brings a new image name.
  QCOMPARE(int(manifest->size()), 233);
  QCOMPARE(images.size(), 140u);
  QCOMPARE(items[ManifestKind::Bitmap], 54);
  QCOMPARE(items[ManifestKind::PlaceableMetafile], 58);
  QCOMPARE(items[ManifestKind::EnhancedMetafile], 6);
  QCOMPARE(items[ManifestKind::Icon], 52);
  QCOMPARE(items[ManifestKind::Cursor], 63);
  // Every picture a screen shows has its words for a screen reader.
  for (const ManifestEntry& entry : manifest.value()) {
    // Two dots mean a picture belonging to a control, as in frmA.Image1.Picture. Names such as
    // frmA.Icon or a form's own frmA.Picture are not held to this rule.
    if (entry.name.endsWith(u".Picture") && entry.name.count(u'.') == 2) {
      QVERIFY2(!entry.description.isEmpty(), qPrintable(entry.name));
    }
  }
}

QTEST_MAIN(ContentCompilerTest)
#include "tst_content_compiler.moc"
