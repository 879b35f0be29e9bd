/*
 * Flattens a block to its text, its detail and one space-joined line for each table row, in that
 * order, leaving out an empty text or detail.
 */
#include "reading/ReadingModel.h"

namespace reading {

QStringList blockTexts(const Block& block) {
  QStringList texts;
  if (!block.text.isEmpty()) texts << block.text;
  if (!block.detail.isEmpty()) texts << block.detail;
  for (const TableRow& row : block.table.rows) texts << row.cells.join(u' ');
  return texts;
}

}  // namespace reading
