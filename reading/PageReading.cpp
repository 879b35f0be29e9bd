/*
 * Turns a parsed page into reading blocks, in the order of the page. readPage visits each source
 * block, strips its inline marks and passes the result through `add`, which drops empty text and
 * joins a waiting initial to its paragraph. Block types without a branch in the visitor give
 * nothing.
 */
#include "reading/PageReading.h"

#include "reading/ReadingSources.h"
#include "reading/pages/InlineMarks.h"

#include <type_traits>

namespace reading {

namespace {

bool isLone(const pages::PlacedText& text) { return text.text.trimmed().size() == 1; }

Block textBlock(BlockKind kind, const QString& text, int level = 1) {
  Block block;
  block.kind = kind;
  block.text = text;
  block.level = level;
  return block;
}

// The texts sit in the cells and block.text stays empty, which is why `add` exempts tables from
// its test for emptiness.
Block tableBlock(const pages::Table& table) {
  Block block;
  block.kind = BlockKind::Table;
  for (const pages::TableRow& row : table.rows) {
    TableRow out;
    out.header = row.header;
    for (const pages::TableCell& cell : row.cells) out.cells << plainMarkupText(cell.text).trimmed();
    block.table.rows.push_back(std::move(out));
  }
  return block;
}

Block pictureBlock(const pages::PlacedPicture& picture) {
  Block block;
  block.kind = BlockKind::Picture;
  block.artSource = picture.path;
  block.size = picture.pixels;
  block.text = artDescription(picture.path);
  return block;
}

}  // namespace

QString plainMarkupText(const QString& marked) {
  const auto spans = pages::parseInlineMarks(marked, pages::TextStyle{});
  // Parsed only to split off the marks; the default style has no effect on the text.
  if (!spans) return marked;
  QString plain;
  for (const pages::StyledSpan& span : spans.value()) plain += span.text;
  return plain;
}

std::vector<Block> readPage(const pages::PageDocument& page) {
  std::vector<Block> blocks;
  // A large initial is placed by hand and its paragraph goes on without it:
  // the reader gets the word whole.
  QString initial;
  // Settles the waiting initial before storing a block. With "L" waiting, the paragraph "a pianta"
  // is stored as "La pianta"; a heading, list line, table or picture instead makes "L" a paragraph
  // of its own, placed before it.
  const auto add = [&](Block block) {
    // An empty text returns before the initial is touched, so the initial goes on waiting for the
    // next real block.
    if (block.text.trimmed().isEmpty() && block.kind != BlockKind::Table && block.kind != BlockKind::Picture) return;
    if (!initial.isEmpty() && block.kind == BlockKind::Paragraph) {
      block.text.prepend(initial);
      initial.clear();
    } else if (!initial.isEmpty()) {
      blocks.push_back(textBlock(BlockKind::Paragraph, initial));
      initial.clear();
    }
    blocks.push_back(std::move(block));
  };
  for (const pages::Block& source : page.blocks) {
    std::visit(
        [&](const auto& item) {
          using T = std::decay_t<decltype(item)>;
          if constexpr (std::is_same_v<T, pages::Paragraph>) {
            const QString text = plainMarkupText(item.text).trimmed();
            switch (item.kind) {
              case pages::ParagraphKind::Heading: add(textBlock(BlockKind::Heading, text, 2)); break;
              case pages::ParagraphKind::ListItem: add(textBlock(BlockKind::ListItem, text)); break;
              case pages::ParagraphKind::Plain: add(textBlock(BlockKind::Paragraph, text)); break;
            }
          } else if constexpr (std::is_same_v<T, pages::PlacedText>) {
            // Only one initial can wait. A second lone character goes through `add` as a paragraph
            // and is joined to the first.
            if (isLone(item) && initial.isEmpty()) {
              initial = plainMarkupText(item.text).trimmed();
            } else {
              add(textBlock(BlockKind::Paragraph, plainMarkupText(item.text).trimmed()));
            }
          } else if constexpr (std::is_same_v<T, pages::Table>) {
            add(tableBlock(item));
          } else if constexpr (std::is_same_v<T, pages::PlacedPicture>) {
            add(pictureBlock(item));
          }
        },
        source);
  }
  // An initial with nothing after it would otherwise be lost.
  if (!initial.isEmpty()) blocks.push_back(textBlock(BlockKind::Paragraph, initial));
  return blocks;
}

}  // namespace reading
