#pragma once
// The words of a picture as a reader meets them: the text runs it draws,
// top to bottom, and left to right along each line. Pages and charts give
// their runs in drawing order, which need not be reading order.

#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

struct PlacedText {
  QPointF at;            // the run's reference point, in the picture's own units
  qreal lineHeight = 0;  // runs less than half of it apart vertically share a line
  QString text;
  std::optional<qreal> endX;  // where the run ends, when the picture places its characters
};

// The runs' text, one line of the picture per line of text; runs on a line
// are joined with a blank where they neither touch nor carry one. Lines
// holding only blanks are left out.
QString inReadingOrder(std::vector<PlacedText> runs);
