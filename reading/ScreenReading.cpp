/*
 * Reads a built screen window into blocks in reading order. ScreenReader first gathers the
 * descriptions of all pictures, then `layer` makes one Piece for each painted control or child
 * widget that has something to say, and sorts them; a frame calls `layer` again for its own
 * contents. `read` then joins the blocks of the sorted pieces. Pictures go through
 * readPictureItem, which tries the page source, then the chart source, then the words of the
 * picture itself.
 */
#include "reading/ScreenReading.h"

#include "media/PictureLibrary.h"
#include "reading/ChartReading.h"
#include "reading/PageReading.h"
#include "reading/ReadingSources.h"
#include "reading/ScreenHeadings.h"
#include "reading/charts/ChartParser.h"
#include "reading/pages/PageMarkupParser.h"
#include "ui/ClientArea.h"
#include "ui/ControlWidgets.h"
#include "ui/PaintedLayer.h"
#include "ui/PictureWords.h"
#include "ui/ScreenWindow.h"
#include "ui/SeenControls.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <map>

namespace reading {

namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Removes the keyboard mnemonics of a Qt caption. A doubled "&&" stands for a real ampersand and
// is parked as \x01 while the single ones are removed: "Sale && &Olio" becomes "Sale & Olio".
QString plainCaption(QString caption) {
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove(u'&');
  caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return caption;
}

// One thing on the screen and the blocks it gives, with what orders it.
struct Piece {
  // The sequence of these values is the sort order in `layer`: titles first, then contents, then
  // buttons and check boxes.
  enum class Order { Heading, Content, Focus };
  Order order = Order::Content;
  // Compared only between Focus pieces; the others are ordered by `rect`.
  int tabIndex = 0;
  QRect rect;
  std::vector<Block> blocks;
};

Block block(BlockKind kind, const QString& text, const QString& control) {
  Block made;
  made.kind = kind;
  made.text = text;
  made.control = control;
  return made;
}

// A label's caption: paragraphs where the author left a blank line, the
// other line breaks kept inside each.
std::vector<Block> captionParagraphs(QString caption, const QString& control) {
  // Must come before the split: "\r\n\r\n" holds no "\n\n" to split at.
  caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  std::vector<Block> blocks;
  for (const QString& part : caption.split(QStringLiteral("\n\n"))) {
    const QString text = part.trimmed();
    // Several blank lines in a row leave empty parts, which are dropped here.
    if (!text.isEmpty()) blocks.push_back(block(BlockKind::Paragraph, text, control));
  }
  return blocks;
}

// A link or a button, and after it the box it opens.
std::vector<Block> actionBlocks(BlockKind kind, const QString& text, const ControlAction& action,
                                const QString& control) {
  std::vector<Block> blocks{block(kind, text, control)};
  blocks.back().action = action;
  if (action.kind == ControlAction::Kind::Information) {
    Block box = block(BlockKind::Box, action.title, control);
    box.detail = action.text;
    box.detail.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    blocks.push_back(std::move(box));
  }
  return blocks;
}

// `picture` must not be null. The blocks carry no control name yet; the callers in ScreenReader
// set it on each of them.
std::vector<Block> fromPictureWords(const SharedPicture& picture, const QString& description) {
  const PictureWords words = readPicture(picture.get());
  std::vector<Block> blocks;
  if (words.text.isEmpty()) {
    Block shown = block(BlockKind::Picture, description, QString());
    shown.picture = picture;
    shown.size = picture->sizeInPixels();
    return {shown};
  }
  for (const QString& line : words.text.split(u'\n')) {
    if (!line.trimmed().isEmpty()) blocks.push_back(block(BlockKind::Paragraph, line.trimmed(), QString()));
  }
  return blocks;
}

class ScreenReader {
 public:
  // Keeps references only, so the window, the library and the lookup must outlive the reader. The
  // descriptions are complete before any reading starts, because an image may need the one held by
  // a control in another frame; findChildren also reaches frames inside frames.
  ScreenReader(const ScreenWindow& window, const PictureLibrary& pictures, const ActionLookup& actions)
      : window_(window), pictures_(pictures), actions_(actions) {
    collectDescriptions(window.clientArea());
    for (const PaintedLayer* frame : window.clientArea().findChildren<const PaintedLayer*>())
      collectDescriptions(*frame);
  }

