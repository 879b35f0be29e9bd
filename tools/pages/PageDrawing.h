#pragma once
// What a laid-out page draws, in page twips: filled rectangles (shading,
// bars, rules), pictures, and runs of text with every character's position.

#include "reading/pages/PageMarkup.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <variant>
#include <vector>

namespace pages {

struct FillOp {
  QRect rect;
  QColor colour;
};

// One run of text in one style. `starts` holds where each character of
// `text` starts, `end` where the last one ends; `top` is the top of the
// line, from which the player hangs the font's ascent.
struct TextRunOp {
  TextStyle style;
  QString text;
  std::vector<double> starts;
  double end = 0;
  double top = 0;
};

struct PictureOp {
  int line = 0;
  QString path;
  QRect dest;
  QSize pixels;
  bool masked = false;
};

// In the order they are drawn: fills, then pictures, then text.
using DrawOp = std::variant<FillOp, PictureOp, TextRunOp>;

}  // namespace pages
