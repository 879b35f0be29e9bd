#include "tools/pages/PageLayout.h"

#include "reading/pages/InlineMarks.h"
#include "tools/pages/TextLines.h"
#include "tools/pages/Windows1252.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace pages {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr char16_t kListDash = u'-';

using Problem = std::optional<QString>;

// The styled stretches of a text, every character one the metafile can store.
MediaResult<std::vector<StyledSpan>> readMarkedText(const QString& text, const TextStyle& style) {
  auto spans = parseInlineMarks(text, style);
  if (!spans) return spans;
  for (const StyledSpan& span : spans.value()) {
    if (const auto character = firstUnencodable(span.text)) {
      return MediaError{QStringLiteral("the character '%1' (U+%2) has no Windows-1252 code")
                            .arg(*character)
                            .arg(character->unicode(), 4, 16, QLatin1Char('0'))
                            .toStdString()};
    }
  }
  return spans;
}

QRect twipRect(double left, double top, double right, double bottom) {
  const int x = static_cast<int>(std::lround(left));
  const int y = static_cast<int>(std::lround(top));
  return QRect(x, y, static_cast<int>(std::lround(right)) - x, static_cast<int>(std::lround(bottom)) - y);
}

class PageLayouter {
 public:
  PageLayouter(const PageDocument& page, TextMeasure& measure) : page_(page), measure_(measure), y_(page.margins.top) {
    for (const Block& block : page.blocks) {
      const auto* picture = std::get_if<PlacedPicture>(&block);
      if (picture && picture->wrap)
        wraps_.push_back(Wrap{pictureRect(*picture), static_cast<double>(picture->wrapGap)});
      if (const auto* clear = std::get_if<KeepClear>(&block)) wraps_.push_back(Wrap{clear->rect, 0});
    }
  }

  MediaResult<std::vector<DrawOp>> run() {
    for (const Block& block : page_.blocks) {
      problemLine_ = std::visit([](const auto& laid) { return laid.line; }, block);
      if (const Problem problem = std::visit([this](const auto& laid) { return lay(laid); }, block)) {
        return error(*problem);
      }
      const double bottom = page_.size.height() - page_.margins.bottom;
      if (y_ > bottom + 0.5) {
        return error(
            QStringLiteral("the page's content runs %1 twips past the bottom margin").arg(std::lround(y_ - bottom)));
      }
    }
    // Shading and rules lie beneath pictures, and text lies above both.
    std::stable_sort(ops_.begin(), ops_.end(), [](const DrawOp& a, const DrawOp& b) { return a.index() < b.index(); });
    return std::move(ops_);
  }

 private:
  MediaError error(const QString& message) const {
    return MediaError{QStringLiteral("%1:%2: %3").arg(page_.sourceName).arg(problemLine_).arg(message).toStdString()};
  }

  static QRect pictureRect(const PlacedPicture& picture) { return QRect(picture.at, picture.pixels * kTwipsPerPixel); }

  double leftEdge(const ParagraphFormat& format) const { return page_.margins.left + format.indentLeft; }
  double rightEdge(const ParagraphFormat& format) const {
    return page_.size.width() - page_.margins.right - format.indentRight;
  }

  // The part of [left, right] that pictures marked `wrap` leave free for a line.
  LineSlot slotAt(double top, double height, double left, double right) const {
    LineSlot slot{left, right};
    for (const auto& [rect, gap] : wraps_) {
      const double wrapTop = rect.y() - gap;
      const double wrapBottom = rect.y() + rect.height() + gap;
      if (top >= wrapBottom || top + height <= wrapTop) continue;
      const double wrapCentre = rect.x() + rect.width() / 2.0;
      if (wrapCentre < (left + right) / 2) {
        slot.left = std::max(slot.left, rect.x() + rect.width() + gap);
      } else {
        slot.right = std::min(slot.right, rect.x() - gap);
      }
    }
    return slot;
  }

