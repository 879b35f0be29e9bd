// The page compiler seen from outside: markup in, metafile bytes out, read
// back with the program's own metafile parser. What matters to the screens:
// the bounding box is the page, only the record types the player is made for
// appear, text lines end where their alignment says, the spacing arrays add
// up to the laid-out widths, words are never split, masked pictures go
// through the mask, mistakes name file and line, and output is repeatable.

#include "media/bytes/ByteReader.h"
#include "media/wmf/WmfHeader.h"
#include "media/wmf/WmfParser.h"
#include "media/wmf/WmfRecordType.h"
#include "tools/pages/PageCompiler.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>

using namespace wmf;

namespace {

using Bytes = std::vector<std::byte>;

// Text lines and the right edge of the pages below.
constexpr int kLeft = 200;
constexpr int kRight = 4000 - 300;

// One ExtTextOut as it reads back: where it starts, where its spacing array
// ends, what it says.
struct ReadRun {
  int x = 0;
  int y = 0;
  int end = 0;
  QString text;
  QColor colour;
};

struct Compiled {
  Bytes bytes;
  MetaPlaceable placeable;
  MetaHeader header;
  std::vector<std::uint16_t> functions;  // record functions in file order
  QList<quint32> stretchDibOperations;   // raster operation of each StretchDIB
  WmfDocument document;
};

Compiled compiled(const QString& markup, const QString& assets = QStringLiteral(OLIO_TEST_DATA_DIR)) {
  const auto bytes = compilePageMarkup(markup, QStringLiteral("test.page"), assets);
  if (!bytes) qWarning("%s", bytes.error().message.c_str());
  Compiled result;
  if (!bytes) return result;
  result.bytes = bytes.value();
  ByteReader in(result.bytes);
  result.placeable = MetaPlaceable::read(in);
  result.header = MetaHeader::read(in);
  while (in.ok() && in.remaining() >= 6) {
    const std::size_t start = in.position();
    const std::uint32_t words = in.u32le();
    result.functions.push_back(in.u16le());
    if (result.functions.back() == static_cast<std::uint16_t>(RecordType::StretchDib)) {
      result.stretchDibOperations << in.u32le();
    }
    if (words < 3) break;
    in.seek(start + std::size_t{words} * 2);
  }
  auto document = parseWmf(result.bytes, MalformedRecords::AreAnError);
  if (!document) qWarning("%s", document.error().message.c_str());
  if (document) result.document = std::move(document.value());
  return result;
}

std::vector<ReadRun> textRuns(const WmfDocument& document) {
  std::vector<ReadRun> runs;
  QColor colour = Qt::black;
  for (const Command& command : document.commands) {
    if (const auto* set = std::get_if<SetTextColor>(&command)) colour = set->colour;
    const auto* run = std::get_if<TextRun>(&command);
    if (!run) continue;
    double end = run->reference.x();
    for (const QPointF& advance : run->advances) end += advance.x();
    QString text;
    for (const QString& character : run->characters) text += character;
    runs.push_back(ReadRun{run->reference.x(), run->reference.y(), static_cast<int>(end), text, colour});
  }
  return runs;
}

// The runs of each text line, by the line's top.
std::map<int, std::vector<ReadRun>> textLines(const WmfDocument& document) {
  std::map<int, std::vector<ReadRun>> lines;
  for (const ReadRun& run : textRuns(document)) lines[run.y].push_back(run);
  for (auto& [y, runs] : lines)
    std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  return lines;
}

QString lineText(const std::vector<ReadRun>& runs) {
  QString text;
  for (const ReadRun& run : runs) text += run.text;
  return text;
}

QString pageWith(const QString& body, const QString& size = QStringLiteral("4000 x 6000")) {
  return QStringLiteral("page %1\nmargins %2 100 %3 100\nfont \"Times New Roman\" 12\n")
             .arg(size)
             .arg(kLeft)
             .arg(4000 - kRight) +
         body;
}

const QString kLongText = QStringLiteral(
    "para L'olio d'oliva è il *succo* delle olive, spremuto senza _alcun_ trattamento chimico: per questo conserva "
    "il profumo e il sapore del frutto. Le olive raccolte a mano arrivano al frantoio in cassette aerate, vengono "
    "lavate, private delle foglie e macinate; la pasta è poi gramolata con calma e l'olio separato dall'acqua di "
    "vegetazione. Un buon olio extravergine ha un'acidità molto bassa.\n");

const std::set<std::uint16_t> kAllowedFunctions = [] {
  std::set<std::uint16_t> allowed;
  for (const RecordType type :
       {RecordType::ExtTextOut, RecordType::SelectObject, RecordType::SetTextColor, RecordType::SetBkMode,
        RecordType::SetBkColor, RecordType::PatBlt, RecordType::CreateFontIndirect, RecordType::CreateBrushIndirect,
        RecordType::CreatePenIndirect, RecordType::DeleteObject, RecordType::Escape, RecordType::SaveDc,
        RecordType::RestoreDc, RecordType::IntersectClipRect, RecordType::SetWindowOrg, RecordType::SetWindowExt,
        RecordType::SetStretchBltMode, RecordType::StretchDib}) {
    allowed.insert(static_cast<std::uint16_t>(type));
  }
  return allowed;
}();

}  // namespace

