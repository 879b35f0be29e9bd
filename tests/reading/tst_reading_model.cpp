// The reading model of the screens as the program loads them: a page gives
// the structured text it was written as, a chart its data with units, a
// page's table stays a table, links and buttons say what they do; and the
// book's search finds, by its Italian-aware rule, the screens the shared
// table of queries names.

#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "reading/BookSearch.h"
#include "reading/ScreenReading.h"
#include "reading/SearchRule.h"
#include "screens/Screens.h"
#include "tests/support/RecordingInformation.h"
#include "tests/support/RecordingLifetime.h"
#include "tools/web/ActionProbe.h"
#include "ui/ScreenWindow.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace reading;

namespace {

// The screen's name in plain ASCII, as the table of queries writes it. Decomposition turns "à"
// into "a" and a separate accent, and dropping what is not ASCII then leaves the "a":
// "frmProprietàAlimentari" becomes "frmProprietaAlimentari".
QString stemOf(ScreenId id) {
  const std::string_view name = screenName(id);
  QString stem = QString::fromUtf8(name.data(), qsizetype(name.size())).normalized(QString::NormalizationForm_D);
  stem.removeIf([](QChar c) { return c.unicode() >= 0x80; });
  return stem;
}

// The first block of that kind made from that control, or null, which the callers test before use.
// The pointer leads into `screen.blocks`, so the reading must outlive it.
const Block* findBlock(const ScreenReading& screen, BlockKind kind, const QString& control) {
  for (const Block& block : screen.blocks) {
    if (block.kind == kind && block.control == control) return &block;
  }
  return nullptr;
}

// One control can give several blocks, such as a page's picture and its paragraphs. They come back
// in reading order, as pointers into `screen.blocks`; an empty result means that the control is
// not read at all.
std::vector<const Block*> blocksOf(const ScreenReading& screen, const QString& control) {
  std::vector<const Block*> found;
  for (const Block& block : screen.blocks) {
    if (block.control == control) found.push_back(&block);
  }
  return found;
}

}  // namespace

// The screens are read once, in initTestCase, and most tests just examine the stored readings. A
// test that changes a window has to read it again and put the window back, since the registry is
// shared by the whole run.
class ReadingModelTest : public QObject {
  Q_OBJECT

  EmbeddedPictureLibrary library_{builtInItems()};
  RecordingInformation information_;
  RecordingLifetime lifetime_;
  std::unique_ptr<ScreenRegistry> registry_;
  std::unique_ptr<ActionProbe> probe_;
  // One reading per screen, at the index of its slot; the accessor below depends on that order.
  std::vector<ScreenReading> screens_;

  const ScreenReading& screen(ScreenId id) { return screens_[slotOf(id)]; }