  Problem lay(const Paragraph& paragraph) {
    const auto spans = readMarkedText(paragraph.text, paragraph.style);
    if (!spans) return QString::fromStdString(spans.error().message);
    const StyledGlyphs text = measureGlyphs(spans.value(), measure_, Spaces::Collapse);
    const ParagraphFormat& format = paragraph.format;
    const double left = leftEdge(format);
    const double right = rightEdge(format);
    const double textLeft = left + (paragraph.kind == ParagraphKind::ListItem ? format.listIndent : 0);
    y_ += format.spaceBefore;
    const auto lines = breakLines(
        text, y_, [&](double top, double height) { return slotAt(top, height, textLeft, right); }, right - textLeft);
    if (!lines) return QString::fromStdString(lines.error().message);
    const double lineHeight = text.lineHeight > 0 ? text.lineHeight : measure_.lineHeight(paragraph.style.font);
    const double bottom = lines->empty() ? y_ + lineHeight : lines->back().top + lineHeight;
    if (format.shade) ops_.emplace_back(FillOp{twipRect(left, y_, right, bottom), *format.shade});
    if (paragraph.kind == ParagraphKind::ListItem && !lines->empty()) addDash(paragraph, lines->front());
    for (const BrokenLine& line : lines.value()) {
      for (TextRunOp& run : placeLine(text, line, format.alignment)) ops_.emplace_back(std::move(run));
    }
    y_ = bottom + format.spaceAfter;
    return std::nullopt;
  }

  // The dash that leads a list line, a list indent before the text.
  void addDash(const Paragraph& paragraph, const BrokenLine& firstLine) {
    const StyledGlyphs dash =
        measureGlyphs({StyledSpan{paragraph.style, QString(QChar(kListDash))}}, measure_, Spaces::Keep);
    for (TextRunOp& run : placeRun(dash, firstLine.slot.left - paragraph.format.listIndent, firstLine.top)) {
      ops_.emplace_back(std::move(run));
    }
  }

  Problem lay(const Gap& gap) {
    y_ += gap.twips;
    return std::nullopt;
  }

  Problem lay(const Band& band) {
    ops_.emplace_back(
        FillOp{twipRect(leftEdge(band.format), y_, rightEdge(band.format), y_ + band.height), band.colour});
    y_ += band.height;
    return std::nullopt;
  }

  Problem checkInside(const QRect& rect, const char* what) const {
    if (QRect(QPoint(0, 0), page_.size).contains(rect)) return std::nullopt;
    return QStringLiteral("the %1 reaches outside the page").arg(QLatin1String(what));
  }

  Problem lay(const Fill& fill) {
    if (const Problem problem = checkInside(fill.rect, "rectangle")) return problem;
    const QRect& r = fill.rect;
    const int t = fill.thickness;
    if (t == 0 || 2 * t >= r.width() || 2 * t >= r.height()) {
      ops_.emplace_back(FillOp{r, fill.colour});
      return std::nullopt;
    }
    for (const QRect& side : {QRect(r.x(), r.y(), r.width(), t), QRect(r.x(), r.y() + r.height() - t, r.width(), t),
                              QRect(r.x(), r.y() + t, t, r.height() - 2 * t),
                              QRect(r.x() + r.width() - t, r.y() + t, t, r.height() - 2 * t)}) {
      ops_.emplace_back(FillOp{side, fill.colour});
    }
    return std::nullopt;
  }

  Problem lay(const PlacedText& placed) {
    const auto spans = readMarkedText(placed.text, placed.style);
    if (!spans) return QString::fromStdString(spans.error().message);
    const StyledGlyphs text = measureGlyphs(spans.value(), measure_, Spaces::Keep);
    std::vector<TextRunOp> runs = placeRun(text, placed.at.x(), placed.at.y());
    const double end = runs.empty() ? placed.at.x() : runs.back().end;
    const QRect extent = twipRect(placed.at.x(), placed.at.y(), end, placed.at.y() + text.lineHeight);
    if (const Problem problem = checkInside(extent, "text")) return problem;
    for (TextRunOp& run : runs) ops_.emplace_back(std::move(run));
    return std::nullopt;
  }

  Problem lay(const PlacedPicture& picture) {
    const QRect dest = pictureRect(picture);
    if (const Problem problem = checkInside(dest, "picture")) return problem;
    ops_.emplace_back(PictureOp{picture.line, picture.path, dest, picture.pixels, picture.masked});
    return std::nullopt;
  }

  Problem lay(const KeepClear&) { return std::nullopt; }

  // --- tables ---

  struct CellLayout {
    StyledGlyphs text;
    std::vector<BrokenLine> lines;
    double height = 0;
  };

  struct TableGrid {
    std::vector<double> edges;  // each column's left, then the closing rule's left
    double top = 0;
  };