  ScreenReading read() {
    const ScreenDefinition& screen = window_.definition();
    ScreenReading reading;
    reading.screen = screen.id;
    reading.title = fromUtf8(screen.caption);
    std::vector<Piece> pieces = layer(window_.clientArea(), screen.controls);
    const bool headed = std::ranges::any_of(pieces, [](const Piece& p) { return p.order == Piece::Order::Heading; });
    // Without a title label the screen's caption becomes the heading. A frame's caption does not
    // count as one, since its piece is ordered as content.
    if (!headed) reading.blocks.push_back(block(BlockKind::Heading, reading.title, QString()));
    for (Piece& piece : pieces) {
      for (Block& made : piece.blocks) reading.blocks.push_back(std::move(made));
    }
    return reading;
  }

 private:
  std::vector<Piece> layer(const PaintedLayer& container, std::span<const ControlDef> definitions) {
    std::vector<Piece> pieces;
    const bool root = &container == &window_.clientArea();
    // Titles are looked for in the client area alone, since the top third is measured on its
    // height; labels inside a frame are never titles.
    const std::set<const PaintedControl*> titles =
        root ? titleLabels(container.controls(), window_.clientArea().designSize().height())
             : std::set<const PaintedControl*>{};
    for (const PaintedControl& control : container.controls()) {
      // What a screen reader meets, no more: not the covered frame of the
      // title's flag, nor a label a frame hides.
      if (!isSeen(container, control)) continue;
      if (control.definition->kind == ControlKind::Label) pieces.push_back(label(control, titles.contains(&control)));
      if (control.definition->kind == ControlKind::Image && control.picture) pieces.push_back(image(control));
    }
    for (const ControlDef& definition : definitions) {
      QWidget* widget = window_.controlWidget(definition.name);
      // A control is read only by the container that is its direct parent, so none is read twice.
      if (widget == nullptr || !definition.visible || widget->parentWidget() != &container) continue;
      if (auto piece = windowed(definition, *widget)) pieces.push_back(std::move(*piece));
    }
    // A button goes after all the contents, even if it stands at the top of the screen. Pieces
    // that tie keep the order they were added in, painted controls before widgets.
    std::ranges::stable_sort(pieces, [](const Piece& a, const Piece& b) {
      if (a.order != b.order) return a.order < b.order;
      if (a.order == Piece::Order::Focus) return a.tabIndex < b.tabIndex;
      return readsBefore(a.rect, b.rect);
    });
    return pieces;
  }

  Piece label(const PaintedControl& control, bool title) {
    const QString id = controlId(*control.definition);
    Piece piece;
    piece.rect = control.rect;
    if (title) {
      piece.order = Piece::Order::Heading;
      // simplified() also turns line breaks into spaces, so a title set on two lines reads as one;
      // plain captions keep their breaks.
      piece.blocks.push_back(block(BlockKind::Heading, control.caption.simplified(), id));
    } else if (control.isLink()) {
      piece.blocks = actionBlocks(BlockKind::Link, control.caption.simplified(), actions_(*control.definition), id);
    } else {
      piece.blocks = captionParagraphs(control.caption, id);
    }
    return piece;
  }

  // What each picture of the screen shows, by picture: a load step or a
  // timer may put into one image the picture another image was made with.
  void collectDescriptions(const PaintedLayer& layer) {
    for (const PaintedControl& control : layer.controls()) {
      // The first description met for a picture stays, as emplace does not replace an entry.
      if (control.picture && !control.description.isEmpty())
        descriptions_.emplace(control.picture.get(), control.description);
    }
  }

  // Takes the control's own description first, then the one another control gives for the same
  // picture, and at last the general word "Immagine".
  QString describe(const SharedPicture& picture, const QString& own) const {
    if (!own.isEmpty()) return own;
    const auto found = descriptions_.find(picture.get());
    return found != descriptions_.end() ? found->second : QStringLiteral("Immagine");
  }

  Piece image(const PaintedControl& control) {
    const ControlDef& definition = *control.definition;
    const QString id = controlId(definition);
    Piece piece;
    // The area is that of the picture from the control's top left corner, not the control's own
    // rectangle; it only decides the reading order.
    piece.rect = QRect(control.rect.topLeft(), control.picture->sizeInPixels());
    const ControlAction action = actions_(definition);
    const QString description = describe(control.picture, control.description);
    // A picture that does something is read as a link with its description as the text, and its
    // page or chart is not opened up into blocks.
    if (action.kind != ControlAction::Kind::Nothing) {
      piece.blocks = actionBlocks(BlockKind::Link, description, action, id);
      // The first block is the link itself; an information box after it gets no picture.
      piece.blocks.front().picture = control.picture;
      piece.blocks.front().size = control.picture->sizeInPixels();
      return piece;
    }
    piece.blocks = ownPicture(control.picture, definition, description);
    for (Block& made : piece.blocks) made.control = id;
    return piece;
  }

