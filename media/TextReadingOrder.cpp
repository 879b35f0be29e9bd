#include "media/TextReadingOrder.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

bool sameLine(const PlacedText& lineStart, const PlacedText& run) {
  const qreal tolerance = std::max(lineStart.lineHeight, run.lineHeight) / 2;
  return std::abs(run.at.y() - lineStart.at.y()) <= tolerance;
}

// A blank between two runs of a line, unless one already has it or the first
// ends where the second starts (a run split where the font changes).
bool needsBlank(const PlacedText& before, const PlacedText& after) {
  if (before.text.endsWith(u' ') || after.text.startsWith(u' ')) return false;
  if (before.endX) return after.at.x() - *before.endX > std::max<qreal>(1, before.lineHeight / 8);
  return true;
}

QString joinLine(std::vector<PlacedText> line) {
  std::ranges::stable_sort(line, {}, [](const PlacedText& run) { return run.at.x(); });
  QString text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (i > 0 && needsBlank(line[i - 1], line[i])) text += u' ';
    text += line[i].text;
  }
  return text.trimmed();
}

}  // namespace

QString inReadingOrder(std::vector<PlacedText> runs) {
  std::ranges::stable_sort(runs, {}, [](const PlacedText& run) { return run.at.y(); });
  QStringList lines;
  std::vector<PlacedText> line;
  for (PlacedText& run : runs) {
    if (!line.empty() && !sameLine(line.front(), run)) {
      lines.append(joinLine(std::exchange(line, {})));
    }
    line.push_back(std::move(run));
  }
  if (!line.empty()) lines.append(joinLine(std::move(line)));
  lines.removeAll(QString());
  return lines.join(u'\n');
}