 private slots:
  void initTestCase() {
    registry_ =
        std::make_unique<ScreenRegistry>(screenCatalogue(), PlatformServices{library_, information_, lifetime_});
    probe_ = std::make_unique<ActionProbe>(library_);
    // Going through the slots in order is what makes the position in `screens_` equal to the slot.
    // Asking the registry for a screen loads it, so nothing has to be shown or started first.
    for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
      const auto id = ScreenId(slot);
      const ScreenWindow& window = registry_->screen(id).window();
      // The callback passes a control on to `probe_` together with the id of the screen it belongs
      // to, and what the probe answers tells the reading what the control does.
      screens_.push_back(readScreen(window, library_, [&](const ControlDef& c) { return probe_->probe(id, c); }));
    }
  }

  void everyScreenOpensWithAHeading() {
    for (const ScreenReading& reading : screens_) {
      // Must come before front(), which is undefined on an empty vector.
      QVERIFY2(!reading.blocks.empty(), qPrintable(reading.title));
      QCOMPARE(reading.blocks.front().kind, BlockKind::Heading);
      QVERIFY2(!reading.blocks.front().text.isEmpty(), qPrintable(reading.title));
    }
  }

  void aPageGivesItsParagraphsAndItsPicture() {
    const std::vector<const Block*> page = blocksOf(screen(ScreenId::frmStoria), QStringLiteral("Image1"));
    // Covers the indexes used below: the picture at 0 and the paragraphs at 1 and 2.
    QVERIFY(page.size() >= 4);
    QCOMPARE(page.front()->kind, BlockKind::Picture);
    QCOMPARE(page.front()->artSource, QStringLiteral("pages/art/natura_morta.svg"));
    QVERIFY(!page.front()->text.isEmpty());
    const Block& first = *page[1];
    QCOMPARE(first.kind, BlockKind::Paragraph);
    // One paragraph of the markup, its lines joined, is one paragraph here.
    QVERIFY(first.text.startsWith(QStringLiteral("L'ulivo affonda le sue radici")));
    // A phrase from inside the paragraph; together with the checks on its beginning and end it
    // shows that nothing was split off or lost when the lines were joined.
    QVERIFY(first.text.contains(QStringLiteral("codice Babilonese di Hammurabi (intorno al 1760 a.C.)")));
    QVERIFY(first.text.endsWith(QStringLiteral("agli Etruschi e ai Romani.")));
    QCOMPARE(page[2]->kind, BlockKind::Paragraph);
    QVERIFY(page[2]->text.startsWith(QStringLiteral("I Romani")));
  }

  void aLargeInitialJoinsItsWord() {
    const std::vector<const Block*> page = blocksOf(screen(ScreenId::frmOlioCorvaso), QStringLiteral("Image5"));
    const auto opening = std::ranges::find_if(page, [](const Block* b) { return b->kind == BlockKind::Paragraph; });
    QVERIFY(opening != page.end());
    // The page draws the "L" large and apart from the "a". Read as separate pieces, the paragraph
    // would begin with "a " or "L a" instead of "La ". The message shows the first 40 characters
    // of what was found.
    QVERIFY2((*opening)->text.startsWith(QStringLiteral("La ")), qPrintable((*opening)->text.left(40)));
  }

  void aChartGivesItsTitleAndValuesWithUnits() {
    const Block* pie = findBlock(screen(ScreenId::frmGrafici), BlockKind::Chart, QStringLiteral("Image1"));
    QVERIFY(pie);
    QCOMPARE(pie->text, QStringLiteral("Composizione dell'olio"));
    QVERIFY(pie->picture);
    // A header row and seven substances. Values are text as a reader would meet it, with the
    // decimal comma and the unit: "77,79 %".
    QCOMPARE(pie->table.rows.size(), 8u);
    QVERIFY(pie->table.rows[0].header);
    QCOMPARE(pie->table.rows[1].cells, QStringList({QStringLiteral("oleina"), QStringLiteral("77,79 %")}));

    const Block* columns =
        findBlock(screen(ScreenId::frmGraficoConsumoEuropa), BlockKind::Chart, QStringLiteral("Image1"));
    QVERIFY(columns);
    QCOMPARE(columns->text, QStringLiteral("Produzione di Olio"));
    const TableRow& head = columns->table.rows[0];
    // Cell 0 heads the column of years, so the countries begin at cell 1. The same positions in
    // the next row hold their values: Italia goes with "148.000 tonnellate", Spagna with "700.000
    // tonnellate".
    QCOMPARE(head.cells.mid(1, 2), QStringList({QStringLiteral("Italia"), QStringLiteral("Spagna")}));
    QCOMPARE(columns->table.rows[1].cells.mid(0, 3),
             QStringList({QStringLiteral("1990/91"), QStringLiteral("148.000 tonnellate"),
                          QStringLiteral("700.000 tonnellate")}));
  }

  void aPagesTableIsATable() {
    const Block* table = findBlock(screen(ScreenId::frmMetodiLavorazione), BlockKind::Table, QStringLiteral("Image2"));
    QVERIFY(table);
    // Three rows of two cells, the name of an oil and its description. A table flattened into
    // paragraphs would not be found as a Table block at all.
    QCOMPARE(table->table.rows.size(), 3u);
    QCOMPARE(table->table.rows[0].cells.size(), 2);
    QCOMPARE(table->table.rows[0].cells[0], QStringLiteral("Olio novello"));
    // The inline colour mark is gone, its words kept.
    QVERIFY(table->table.rows[0].cells[1].startsWith(QStringLiteral("fino a 4 mesi dall'estrazione")));
  }

  void linksAndButtonsSayWhatTheyDo() {
    const ScreenReading& title = screen(ScreenId::frmTitolo);
    const auto goes = std::ranges::find_if(title.blocks, [](const Block& b) {
      return (b.kind == BlockKind::Button || b.kind == BlockKind::Link) && b.action.kind == ControlAction::Kind::GoTo;
    });
    // At least one button or link of the title screen must be known to lead to another screen.
    QVERIFY(goes != title.blocks.end());
    // A control that opens a box is followed by the box, its title and text.
    const auto box = std::ranges::find_if(title.blocks, [](const Block& b) { return b.kind == BlockKind::Box; });
    QVERIFY(box != title.blocks.end());
    QVERIFY(!box->text.isEmpty());
    QVERIFY(!box->detail.isEmpty());
    // The block just before the box must be the control that opens it. There is such a block,
    // because a screen opens with a heading. The shared control name ties the two together.
    const Block& opener = *(box - 1);
    QCOMPARE(opener.action.kind, ControlAction::Kind::Information);
    QCOMPARE(opener.control, box->control);
  }

  void picturesHaveTheirDescriptions() {
    for (const ScreenReading& reading : screens_) {
      for (const Block& block : reading.blocks) {
        if (block.kind != BlockKind::Picture) continue;
        // The message gives the screen's title, the control and the art source, enough to find the
        // picture that lacks a description.
        QVERIFY2(!block.text.isEmpty(), qPrintable(reading.title + u' ' + block.control + u' ' + block.artSource));
      }
    }
  }

  // A timer may show in one image the picture another image was made with:
  // the picture keeps its description.
  void aPictureMovedIntoAnotherImageKeepsItsDescription() {
    ScreenWindow& title = registry_->screen(ScreenId::frmTitolo).window();
    // Kept so that the live window can be put back, as other tests use the same registry.
    const SharedPicture before = title.imagePicture(ImageControl{"imgCorrente"});
    title.setImagePicture(ImageControl{"imgCorrente"}, library_.picture("frmTitolo.imgCartina.Picture"));
    // The stored reading dates from before the change, so the window is read afresh.
    const ScreenReading reading =
        readScreen(title, library_, [&](const ControlDef& c) { return probe_->probe(ScreenId::frmTitolo, c); });
    // Restored before the checks, because a failing QVERIFY returns from the function and would
    // leave the wrong picture in place.
    title.setImagePicture(ImageControl{"imgCorrente"}, before);
    const Block* moved = findBlock(reading, BlockKind::Picture, QStringLiteral("imgCorrente"));
    QVERIFY(moved);
    // This description belongs to the picture of imgCartina: it follows the picture, not the image
    // control that happens to show it.
    QCOMPARE(moved->text, QStringLiteral("Cartina dell'Italia in verde, bianco e rosso"));
  }

  // The model reads what a screen reader meets: the frame of the title's
  // flag that the animation covers is not a second flag, and the label a
  // frame hides is not read.
  void whatTheScreenCoversIsNotRead() {
    QVERIFY(blocksOf(screen(ScreenId::frmTitolo), QStringLiteral("imgBandiera02")).empty());
    // The counterpart of the check above: the flag must still be read once, so dropping both
    // frames would fail.
    QVERIFY(!blocksOf(screen(ScreenId::frmTitolo), QStringLiteral("imgBandiera01")).empty());
    QVERIFY(blocksOf(screen(ScreenId::frmConsumoItalia), QStringLiteral("Label1")).empty());
  }

  void theRuleFoldsAccentsCaseAndNumber_data() {
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("same");
    QTest::newRow("accent") << "qualità"
                            << "qualita" << true;
    QTest::newRow("case and accent") << "QUALITÀ"
                                     << "qualita" << true;
    QTest::newRow("-o/-i") << "olio"
                           << "oli" << true;
    QTest::newRow("-a/-e") << "oliva"
                           << "olive" << true;
    QTest::newRow("-e/-i") << "produzione"
                           << "produzioni" << true;
    // The plural adds an h, so removing the last vowel alone would leave "amic" and "amich", which
    // differ. The next row tests the same for g.
    QTest::newRow("-ca/-che") << "amica"
                              << "amiche" << true;
    QTest::newRow("-go/-ghi") << "fungo"
                              << "funghi" << true;
    QTest::newRow("different words") << "olio"
                                     << "oleina" << false;
    // Whole stems are compared, so two words that merely begin alike, here with "sal", must not
    // match.
    QTest::newRow("not a prefix") << "sale"
                                  << "salute" << false;
  }
  void theRuleFoldsAccentsCaseAndNumber() {
    QFETCH(QString, one);
    QFETCH(QString, other);
    QFETCH(bool, same);
    // Folding comes first and the stem is taken from the folded word; the check on the marks of a
    // search hit uses the same order.
    QCOMPARE(searchStem(foldForSearch(one)) == searchStem(foldForSearch(other)), same);
  }

  void wordsAreSplitWhereTheyPart() {
    const std::vector<SearchWord> words = searchWords(QStringLiteral("dell'olio, 77,79"));
    // The apostrophe and the comma both part words: "dell", "olio", "77" and "79". A decimal
    // number therefore counts as two words.
    QCOMPARE(words.size(), 4u);
    // Positions refer to the text as given: "dell'" takes 0 to 4, so "olio" starts at 5 and is 4
    // long. Its stem loses both final vowels, which lets "olio" and "oli" meet in "ol".
    QCOMPARE(words[1].start, 5);
    QCOMPARE(words[1].length, 4);
    QCOMPARE(words[1].stem, QStringLiteral("ol"));
  }

  void theSharedQueriesFindTheirScreens_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");
    QFile table(QStringLiteral(OLIO_SEARCH_QUERIES));
    QVERIFY(table.open(QIODevice::ReadOnly));
    int rows = 0;
    for (const QString& line : QString::fromUtf8(table.readAll()).split(u'\n')) {
      // Blank lines and lines starting with # are not queries. What remains is a query, a tab, and
      // the expected screens separated by spaces.
      if (line.startsWith(u'#') || line.trimmed().isEmpty()) continue;
      const QStringList fields = line.split(u'\t');
      QCOMPARE(fields.size(), 2);
      QTest::newRow(qPrintable(fields[0])) << fields[0] << fields[1].split(u' ', Qt::SkipEmptyParts);
      ++rows;
    }
    // Keeps an emptied or cut-off table from passing unnoticed with few or no rows.
    QVERIFY(rows >= 10);
  }
  void theSharedQueriesFindTheirScreens() {
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    const BookSearch search(screens_);
    const std::vector<SearchHit> hits = search.find(query);
    QStringList found;
    for (const SearchHit& hit : hits) {
      found << stemOf(hit.screen);
      QVERIFY(!hit.marks.empty());
      // A mark is a start and a length within the passage. The first one must cover a word with
      // the stem of the query's first word, though its form may differ: a search for "olive" may
      // mark "oliva".
      const auto [start, length] = hit.marks.front();
      QCOMPARE(searchStem(foldForSearch(hit.passage.mid(start, length))), searchWords(query).front().stem);
    }
    // The expected screens must be among those found; further hits are allowed, so the table need
    // not list them all.
    for (const QString& screen : expected)
      QVERIFY2(found.contains(screen), qPrintable(screen + " not in " + found.join(u' ')));
  }

  void aQueryOfTwoWordsNeedsBoth() {
    const BookSearch search(screens_);
    // This hit proves that the book contains Hammurabi. The next query can therefore come back
    // empty only because its second word is required too.
    QVERIFY(search.find(QStringLiteral("Hammurabi olio")).size() == 1);
    QVERIFY(search.find(QStringLiteral("Hammurabi pomodori")).empty());
    // Spaces and commas hold no word, and a query without words finds nothing rather than the
    // whole book.
    QVERIFY(search.find(QStringLiteral("  ,, ")).empty());
  }
};

// Supplies main with the application object that must exist before the screens' windows are
// created in initTestCase.
QTEST_MAIN(ReadingModelTest)
#include "tst_reading_model.moc"