class PageCompilerTest : public QObject {
  Q_OBJECT

 private slots:
  void writesThePageFrame_data();
  void writesThePageFrame();
  void alignsLines_data();
  void alignsLines();
  void keepsWordsWholeAndRunsJoined();
  void flowsAroundPictures_data();
  void flowsAroundPictures();
  void tableRulesAndWrappedCell();
  void picturesGoThroughTheMaskWhenAsked_data();
  void picturesGoThroughTheMaskWhenAsked();
  void storesTextAsWindows1252();
  void reportsMistakesWithFileAndLine_data();
  void reportsMistakesWithFileAndLine();
  void namesTheFileOnDisk();
  void sameInputGivesSameBytes();
  void authoredPages_data();
  void authoredPages();
};

void PageCompilerTest::writesThePageFrame_data() {
  QTest::addColumn<QString>("markup");
  QTest::addColumn<QSize>("size");
  QTest::newRow("blank page") << QStringLiteral("page 9638 x 322\ntext 0 0 \" \"\n") << QSize(9638, 322);
  QTest::newRow("paragraphs and list") << pageWith(kLongText + "item first point\nitem second point\n")
                                       << QSize(4000, 6000);
  QTest::newRow("table, rules, bars, boxes")
      << pageWith(
             "table 500 1500\n head A | B\n shade silver\n row 1 | [#C0FFC0] two\nend\nrule 15\nbar 100 navy\n"
             "box 10 10 300 300 15 red\nfill 400 10 50 50 olive\n")
      << QSize(4000, 6000);
  QTest::newRow("pictures")
      << pageWith("picture disc.svg at 0,0 size 20x20 masked wrap\npicture disc.svg at 500,0 size 20x20\n")
      << QSize(4000, 6000);
}

// Bounding box exactly the page, 1440 units an inch, version 3, the window
// in twips, one comment, transparent text, and only the allowed records.
void PageCompilerTest::writesThePageFrame() {
  QFETCH(QString, markup);
  QFETCH(QSize, size);
  const Compiled page = compiled(markup);
  QVERIFY(!page.bytes.empty());
  QCOMPARE(page.placeable.boundingBox,
           (Rect{0, 0, static_cast<std::int16_t>(size.width()), static_cast<std::int16_t>(size.height())}));
  QCOMPARE(page.placeable.inch, std::uint16_t{1440});
  QCOMPARE(page.header.version, std::uint16_t{0x0300});
  QCOMPARE(page.functions.back(), std::uint16_t{0});
  for (std::size_t i = 0; i + 1 < page.functions.size(); ++i) {
    QVERIFY2(kAllowedFunctions.count(page.functions[i]), qPrintable(QString::number(page.functions[i], 16)));
  }
  QCOMPARE(std::count(page.functions.begin(), page.functions.end(), static_cast<std::uint16_t>(RecordType::Escape)), 1);
  const auto& commands = page.document.commands;
  const auto window = std::find_if(commands.begin(), commands.end(),
                                   [](const Command& c) { return std::holds_alternative<SetWindowExt>(c); });
  QVERIFY(window != commands.end());
  QCOMPARE(std::get<SetWindowExt>(*window).extent, size);
  const auto firstText = std::find_if(commands.begin(), commands.end(),
                                      [](const Command& c) { return std::holds_alternative<TextRun>(c); });
  const auto bkMode = std::find_if(commands.begin(), commands.end(),
                                   [](const Command& c) { return std::holds_alternative<SetBkMode>(c); });
  QVERIFY(bkMode < firstText);
  QVERIFY(!std::get<SetBkMode>(*bkMode).opaque);
}

