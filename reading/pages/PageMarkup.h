#pragma once
// A word-processor page as its markup file describes it: the page size and
// margins, then the blocks from top to bottom (paragraphs, tables, rules,
// bars, pictures, text placed by hand). Settings such as the font, the
// colour and the alignment are copied into each block when it is read, so a
// block carries everything needed to lay it out.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace pages {

enum class Alignment { Left, Centre, Right, Justify };

// A font as the page names it: the design face, which the compiler writes
// into the metafile, and the size in points.
struct FontChoice {
  QString face = QStringLiteral("Times New Roman");
  double points = 12;
  bool bold = false;
  bool italic = false;
  bool operator==(const FontChoice&) const = default;
};

struct TextStyle {
  FontChoice font;
  QColor colour = Qt::black;
  bool operator==(const TextStyle&) const = default;
};

// Settings of a paragraph, in twips.
struct ParagraphFormat {
  Alignment alignment = Alignment::Left;
  int spaceBefore = 0;
  int spaceAfter = 0;
  int indentLeft = 0;
  int indentRight = 0;
  int listIndent = 284;  // from the dash to the text of a list line
  std::optional<QColor> shade;
};

enum class ParagraphKind { Plain, Heading, ListItem };

// `text` keeps the inline marks (*bold*, _italic_, {colour text}).
struct Paragraph {
  int line = 0;
  ParagraphKind kind = ParagraphKind::Plain;
  TextStyle style;
  ParagraphFormat format;
  QString text;
};

struct Gap {
  int line = 0;
  int twips = 0;
};

// A horizontal rule or a shaded bar across the text width.
struct Band {
  int line = 0;
  int height = 0;
  QColor colour;
  ParagraphFormat format;
};

// A filled rectangle, or a frame of `thickness` around it, at a place given in
// page twips.
struct Fill {
  int line = 0;
  QRect rect;
  QColor colour;
  int thickness = 0;  // 0: the whole rectangle
};

// One line of text with its top-left corner at a place given in page twips;
// spaces are kept as written.
struct PlacedText {
  int line = 0;
  QPoint at;
  TextStyle style;
  QString text;
};

// A picture from an image file under the assets folder, embedded at
// `pixels` and drawn one picture pixel per screen pixel (15 twips).
struct PlacedPicture {
  int line = 0;
  QString path;
  QPoint at;
  QSize pixels;
  bool masked = false;  // transparent parts show what lies beneath
  bool wrap = false;    // paragraphs keep clear of it...
  int wrapGap = 120;    // ...by this many twips
};

// A place that paragraphs keep clear of without anything drawn there (room
// for a large initial placed with `text`, or for what lies under the page).
struct KeepClear {
  int line = 0;
  QRect rect;
};

struct TableCell {
  QString text;
  std::optional<QColor> shade;
};

struct TableRow {
  int line = 0;
  bool header = false;
  TextStyle style;
  std::optional<QColor> shade;
  std::vector<TableCell> cells;
};

// Column widths include the rule at each column's left; the table's width is
// their sum plus the closing rule.
struct Table {
  int line = 0;
  std::vector<int> columns;
  std::vector<Alignment> alignments;
  int rule = 15;
  QColor ruleColour = Qt::black;
  int paddingX = 60;
  int paddingY = 15;
  ParagraphFormat format;
  std::vector<TableRow> rows;
};

using Block = std::variant<Paragraph, Gap, Band, Fill, PlacedText, PlacedPicture, KeepClear, Table>;

struct Margins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct PageDocument {
  QString sourceName;  // for messages
  QSize size;
  Margins margins;
  std::vector<Block> blocks;
};

}  // namespace pages
