#include "tools/pages/TextLines.h"

#include <algorithm>

namespace pages {

namespace {

// Widths are measured in fractions of a twip: a word that fits to within
// this much fits.
constexpr double kFitTolerance = 0.01;
// Pictures end within a page; past this a line can stop looking for room.
constexpr double kFarBelowAnyPage = 70000;

std::size_t styleIndex(std::vector<TextStyle>& styles, const TextStyle& style) {
  const auto found = std::find(styles.begin(), styles.end(), style);
  if (found != styles.end()) return static_cast<std::size_t>(found - styles.begin());
  styles.push_back(style);
  return styles.size() - 1;
}

void addGlyph(StyledGlyphs& text, QChar character, std::size_t style, TextMeasure& measure) {
  text.glyphs.push_back(Glyph{character, style, measure.advance(text.styles[style].font, character)});
}

void measureLines(StyledGlyphs& text, TextMeasure& measure) {
  for (const TextStyle& style : text.styles) {
    text.lineHeight = std::max(text.lineHeight, measure.lineHeight(style.font));
    text.ascent = std::max(text.ascent, measure.ascent(style.font));
  }
}

// Word i spans [begin, end) of the glyphs; the glyph at `end` (if any) is the
// single space after it.
struct Word {
  std::size_t begin = 0;
  std::size_t end = 0;
  double width = 0;
};

std::vector<Word> findWords(const StyledGlyphs& text) {
  std::vector<Word> words;
  for (std::size_t i = 0; i < text.glyphs.size(); ++i) {
    if (text.glyphs[i].character == u' ') continue;
    if (words.empty() || words.back().end != i) words.push_back(Word{i, i, 0});
    words.back().end = i + 1;
    words.back().width += text.glyphs[i].width;
  }
  return words;
}

double spaceBefore(const StyledGlyphs& text, const Word& word) {
  return word.begin > 0 ? text.glyphs[word.begin - 1].width : 0;
}

QString wordText(const StyledGlyphs& text, const Word& word) {
  QString result;
  for (std::size_t i = word.begin; i < word.end; ++i) result += text.glyphs[i].character;
  return result;
}

// Starts each glyph of the line at its x; justified lines widen their spaces.
std::vector<double> glyphStarts(const StyledGlyphs& text, const BrokenLine& line, Alignment alignment, double& end) {
  const double room = line.slot.width() - line.width;
  double x = line.slot.left;
  double extraPerSpace = 0;
  if (alignment == Alignment::Centre) x += room / 2;
  if (alignment == Alignment::Right) x += room;
  if (alignment == Alignment::Justify && !line.endsParagraph) {
    const auto spaces = std::count_if(text.glyphs.begin() + static_cast<std::ptrdiff_t>(line.first),
                                      text.glyphs.begin() + static_cast<std::ptrdiff_t>(line.last),
                                      [](const Glyph& glyph) { return glyph.character == u' '; });
    if (spaces > 0) extraPerSpace = room / static_cast<double>(spaces);
  }
  std::vector<double> starts;
  for (std::size_t i = line.first; i < line.last; ++i) {
    starts.push_back(x);
    x += text.glyphs[i].width + (text.glyphs[i].character == u' ' ? extraPerSpace : 0);
  }
  // A justified line ends exactly at the slot's edge, whatever the rounding.
  end = extraPerSpace > 0 ? line.slot.right : x;
  return starts;
}

// Cuts the line's glyphs into runs of one style.
std::vector<TextRunOp> splitRuns(const StyledGlyphs& text, std::size_t first, std::size_t last,
                                 const std::vector<double>& starts, double end, double top) {
  std::vector<TextRunOp> runs;
  for (std::size_t i = first; i < last; ++i) {
    const Glyph& glyph = text.glyphs[i];
    if (runs.empty() || !(runs.back().style == text.styles[glyph.style])) {
      if (!runs.empty()) runs.back().end = starts[i - first];
      runs.push_back(TextRunOp{text.styles[glyph.style], {}, {}, 0, top});
    }
    runs.back().text += glyph.character;
    runs.back().starts.push_back(starts[i - first]);
  }
  if (!runs.empty()) runs.back().end = end;
  return runs;
}

}  // namespace

StyledGlyphs measureGlyphs(const std::vector<StyledSpan>& spans, TextMeasure& measure, Spaces spaces) {
  StyledGlyphs text;
  for (const StyledSpan& span : spans) {
    const std::size_t style = styleIndex(text.styles, span.style);
    for (const QChar character : span.text) {
      const bool blank = character.isSpace();
      if (spaces == Spaces::Keep || !blank) {
        addGlyph(text, blank ? QChar(u' ') : character, style, measure);
      } else if (!text.glyphs.empty() && text.glyphs.back().character != u' ') {
        addGlyph(text, QChar(u' '), style, measure);
      }
    }
  }
  if (spaces == Spaces::Collapse && !text.glyphs.empty() && text.glyphs.back().character == u' ')
    text.glyphs.pop_back();
  measureLines(text, measure);
  return text;
}

MediaResult<std::vector<BrokenLine>> breakLines(const StyledGlyphs& text, double top, const SlotFinder& findSlot,
                                                double fullWidth) {
  const std::vector<Word> words = findWords(text);
  std::vector<BrokenLine> lines;
  std::size_t next = 0;
  double y = top;
  while (next < words.size()) {
    const LineSlot slot = findSlot(y, text.lineHeight);
    double width = 0;
    std::size_t taken = next;
    while (taken < words.size()) {
      const double more = words[taken].width + (taken > next ? spaceBefore(text, words[taken]) : 0);
      if (width + more > slot.width() + kFitTolerance) break;
      width += more;
      ++taken;
    }
    if (taken == next) {
      if (slot.width() + kFitTolerance >= fullWidth || text.lineHeight <= 0) {
        return MediaError{"the word '" + wordText(text, words[next]).toStdString() + "' is wider than the line"};
      }
      y += text.lineHeight;  // beside a picture: try below
      if (y > kFarBelowAnyPage) return MediaError{"no room for the text below the pictures"};
      continue;
    }
    lines.push_back(BrokenLine{words[next].begin, words[taken - 1].end, y, slot, width, taken == words.size()});
    next = taken;
    y += text.lineHeight;
  }
  return lines;
}

std::vector<TextRunOp> placeLine(const StyledGlyphs& text, const BrokenLine& line, Alignment alignment, double shiftY) {
  double end = 0;
  const std::vector<double> starts = glyphStarts(text, line, alignment, end);
  return splitRuns(text, line.first, line.last, starts, end, line.top + shiftY);
}

std::vector<TextRunOp> placeRun(const StyledGlyphs& text, double x, double top) {
  std::vector<double> starts;
  for (const Glyph& glyph : text.glyphs) {
    starts.push_back(x);
    x += glyph.width;
  }
  return splitRuns(text, 0, text.glyphs.size(), starts, x, top);
}

}  // namespace pages