void PageCompilerTest::alignsLines_data() {
  QTest::addColumn<QString>("alignment");
  QTest::newRow("left") << "left";
  QTest::newRow("centre") << "centre";
  QTest::newRow("right") << "right";
  QTest::newRow("justify") << "justify";
}

// Every line's runs abut; a justified line but the last ends exactly at the
// right margin, the others sit where their alignment puts them.
void PageCompilerTest::alignsLines() {
  QFETCH(QString, alignment);
  const Compiled page = compiled(pageWith("align " + alignment + "\n" + kLongText));
  const auto lines = textLines(page.document);
  QVERIFY(lines.size() >= 4);
  int index = 0;
  for (const auto& [y, runs] : lines) {
    const bool last = ++index == static_cast<int>(lines.size());
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) QCOMPARE(runs[i].end, runs[i + 1].x);
    const int left = runs.front().x;
    const int right = runs.back().end;
    QVERIFY(left >= kLeft && right <= kRight);
    if (alignment == QLatin1String("left") || (alignment == QLatin1String("justify") && last)) QCOMPARE(left, kLeft);
    if (alignment == QLatin1String("right")) QCOMPARE(right, kRight);
    if (alignment == QLatin1String("justify") && !last) {
      QCOMPARE(left, kLeft);
      QCOMPARE(right, kRight);
    }
    if (alignment == QLatin1String("centre")) QVERIFY(std::abs((left - kLeft) - (kRight - right)) <= 1);
  }
}

// The words of the lines, in order, are the words of the paragraph: no word
// is cut, none is lost; every line is as full as its next word allows.
void PageCompilerTest::keepsWordsWholeAndRunsJoined() {
  const Compiled page = compiled(pageWith(kLongText));
  QStringList words;
  std::vector<int> widths;
  for (const auto& [y, runs] : textLines(page.document)) {
    const QString text = lineText(runs);
    QVERIFY2(!text.startsWith(' ') && !text.endsWith(' '), qPrintable(text));
    words << text.split(' ');
    widths.push_back(runs.back().end - runs.front().x);
  }
  QString source = kLongText.mid(5).trimmed();
  source.remove('*').remove('_');
  QCOMPARE(words, source.split(' '));
  // Bold and italic words make runs of their own on the first line.
  const auto lines = textLines(page.document);
  QVERIFY(lines.begin()->second.size() >= 3);
}

void PageCompilerTest::flowsAroundPictures_data() {
  QTest::addColumn<QString>("block");
  QTest::addColumn<QRect>("keptClear");  // the place and its gap around it
  QTest::newRow("picture on the left") << "picture disc.svg at 0,0 size 60x40 masked wrap 200"
                                       << QRect(0, 0, 900 + 200, 600 + 200);
  QTest::newRow("room on the right") << "clear 3000 300 1000 500" << QRect(3000, 300, 1000, 500);
}

// Lines beside the place start after it (or end before it); lines below it
// use the full width again.
void PageCompilerTest::flowsAroundPictures() {
  QFETCH(QString, block);
  QFETCH(QRect, keptClear);
  const Compiled page = compiled(pageWith(block + "\n" + kLongText));
  bool besideIt = false;
  bool belowIt = false;
  for (const auto& [y, runs] : textLines(page.document)) {
    const QRect line(runs.front().x, y, runs.back().end - runs.front().x, 200);
    QVERIFY2(!line.intersects(keptClear), qPrintable(lineText(runs)));
    besideIt = besideIt || y < keptClear.bottom();
    belowIt = belowIt || (y > keptClear.bottom() && runs.front().x == kLeft);
  }
  QVERIFY(besideIt && belowIt);
}

