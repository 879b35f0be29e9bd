#pragma once
// A screen as a reader takes it in, whatever shows it: its headings, its
// texts as paragraphs, its word-processor pages as the structured text they
// were written as, its charts as tables of their data, its pictures by their
// Italian descriptions, its links and buttons with what each does, and the
// information boxes they open. The website's reading view, the book's search
// and the program's reading aloud are all made from this one model, so a
// reader finds the same words in each.
//
// Blocks come in reading order: the title headings, then the screen's
// contents top to bottom and left to right (a frame's contents where the
// frame stands), then the buttons in the keyboard's order.

#include "media/Picture.h"
#include "reading/ControlAction.h"
#include "ui/ScreenId.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace reading {

enum class BlockKind {
  Heading,    // `text`; `level` 1 for the screen's titles, 2 inside a page
  Paragraph,  // `text`; lines the author broke are kept as '\n'
  ListItem,   // `text`, one line of a list (a page's dash-led lines)
  Table,      // `table`: a page's table
  Chart,      // `text` the chart's title, `table` its data with units
  Picture,    // `text` the Italian description; `picture` or `artSource`
  Link,       // `text` the caption (or a picture's description); `action`
  Button,     // `text` the caption; `action`
  Box,        // an information box: `text` its title, `detail` its text
};

struct TableRow {
  bool header = false;  // a row of column headings
  QStringList cells;    // the first cell heads the row
};

struct ReadingTable {
  std::vector<TableRow> rows;
};

struct Block {
  BlockKind kind = BlockKind::Paragraph;
  QString text;
  int level = 1;
  QString detail;
  ReadingTable table;
  // Pictures: the screen's own picture (a bitmap, or a page or chart that
  // draws nothing a reader can read), or a page's small picture by its
  // source under assets/ ("pages/art/tre_olive.svg"); `size` in pixels.
  SharedPicture picture;
  QString artSource;
  QSize size;
  ControlAction action;  // links and buttons
  // The screen control the block comes from ("Image1", "Label3_2"): blocks
  // of one page or chart share it.
  QString control;
};

struct ScreenReading {
  ScreenId screen = ScreenId::frmTitolo;
  QString title;  // the screen's caption
  std::vector<Block> blocks;
};

// Every text of the model, one block's words a line (tables a row a line):
// what a search looks through and what must reach the reader.
QStringList blockTexts(const Block& block);

}  // namespace reading
