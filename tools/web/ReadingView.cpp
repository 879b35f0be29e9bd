/*
 * Turns a screen's reading model into one column of HTML. The builder walks the blocks in order,
 * gathers neighbouring list items into one list and hands an information box to the control before
 * it; the other blocks become one element each. Picture files come from the shared SitePictures
 * and SiteArt, and controls carry their names in data attributes that tie them to the facsimile.
 */
#include "tools/web/ReadingView.h"

#include "tools/web/HtmlText.h"
#include "tools/web/SiteArt.h"
#include "tools/web/SitePictures.h"

using reading::Block;
using reading::BlockKind;

namespace {

// Escaping comes first; the other way round the <br> tags would be escaped too and show as text.
QString lines(const QString& text) { return escapeHtml(text).replace(u'\n', QStringLiteral("<br>")); }

QString controlAttribute(const Block& block) {
  return block.control.isEmpty() ? QString() : QStringLiteral(" data-control=\"%1\"").arg(escapeHtml(block.control));
}

// Header rows are gathered into <thead> wherever they stand among the rows. In the other rows the
// first cell becomes the row's header, so a screen reader can name both the column and the row of
// a value.
QString tableHtml(const reading::ReadingTable& table, const QString& name) {
  QString head;
  QString body;
  for (const reading::TableRow& row : table.rows) {
    QString cells;
    for (qsizetype i = 0; i < row.cells.size(); ++i) {
      const QString text = lines(row.cells[i]);
      if (row.header) {
        cells += QStringLiteral("<th scope=\"col\">%1</th>").arg(text);
      } else if (i == 0) {
        cells += QStringLiteral("<th scope=\"row\">%1</th>").arg(text);
      } else {
        cells += QStringLiteral("<td>%1</td>").arg(text);
      }
    }
    (row.header ? head : body) += QStringLiteral("<tr>%1</tr>").arg(cells);
  }
  // A table wider than a phone scrolls inside its own box, never the page.
  return QStringLiteral(
             "<div class=\"table\" role=\"region\" tabindex=\"0\" aria-label=\"%1\"><table>%2%3</table></div>")
      .arg(escapeHtml(name), head.isEmpty() ? QString() : QStringLiteral("<thead>%1</thead>").arg(head),
           QStringLiteral("<tbody>%1</tbody>").arg(body));
}

class ReadingViewBuilder {
 public:
  // The screen, pictures and art are kept as references and must outlive the builder.
  ReadingViewBuilder(const reading::ScreenReading& screen, SitePictures& pictures, SiteArt& art)
      : screen_(screen), pictures_(pictures), art_(art), stem_(fileStem(screen.screen)) {}

  QString build() {
    QString html;
    const std::vector<Block>& blocks = screen_.blocks;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const Block& block = blocks[i];
      if (block.kind == BlockKind::ListItem) {
        html += QStringLiteral("<ul%1>").arg(controlAttribute(block));
        // The inner loop advances the outer index past the whole run, and the --i after it makes
        // up for the outer ++i. For items at 3, 4 and 5 it stops at 6, steps back to 5, and the
        // outer loop goes on at 6. The <ul> carries the control name of the first item.
        for (; i < blocks.size() && blocks[i].kind == BlockKind::ListItem; ++i) {
          html += QStringLiteral("<li>%1</li>").arg(lines(blocks[i].text));
        }
        html += QStringLiteral("</ul>\n");
        --i;
        continue;
      }
      // A box is shown by the control that opens it.
      const bool opensBox = i + 1 < blocks.size() && blocks[i + 1].kind == BlockKind::Box &&
                            block.action.kind == ControlAction::Kind::Information;
      // The box is consumed together with its control, hence the extra ++i. A box that does not
      // directly follow an Information control reaches blockHtml() by itself and produces nothing.
      html += blockHtml(block, opensBox ? &blocks[i + 1] : nullptr);
      if (opensBox) ++i;
    }
    return QStringLiteral("<main class=\"reading\" data-screen=\"%1\">\n%2</main>\n").arg(stem_, html);
  }