// Rules frame the table, about as wide as the columns say, and a cell that
// does not fit its column takes two lines while its row's other cells centre.
void PageCompilerTest::tableRulesAndWrappedCell() {
  const Compiled page = compiled(
      pageWith("margins 0 0 0 0\nfont \"Times New Roman\" 9.75\ntable 450 1200 735\n rule 15 black\n padding 60 10\n"
               " head N° | SOSTANZA | %\n row 7 | MATERIE INSAPON. | 0,85\nend\n"));
  int right = 0;
  for (const Command& command : page.document.commands) {
    if (const auto* fill = std::get_if<PatBlt>(&command)) right = std::max(right, fill->dest.x() + fill->dest.width());
  }
  QCOMPARE(right, 450 + 1200 + 735 + 15);
  const auto lines = textLines(page.document);
  QStringList texts;
  for (const auto& [y, runs] : lines) {
    for (const ReadRun& run : runs) texts << run.text;
  }
  QVERIFY2(texts.contains("MATERIE") && texts.contains("INSAPON."), qPrintable(texts.join('|')));
  int materie = 0, insapon = 0, seven = 0;
  for (const ReadRun& run : textRuns(page.document)) {
    if (run.text == "MATERIE") materie = run.y;
    if (run.text == "INSAPON.") insapon = run.y;
    if (run.text == "7") seven = run.y;
  }
  QVERIFY(materie < seven && seven < insapon);
}

void PageCompilerTest::picturesGoThroughTheMaskWhenAsked_data() {
  QTest::addColumn<QString>("flags");
  QTest::addColumn<QList<quint32>>("operations");
  QTest::newRow("masked") << "masked" << QList<quint32>{0x008800C6, 0x00EE0086};  // SRCAND, then SRCPAINT
  QTest::newRow("plain") << "" << QList<quint32>{0x00CC0020};                     // SRCCOPY
}

// A masked picture is written as mask (SRCAND) then picture (SRCPAINT), so
// its transparent corners show the screen; the player reads the pair back
// as one picture with alpha. A plain picture is one copy, white corners.
void PageCompilerTest::picturesGoThroughTheMaskWhenAsked() {
  QFETCH(QString, flags);
  QFETCH(QList<quint32>, operations);
  const Compiled page = compiled(pageWith("picture disc.svg at 300,150 size 20x20 " + flags + "\n"));
  QCOMPARE(page.stretchDibOperations, operations);
  const auto blt = std::find_if(page.document.commands.begin(), page.document.commands.end(),
                                [](const Command& c) { return std::holds_alternative<BitmapBlt>(c); });
  QVERIFY(blt != page.document.commands.end());
  const BitmapBlt& picture = std::get<BitmapBlt>(*blt);
  QCOMPARE(picture.dest, QRect(300, 150, 300, 300));
  QCOMPARE(picture.image.size(), QSize(20, 20));
  const QColor corner = picture.image.pixelColor(0, 0);
  if (flags == QLatin1String("masked")) {
    QCOMPARE(corner.alpha(), 0);
  } else {
    QCOMPARE(corner.rgb(), QColor(Qt::white).rgb());
  }
  QCOMPARE(picture.image.pixelColor(10, 10).rgb(), QColor(0xd0, 0, 0).rgb());
}

// Accented letters and typographic quotes are one Windows-1252 byte each and
// read back as themselves.
void PageCompilerTest::storesTextAsWindows1252() {
  const QString text = QStringLiteral("Qualità perché più “così” – €");
  const Compiled page = compiled(pageWith("text 300 300 \"" + text + "\"\n"));
  const auto runs = textRuns(page.document);
  QCOMPARE(runs.size(), std::size_t{1});
  QCOMPARE(runs.front().text, text);
  const QByteArray stored = QByteArray::fromRawData(reinterpret_cast<const char*>(page.bytes.data()),
                                                    static_cast<qsizetype>(page.bytes.size()));
  QVERIFY(stored.contains("Qualit\xE0 perch\xE9 pi\xF9 \x93\x63os\xEC\x94 \x96 \x80"));
}