  // The picture's blocks, from its source when it is the control's own item.
  std::vector<Block> ownPicture(const SharedPicture& picture, const ControlDef& definition,
                                const QString& description) {
    const std::string item =
        std::string(screenName(window_.definition().id)) + "." + std::string(definition.name) + ".Picture";
    // A control may by now show another picture than the one it was made with. The source named
    // after the control would then tell of the wrong picture, so an empty name is passed and
    // readPictureItem goes straight to the picture's own words.
    const bool fromItem = pictures_.picture(item) == picture;
    return readPictureItem(picture, fromItem ? std::string_view(item) : std::string_view(), description);
  }

  std::optional<Piece> windowed(const ControlDef& definition, const QWidget& widget) {
    Piece piece;
    // The cast is to a reference, so a widget that is not ModelPainted throws std::bad_cast. The
    // static casts below rely on the definition's kind agreeing with the widget's class.
    piece.rect = dynamic_cast<const ModelPainted&>(widget).designGeometry();
    const QString id = controlId(definition);
    switch (definition.kind) {
      case ControlKind::Button:
        piece.order = Piece::Order::Focus;
        piece.tabIndex = definition.tabIndex;
        piece.blocks = actionBlocks(BlockKind::Button, plainCaption(static_cast<const QPushButton&>(widget).text()),
                                    actions_(definition), id);
        return piece;
      // The model has no block kind for a check box, so it is read as a button with its action.
      case ControlKind::CheckBox:
        piece.order = Piece::Order::Focus;
        piece.tabIndex = definition.tabIndex;
        piece.blocks = actionBlocks(BlockKind::Button, plainCaption(static_cast<const QCheckBox&>(widget).text()),
                                    actions_(definition), id);
        return piece;
      case ControlKind::Frame: {
        const QString caption = fromUtf8(definition.caption).trimmed();
        if (!caption.isEmpty()) {
          piece.blocks.push_back(block(BlockKind::Heading, caption, id));
          piece.blocks.back().level = 2;
        }
        // The inner pieces come back already sorted and are flattened into this one. The frame
        // therefore moves as a whole among the contents, and its buttons stay inside it instead of
        // joining those at the end of the screen.
        for (Piece& inner : layer(static_cast<const PaintedLayer&>(widget), definition.children)) {
          for (Block& made : inner.blocks) piece.blocks.push_back(std::move(made));
        }
        return piece;
      }
      case ControlKind::PictureBox: {
        const auto& box = static_cast<const PictureBoxWidget&>(widget);
        // An empty picture box gives no piece; the code that follows needs a picture.
        if (!box.picture()) return std::nullopt;
        // The widget's accessible name serves as the box's own description.
        piece.blocks = ownPicture(box.picture(), definition, describe(box.picture(), box.accessibleName()));
        for (Block& made : piece.blocks) made.control = id;
        return piece;
      }
      default: return std::nullopt;
    }
  }

  const ScreenWindow& window_;
  const PictureLibrary& pictures_;
  const ActionLookup& actions_;
  // Keyed by the address of the picture, so controls that share one picture share its description.
  std::map<const Picture*, QString> descriptions_;
};

}  // namespace

QString controlId(const ControlDef& control) {
  QString id = fromUtf8(control.name);
  // The elements of a control array have the same name, and the index tells them apart; index 0
  // counts too and gives "_0".
  if (control.index != kNotInArray) id += QStringLiteral("_") + QString::number(control.index);
  return id;
}

// Each source falls through to the next: markup that is missing, does not parse or yields no
// blocks leads to the chart source, and a chart that is missing or does not parse leads to the
// picture's words. An empty `itemName` skips both sources. `picture` must not be null.
std::vector<Block> readPictureItem(const SharedPicture& picture, std::string_view itemName,
                                   const QString& description) {
  if (!itemName.empty()) {
    if (const auto markup = pageMarkup(itemName)) {
      const auto page = pages::parsePageMarkup(*markup, fromUtf8(itemName));
      if (page) {
        std::vector<Block> blocks = readPage(page.value());
        if (!blocks.empty()) return blocks;
      }
    }
    if (const auto source = chartSource(itemName)) {
      const auto chart = parseChart(*source, fromUtf8(itemName));
      if (chart) {
        Block made = readChart(chart.value());
        made.picture = picture;
        made.size = picture->sizeInPixels();
        // The description goes into `detail`, because `text` already holds the chart's title;
        // blockTexts returns both, so both can be searched.
        made.detail = description;
        return {made};
      }
    }
  }
  return fromPictureWords(picture, description);
}

ScreenReading readScreen(const ScreenWindow& window, const PictureLibrary& pictures, const ActionLookup& actions) {
  return ScreenReader(window, pictures, actions).read();
}

}  // namespace reading