  Problem layCell(const Table& table, const TableRow& row, std::size_t column, const TableGrid& grid,
                  CellLayout& cell) {
    const auto spans = readMarkedText(row.cells[column].text, row.style);
    if (!spans) return QString::fromStdString(spans.error().message);
    cell.text = measureGlyphs(spans.value(), measure_, Spaces::Collapse);
    const LineSlot slot{grid.edges[column] + table.rule + table.paddingX, grid.edges[column + 1] - table.paddingX};
    const auto lines = breakLines(
        cell.text, 0, [&](double, double) { return slot; }, slot.width());
    if (!lines) return QString::fromStdString(lines.error().message);
    cell.lines = lines.value();
    const double lineHeight = cell.text.lineHeight > 0 ? cell.text.lineHeight : measure_.lineHeight(row.style.font);
    cell.height = static_cast<double>(std::max<std::size_t>(1, cell.lines.size())) * lineHeight;
    return std::nullopt;
  }

  Problem layRow(const Table& table, const TableRow& row, const TableGrid& grid, std::vector<DrawOp>& fills,
                 std::vector<DrawOp>& texts) {
    problemLine_ = row.line;
    std::vector<CellLayout> cells(row.cells.size());
    double content = 0;
    for (std::size_t column = 0; column < cells.size(); ++column) {
      if (const Problem problem = layCell(table, row, column, grid, cells[column])) return problem;
      content = std::max(content, cells[column].height);
    }
    const double rowBottom = y_ + content + 2 * table.paddingY;
    if (row.shade)
      fills.emplace_back(FillOp{twipRect(grid.edges.front(), y_, grid.edges.back(), rowBottom), *row.shade});
    for (std::size_t column = 0; column < cells.size(); ++column) {
      const auto& shade = row.cells[column].shade;
      if (shade)
        fills.emplace_back(FillOp{twipRect(grid.edges[column], y_, grid.edges[column + 1], rowBottom), *shade});
      const double shiftY = y_ + table.paddingY + (content - cells[column].height) / 2;
      for (const BrokenLine& line : cells[column].lines) {
        for (TextRunOp& run : placeLine(cells[column].text, line, table.alignments[column], shiftY)) {
          texts.emplace_back(std::move(run));
        }
      }
    }
    y_ = rowBottom;
    return std::nullopt;
  }

  void addRules(const Table& table, const TableGrid& grid, const std::vector<double>& rowTops,
                std::vector<DrawOp>& rules) const {
    if (table.rule == 0) return;
    const double right = grid.edges.back() + table.rule;
    for (const double top : rowTops) {
      rules.emplace_back(FillOp{twipRect(grid.edges.front(), top, right, top + table.rule), table.ruleColour});
    }
    for (const double edge : grid.edges) {
      rules.emplace_back(FillOp{twipRect(edge, grid.top, edge + table.rule, y_), table.ruleColour});
    }
  }

  Problem lay(const Table& table) {
    TableGrid grid;
    grid.edges.push_back(leftEdge(table.format));
    for (const int width : table.columns) grid.edges.push_back(grid.edges.back() + width);
    const double room = page_.size.width() - page_.margins.right;
    if (grid.edges.back() + table.rule > room + 0.5) {
      return QStringLiteral("the table reaches %1 twips past the right margin")
          .arg(std::lround(grid.edges.back() + table.rule - room));
    }
    y_ += table.format.spaceBefore;
    grid.top = y_;
    std::vector<DrawOp> fills, texts, rules;
    std::vector<double> ruleTops{y_};
    y_ += table.rule;
    for (const TableRow& row : table.rows) {
      if (const Problem problem = layRow(table, row, grid, fills, texts)) return problem;
      ruleTops.push_back(y_);
      y_ += table.rule;
    }
    addRules(table, grid, ruleTops, rules);
    for (auto* part : {&fills, &rules, &texts}) std::move(part->begin(), part->end(), std::back_inserter(ops_));
    y_ += table.format.spaceAfter;
    return std::nullopt;
  }

  const PageDocument& page_;
  TextMeasure& measure_;
  double y_ = 0;
  // A picture that paragraphs keep clear of, and by how much.
  struct Wrap {
    QRect rect;
    double gap = 0;
  };
  std::vector<Wrap> wraps_;
  std::vector<DrawOp> ops_;
  int problemLine_ = 0;
};

}  // namespace

MediaResult<std::vector<DrawOp>> layoutPage(const PageDocument& page, TextMeasure& measure) {
  return PageLayouter(page, measure).run();
}

}  // namespace pages