 private:
  QString blockHtml(const Block& block, const Block* box) {
    const QString at = controlAttribute(block);
    switch (block.kind) {
      case BlockKind::Heading:
        // Levels other than 1 become <h2>. The number is filled in by itself first because %1
        // stands in both the opening and the closing tag.
        return QStringLiteral("<h%1%2>%3</h%1>\n").arg(block.level == 1 ? 1 : 2).arg(at, lines(block.text));
      case BlockKind::Paragraph: return QStringLiteral("<p%1>%2</p>\n").arg(at, lines(block.text));
      case BlockKind::Table:
        return QStringLiteral("<div%1>%2</div>\n").arg(at, tableHtml(block.table, QStringLiteral("Tabella")));
      case BlockKind::Chart:
        // The block's detail describes the picture, while its text serves as the heading and names
        // the data table.
        return QStringLiteral("<section class=\"chart\"%1><h2>%2</h2>%3%4</section>\n")
            .arg(at, lines(block.text), picture(block, block.detail),
                 tableHtml(block.table, QStringLiteral("Dati del grafico: ") + block.text));
      case BlockKind::Picture: {
        const QString image = picture(block, block.text);
        // Without a picture file the whole figure is dropped, so no empty <figure> is left.
        return image.isEmpty() ? QString() : QStringLiteral("<figure%1>%2</figure>\n").arg(at, image);
      }
      case BlockKind::Link:
      case BlockKind::Button: return action(block, box);
      case BlockKind::Box:
      case BlockKind::ListItem: break;
    }
    return {};
  }

  QString picture(const Block& block, const QString& alt) {
    QString file;
    QString srcset;
    // Art named by the block takes precedence over its picture and gets no srcset. Width and
    // height come from the block's size, not from the file.
    if (!block.artSource.isEmpty()) {
      file = art_.fileFor(block.artSource);
    } else if (block.picture) {
      file = pictures_.fileFor(block.picture, stem_ + QStringLiteral("-") + block.control);
      // A phone has two or three device pixels to a CSS pixel: the double
      // keeps a photograph as sharp as in the facsimile.
      srcset = pictures_.srcset(file);
    }
    if (file.isEmpty()) return {};
    return QStringLiteral("<img src=\"%1\"%2 alt=\"%3\" width=\"%4\" height=\"%5\" loading=\"lazy\">")
        .arg(file, srcset.isEmpty() ? QString() : QStringLiteral(" srcset=\"%1\"").arg(srcset), escapeHtml(alt))
        .arg(block.size.width())
        .arg(block.size.height());
  }

  QString action(const Block& block, const Block* box) {
    using Kind = ControlAction::Kind;
    const QString at = controlAttribute(block);
    QString inside = lines(block.text);
    // A picture that is a link is named by its description, which also
    // shows beside it for whoever cannot tell what the picture leads to.
    if (block.picture)
      inside = picture(block, block.text) + QStringLiteral("<span aria-hidden=\"true\">%1</span>").arg(inside);
    // Kinds with a page of their own become links, and PrintThis becomes a print button.
    // Information becomes a <details> element if build() found its box. What is left falls through
    // to the button below.
    switch (block.action.kind) {
      case Kind::GoTo:
        return QStringLiteral("<p class=\"action\"%1><a class=\"big\" href=\"%2\">%3</a></p>\n")
            .arg(at, pageFile(block.action.target), inside);
      case Kind::Quit:
        return QStringLiteral("<p class=\"action\"%1><a class=\"big\" href=\"index.html\">%2</a></p>\n")
            .arg(at, inside);
      case Kind::PrintAll:
        return QStringLiteral("<p class=\"action\"%1><a class=\"big\" href=\"stampa-tutte.html\">%2</a></p>\n")
            .arg(at, inside);
      case Kind::PrintThis:
        return QStringLiteral(
                   "<p class=\"action\"%1><button type=\"button\" class=\"big\" data-print>%2</button></p>\n")
            .arg(at, inside);
      case Kind::Information:
        if (box != nullptr) {
          return QStringLiteral(
                     "<details class=\"box\"%1><summary class=\"big\">%2</summary><div class=\"box-text\">"
                     "<h2>%3</h2><p>%4</p></div></details>\n")
              .arg(at, inside, lines(box->text), lines(box->detail));
        }
        break;
      case Kind::Nothing: break;
    }
    // The data-click value is the name of the facsimile's control that this button stands for, so
    // a control renamed in one view must be renamed in the other.
    return QStringLiteral(
               "<p class=\"action\"%1><button type=\"button\" class=\"big\" data-click=\"%2\">%3</button></p>\n")
        .arg(at, escapeHtml(block.control), inside);
  }

  const reading::ScreenReading& screen_;
  SitePictures& pictures_;
  SiteArt& art_;
  QString stem_;
};

}  // namespace

QString readingViewHtml(const reading::ScreenReading& screen, SitePictures& pictures, SiteArt& art) {
  return ReadingViewBuilder(screen, pictures, art).build();
}

// The search is a plain GET form, so the words reach cerca.html as its "q" parameter.
QString readingMenuControls() {
  return QStringLiteral(
      "<button type=\"button\" class=\"view-switch\" data-view-switch>Vista lettura</button>"
      "<form class=\"search\" role=\"search\" action=\"cerca.html\" method=\"get\">"
      "<input type=\"search\" name=\"q\" aria-label=\"Cerca nel libro\" placeholder=\"Cerca\">"
      "<button type=\"submit\">Cerca</button></form>");
}
