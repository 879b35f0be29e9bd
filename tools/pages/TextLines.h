#pragma once
// Line breaking and placing of a paragraph: words are kept whole and broken
// only at spaces; a line is filled while its words fit its slot; lines are
// then placed left, centred, right or justified (every line but the last
// stretched to both edges by widening its spaces).

#include "media/MediaResult.h"
#include "reading/pages/InlineMarks.h"
#include "tools/pages/PageDrawing.h"
#include "tools/pages/TextMeasure.h"

#include <functional>
#include <vector>

namespace pages {

struct Glyph {
  QChar character;
  std::size_t style = 0;  // index into StyledGlyphs::styles
  double width = 0;
};

struct StyledGlyphs {
  std::vector<TextStyle> styles;
  std::vector<Glyph> glyphs;
  double lineHeight = 0;  // the tallest style's
  double ascent = 0;
};

enum class Spaces { Collapse, Keep };

// The characters of `spans` with their widths. Collapse: runs of white
// space become one space and the ends are trimmed, as in a paragraph.
StyledGlyphs measureGlyphs(const std::vector<StyledSpan>& spans, TextMeasure& measure, Spaces spaces);

// Where a line may go, left and right edges in twips.
struct LineSlot {
  double left = 0;
  double right = 0;
  double width() const { return right - left; }
};

// The slot for a line with its top at `top` and `height` tall.
using SlotFinder = std::function<LineSlot(double top, double height)>;

struct BrokenLine {
  std::size_t first = 0;  // glyph range, without the space that ends it
  std::size_t last = 0;
  double top = 0;
  LineSlot slot;
  double width = 0;
  bool endsParagraph = false;
};

// Breaks the glyphs into lines from `top` down. A word wider than a full
// slot is an error; a word that only misses a slot narrowed by a picture
// moves down a line.
MediaResult<std::vector<BrokenLine>> breakLines(const StyledGlyphs& text, double top, const SlotFinder& findSlot,
                                                double fullWidth);

// The runs of one line placed in its slot (shifted down by `shiftY`).
std::vector<TextRunOp> placeLine(const StyledGlyphs& text, const BrokenLine& line, Alignment alignment,
                                 double shiftY = 0);

// A single run of glyphs from `x`, spaces as measured.
std::vector<TextRunOp> placeRun(const StyledGlyphs& text, double x, double top);

}  // namespace pages
