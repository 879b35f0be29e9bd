#include "app/SpokenBlocks.h"

namespace {

// Lines broken to fit a label are one sentence to the ear.
QString asSpoken(const QString& text) { return text.simplified(); }

// A row as it is said: its heading cell, then the others ("Olio: 77,79 %").
QString spokenRow(const reading::TableRow& row) {
  if (row.cells.size() < 2) return row.cells.join(QString());
  return row.cells.front() + QStringLiteral(": ") + row.cells.mid(1).join(QStringLiteral(", "));
}

QString spokenTable(const reading::ReadingTable& table) {
  QStringList rows;
  for (const reading::TableRow& row : table.rows) rows << spokenRow(row);
  return rows.join(QStringLiteral(". "));
}

QString spokenText(const reading::Block& block) {
  using reading::BlockKind;
  switch (block.kind) {
    case BlockKind::Heading:
    case BlockKind::Paragraph:
    case BlockKind::ListItem:
    case BlockKind::Link: return block.text;
    case BlockKind::Table: return spokenTable(block.table);
    case BlockKind::Chart: return block.text + QStringLiteral(". ") + spokenTable(block.table);
    default: return {};
  }
}

}  // namespace

std::vector<SpokenBlock> spokenBlocks(const reading::ScreenReading& screen) {
  std::vector<SpokenBlock> spoken;
  for (const reading::Block& block : screen.blocks) {
    const QString text = asSpoken(spokenText(block));
    if (!text.isEmpty()) spoken.push_back({text, block.control});
  }
  return spoken;
}