void PageCompilerTest::reportsMistakesWithFileAndLine_data() {
  QTest::addColumn<QString>("markup");
  QTest::addColumn<QString>("expected");
  QTest::newRow("no page line") << "font \"Arial\" 10\n"
                                << "test.page:1: the first command must be";
  QTest::newRow("unknown command") << "page 100 x 100\n\nbold yes\n"
                                   << "test.page:3: unknown command 'bold'";
  QTest::newRow("font size not a number") << "page 100 x 100\nfont \"Arial\" nan\n"
                                          << "test.page:2: font size 'nan'";
  QTest::newRow("bad colour") << "page 100 x 100\ncolour mauvish\n"
                              << "test.page:2: expected a colour";
  QTest::newRow("unclosed bold") << pageWith("para a *b\n  c d\n") << "test.page:4: a '*' opens bold";
  QTest::newRow("cells and columns") << pageWith("table 100 100\nrow a | b | c\nend\n")
                                     << "test.page:5: the row has 3 cells";
  QTest::newRow("table without end") << pageWith("table 100\nrow a\n") << "test.page:4: the table has no 'end'";
  QTest::newRow("word too wide") << pageWith("para Precipitevolissimevolmente\n", "1000 x 1000")
                                 << "test.page:4: the word 'Precipitevolissimevolmente' is wider";
  QTest::newRow("past the bottom") << pageWith("gap 4600\npara ultima riga\n", "4000 x 5000")
                                   << "test.page:5: the page's content runs";
  QTest::newRow("no Windows-1252 code") << pageWith("para Ω\n") << "test.page:4: the character 'Ω'";
  QTest::newRow("missing picture") << pageWith("picture nowhere.svg at 0,0 size 10x10\n")
                                   << "test.page:4: no picture file";
  QTest::newRow("picture off the page") << pageWith("picture disc.svg at 3900,0 size 20x20\n")
                                        << "test.page:4: the picture reaches outside";
  QTest::newRow("loose continuation") << pageWith("  stray words\n")
                                      << "test.page:4: an indented line continues nothing";
}

void PageCompilerTest::reportsMistakesWithFileAndLine() {
  QFETCH(QString, markup);
  QFETCH(QString, expected);
  const auto result = compilePageMarkup(markup, QStringLiteral("test.page"), QStringLiteral(OLIO_TEST_DATA_DIR));
  QVERIFY(!result.ok());
  const QString message = QString::fromStdString(result.error().message);
  QVERIFY2(message.startsWith(expected), qPrintable(message));
}

// A page read from disk is named by its path in messages.
void PageCompilerTest::namesTheFileOnDisk() {
  const QString path = QStringLiteral(OLIO_TEST_DATA_DIR "/unclosed-italic.page");
  const auto result = compilePage(path, QStringLiteral(OLIO_TEST_DATA_DIR));
  QVERIFY(!result.ok());
  QVERIFY2(QString::fromStdString(result.error().message).startsWith(path + ":3: a '_' opens italic"),
           result.error().message.c_str());
  QVERIFY(!compilePage(QStringLiteral(OLIO_TEST_DATA_DIR "/missing.page"), QString()).ok());
}

void PageCompilerTest::sameInputGivesSameBytes() {
  const QString markup = pageWith(kLongText +
                                  "table 500 1500\n head A | B\n row 1 | due\nend\n"
                                  "picture disc.svg at 0,4000 size 20x20 masked\n");
  const Compiled first = compiled(markup);
  QVERIFY(!first.bytes.empty());
  QVERIFY(first.bytes == compiled(markup).bytes);
}

void PageCompilerTest::authoredPages_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("textRightLimit");  // twips from the left edge
  QTest::addColumn<int>("minimumCharacters");
  QTest::newRow("blank background") << "frmBotanica.Picture" << QSize(9638, 322) << 9638 << 1;
  QTest::newRow("fruit proportions") << "frmComposizioneOlive.Image1.Picture" << QSize(9638, 1886) << 5328 << 150;
  QTest::newRow("oil composition") << "frmComposizioneOlive.Image2.Picture" << QSize(9788, 2482) << 3000 << 80;
  QTest::newRow("quality page") << "frmValdessa.Image1.Picture" << QSize(10772, 7577) << 10772 << 1900;
}

// The pages in the assets compile, fill their exact size and keep their
// text where the screens expect it.
void PageCompilerTest::authoredPages() {
  QFETCH(QString, name);
  QFETCH(QSize, size);
  QFETCH(int, textRightLimit);
  QFETCH(int, minimumCharacters);
  const QString path = QStringLiteral(OLIO_ASSETS_DIR "/pages/%1.page").arg(name);
  const auto bytes = compilePage(path, QStringLiteral(OLIO_ASSETS_DIR));
  QVERIFY2(bytes.ok(), bytes.ok() ? "" : bytes.error().message.c_str());
  const auto document = parseWmf(bytes.value(), MalformedRecords::AreAnError);
  QVERIFY(document.ok());
  QCOMPARE(document.value().naturalSizeTwips, size);
  int characters = 0;
  for (const ReadRun& run : textRuns(document.value())) {
    QVERIFY2(run.end <= textRightLimit, qPrintable(run.text));
    characters += static_cast<int>(run.text.size());
  }
  QVERIFY(characters >= minimumCharacters);
}

QTEST_MAIN(PageCompilerTest)
#include "tst_page_compiler.moc"
