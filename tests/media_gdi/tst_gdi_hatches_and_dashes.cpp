// Hatched brushes and dashed pens as both players draw them: one mapping,
// GDI's (media/gdi/HatchStyle, media/gdi/PenDashes), so the same rows
// written once as an enhanced metafile and once as a placeable metafile come
// out alike: the six hatches, unknown hatches filled solid as GDI fills
// them, and the pixel patterns of one-pixel dashed pens, their gaps filled
// with the background colour in opaque mode. The whole table is also held
// against golden images of each player's rendering.

#include "media/emf/EmfRecordType.h"
#include "media/gdi/GdiConstants.h"
#include "tests/media_emf/EmfTestFiles.h"
#include "tests/media_wmf/WmfTestFiles.h"
#include "tests/support/GoldenImage.h"

#include <QtTest>

namespace {

using emf::RecordType;
using emftest::RawRecord;
constexpr std::uint32_t t(RecordType type) { return static_cast<std::uint32_t>(type); }

// One row of the table: a hatched box outlined in the ink colour, or a
// dashed line.
struct StyleRow {
  bool hatch = true;
  std::uint32_t style = 0;  // HS_* or PS_*
  bool opaque = false;      // background mode
};

constexpr std::uint32_t kInk = 0x00800000;         // COLORREF of navy blue
constexpr std::uint32_t kBackground = 0x0080FFFF;  // COLORREF of light yellow

// Where row `index` of `rows` draws: boxes along the top, lines below.
struct Placement {
  QRect box;
  int lineY = 0;
};

Placement placeOf(const std::vector<StyleRow>& rows, std::size_t index) {
  int boxes = 0, lines = 0;
  for (std::size_t i = 0; i < index; ++i) (rows[i].hatch ? boxes : lines) += 1;
  return {QRect(6 + 29 * (boxes % 8), 8 + 48 * (boxes / 8), 24, 40), 120 + 12 * lines};
}

std::vector<std::byte> emfOf(const std::vector<StyleRow>& rows) {
  std::vector<RawRecord> records{{t(RecordType::SetBkColor), kBackground}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const StyleRow& row = rows[i];
    const Placement at = placeOf(rows, i);
    records.push_back({t(RecordType::SetBkMode), row.opaque ? gdi::OPAQUE : gdi::TRANSPARENT});
    if (row.hatch) {
      records.push_back({t(RecordType::CreateBrushIndirect), 1, gdi::BS_HATCHED, kInk, row.style});
      records.push_back({t(RecordType::SelectObject), 1});
      records.push_back({t(RecordType::CreatePen), 2, gdi::PS_SOLID, 1, 0, kInk});
      records.push_back({t(RecordType::SelectObject), 2});
      records.push_back({t(RecordType::Rectangle), emftest::word(at.box.left()), emftest::word(at.box.top()),
                         emftest::word(at.box.right() + 1), emftest::word(at.box.bottom() + 1)});
      records.push_back({t(RecordType::SelectObject), emf::kStockObjectFlag | gdi::WHITE_BRUSH});
      records.push_back({t(RecordType::SelectObject), emf::kStockObjectFlag | gdi::BLACK_PEN});
      records.push_back({t(RecordType::DeleteObject), 2});
    } else {
      records.push_back({t(RecordType::CreatePen), 1, row.style, 1, 0, kInk});
      records.push_back({t(RecordType::SelectObject), 1});
      records.push_back({t(RecordType::MoveToEx), 10, emftest::word(at.lineY)});
      records.push_back({t(RecordType::LineTo), 230, emftest::word(at.lineY)});
      records.push_back({t(RecordType::SelectObject), emf::kStockObjectFlag | gdi::BLACK_PEN});
    }
    records.push_back({t(RecordType::DeleteObject), 1});
  }
  emf::EmfWriter writer;
  emftest::beginPicture(writer);
  std::vector<std::byte> file = writer.finish();
  constexpr std::size_t kEofBytes = 20;
  const std::vector<std::byte> eof(file.end() - kEofBytes, file.end());
  file.resize(file.size() - kEofBytes);
  for (const RawRecord& record : records) {
    emftest::appendWord(file, record.at(0));
    emftest::appendWord(file, static_cast<std::uint32_t>(4 * (record.size() + 1)));
    for (std::size_t i = 1; i < record.size(); ++i) emftest::appendWord(file, record[i]);
  }
  file.insert(file.end(), eof.begin(), eof.end());
  return file;
}

// A COLORREF as the two words WMF records store it.
std::vector<std::int32_t> colourWords(std::uint32_t colour) {
  return {static_cast<std::int32_t>(colour & 0xFFFF), static_cast<std::int32_t>(colour >> 16)};
}

Bytes wmfOf(const std::vector<StyleRow>& rows) {
  using wmf::RecordType;
  // 240 x 192 logical units on 3600 x 2880 twips: one unit per pixel, as
  // in the enhanced metafile.
  Bytes file = concat({placeableHeader({0, 0, 3600, 2880}), metaHeader(), rawRecord(RecordType::SetWindowOrg, {0, 0}),
                       rawRecord(RecordType::SetWindowExt, {192, 240}),
                       rawRecord(RecordType::SetBkColor, colourWords(kBackground))});
  const auto add = [&](const Bytes& record) { file.insert(file.end(), record.begin(), record.end()); };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const StyleRow& row = rows[i];
    const Placement at = placeOf(rows, i);
    add(rawRecord(RecordType::SetBkMode, {row.opaque ? 2 : 1}));
    if (row.hatch) {
      add(rawRecord(RecordType::CreateBrushIndirect,
                    joined(joined({gdi::BS_HATCHED}, colourWords(kInk)), {static_cast<std::int32_t>(row.style)})));
      add(rawRecord(RecordType::SelectObject, {0}));
      add(rawRecord(RecordType::CreatePenIndirect, joined({gdi::PS_SOLID, 1, 0}, colourWords(kInk))));
      add(rawRecord(RecordType::SelectObject, {1}));
      add(rawRecord(RecordType::Rectangle, {at.box.bottom() + 1, at.box.right() + 1, at.box.top(), at.box.left()}));
      add(rawRecord(RecordType::DeleteObject, {0}));
      add(rawRecord(RecordType::DeleteObject, {1}));
    } else {
      add(rawRecord(RecordType::CreatePenIndirect,
                    joined({static_cast<std::int32_t>(row.style), 1, 0}, colourWords(kInk))));
      add(rawRecord(RecordType::SelectObject, {0}));
      add(rawRecord(RecordType::MoveTo, {at.lineY, 10}));
      add(rawRecord(RecordType::LineTo, {at.lineY, 230}));
      add(rawRecord(RecordType::DeleteObject, {0}));
    }
  }
  add(kEofRecord);
  return file;
}

const QSize kSize{240, 192};

QImage renderEmf(const std::vector<StyleRow>& rows) { return emftest::render(emfOf(rows)); }

QImage renderWmf(const std::vector<StyleRow>& rows) {
  const Bytes file = wmfOf(rows);
  auto picture = decodeWmfFile(bytesOf(file));
  if (!picture) return {};
  return renderPicture(*picture.value(), kSize);
}

// Every hatch GDI knows, two it does not, and every dashed style, in both
// background modes where the mode shows.
std::vector<StyleRow> allRows() {
  std::vector<StyleRow> rows;
  for (const std::uint32_t hatch : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 200u}) rows.push_back({true, hatch, false});
  for (const std::uint32_t hatch : {2u, 4u, 7u}) rows.push_back({true, hatch, true});
  for (const std::uint32_t dash : {gdi::PS_DASH, gdi::PS_DOT, gdi::PS_DASHDOT, gdi::PS_DASHDOTDOT}) {
    rows.push_back({false, dash, false});
  }
  rows.push_back({false, gdi::PS_DASHDOT, true});
  return rows;
}

int inkPixels(const QImage& image) {
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
  }
  return ink;
}

}  // namespace

Q_DECLARE_METATYPE(StyleRow)

class TestGdiHatchesAndDashes : public QObject {
  Q_OBJECT

 private slots:
  void bothPlayersDrawAStyleAlike_data() {
    QTest::addColumn<StyleRow>("row");
    for (const StyleRow& row : allRows()) {
      const QString name = QStringLiteral("%1 %2%3")
                               .arg(row.hatch ? QStringLiteral("hatch") : QStringLiteral("pen style"))
                               .arg(row.style)
                               .arg(row.opaque ? QStringLiteral(", opaque") : QString());
      QTest::newRow(qPrintable(name)) << row;
    }
  }

  void bothPlayersDrawAStyleAlike() {
    QFETCH(StyleRow, row);
    // Boxes are compared inside their edges: there the two players' rules
    // for a rectangle's last row and column differ, which is not a matter
    // of hatches.
    const QRect compared = row.hatch ? placeOf({row}, 0).box.adjusted(2, 2, -2, -2) : QRect(QPoint(0, 0), kSize);
    const QImage fromEmf = renderEmf({row}).copy(compared);
    const QImage fromWmf = renderWmf({row}).copy(compared);
    QVERIFY(!fromEmf.isNull() && !fromWmf.isNull());
    QVERIFY(inkPixels(fromEmf) > 0);
    const golden::Comparison same = golden::compare(fromWmf, fromEmf, {8, 0.0});
    if (same.differingShare > 0) {
      fromEmf.save(QDir(golden::outputDir()).filePath(QStringLiteral("%1.emf.png").arg(QTest::currentDataTag())));
      fromWmf.save(QDir(golden::outputDir()).filePath(QStringLiteral("%1.wmf.png").arg(QTest::currentDataTag())));
    }
    QVERIFY2(same.differingShare == 0, qPrintable(same.message));
  }

  void unknownHatchesFillSolid() {
    const QImage image = renderEmf({{true, 6, false}});
    const QImage wmf = renderWmf({{true, 200, false}});
    for (const QImage& filled : {image, wmf}) QCOMPARE(filled.pixelColor(18, 28), QColor(0, 0, 0x80));
  }

  void tableMatchesItsGoldenImages_data() {
    QTest::addColumn<bool>("enhanced");
    QTest::newRow("hatch-dash-rows-emf") << true;
    QTest::newRow("hatch-dash-rows-wmf") << false;
  }

  void tableMatchesItsGoldenImages() {
    QFETCH(bool, enhanced);
    const QImage actual = enhanced ? renderEmf(allRows()) : renderWmf(allRows());
    QVERIFY(!actual.isNull());
    QString message;
    const QString expected = QStringLiteral(OLIO_TEST_DATA_DIR "/golden/%1.png").arg(QTest::currentDataTag());
    QVERIFY2(golden::matches(actual, expected, {8, 0.001}, message), qPrintable(message));
  }
};

QTEST_MAIN(TestGdiHatchesAndDashes)
#include "tst_gdi_hatches_and_dashes.moc"
