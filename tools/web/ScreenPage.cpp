/*
 * Rebuilds a loaded screen as HTML: absolutely placed elements in a box of the screen's design
 * size, with its dialogs, menu and a record of changed colours. PageBuilder walks a container's
 * painted controls and then its windowed ones, turns each into a Piece, sorts the pieces into
 * reading order and joins them; frames repeat this for their children. Since stacking is carried
 * by z-index, the order of the markup is free to serve readers and the keyboard. The same code
 * serves single pages and print sheets, where ids, links and dialogs are left out. Files and fonts
 * are requested from the shared input objects along the way.
 */
#include "tools/web/ScreenPage.h"

#include "reading/ScreenHeadings.h"
#include "tools/web/HtmlText.h"
#include "tools/web/ReadingView.h"
#include "tools/web/SiteFonts.h"
#include "tools/web/SitePictures.h"
#include "tools/web/SvgTextLayer.h"
#include "tools/web/TextContrast.h"
#include "ui/ClientArea.h"
#include "ui/ControlWidgets.h"
#include "ui/PaintedLayer.h"
#include "ui/PictureWords.h"
#include "ui/ScreenWindow.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Where windowed controls start on the z axis: above every painted control
// of their container, as child windows lie above what their parent paints.
constexpr int kWindowedLayer = 1000;

// One control's finished markup with what is needed to sort it. The enumerators' order is the
// sorting order: headings, then controls in tab order, then content by position, then frames.
struct Piece {
  enum class Order { Heading, Focus, Content, Container };
  Order order = Order::Content;
  int tabIndex = 0;
  QRect rect;
  QString html;
};

QString px(int value) { return QString::number(value) + QStringLiteral("px"); }

QString placeStyle(const QRect& rect, int z) {
  return QStringLiteral("left:%1;top:%2;width:%3;height:%4;z-index:%5")
      .arg(px(rect.x()), px(rect.y()), px(rect.width()), px(rect.height()))
      .arg(z);
}

// The caption broken into the lines the program draws, so that every line
// ends where it ends on the screen.
QString captionLines(const QString& caption, const QFont& font, int width) {
  const QFontMetrics metrics(font);
  QStringList lines;
  // Each line is copied so that the spaces left at the wrap can be chopped; they would otherwise
  // shift centred text.
  for (QString line : wrapCaption(caption, metrics, width)) {
    while (line.endsWith(u' ')) line.chop(1);
    lines << escapeHtml(line);
  }
  return lines.join(QStringLiteral("<br>"));
}

// An access key marked with "&" shows underlined, as on the buttons.
QString buttonCaption(const QString& caption) {
  QString html;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // "&Stampa" gives an underlined S followed by "tampa", and "A && B" gives one escaped
    // ampersand. A single "&" at the very end has nothing to mark and is shown as it is.
    if (caption[i] == u'&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] == u'&') {
        html += QStringLiteral("&amp;");
      } else {
        html += QStringLiteral("<u>") + escapeHtml(QString(caption[i])) + QStringLiteral("</u>");
      }
      continue;
    }
    html += escapeHtml(QString(caption[i]));
  }
  return html;
}

// Doubled ampersands are parked as the control character 1 while the single ones are removed:
// "&File" becomes "File" and "A && B" becomes "A & B".
QString plainCaption(QString caption) {
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove(u'&');
  caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return caption;
}

class PageBuilder {
 public:
  // Descriptions of the client area's pictures are collected before any markup is made, because an
  // image may be described through another control that shows the same picture. Those inside a
  // frame are added when frame() reaches it.
  PageBuilder(const ScreenPageInput& input, PageUse use) : in_(input), use_(use) {
    const ScreenDefinition& screen = input.window.definition();
    stem_ = fileStem(screen.id);
    hasPlayer_ =
        std::ranges::any_of(screen.controls, [](const ControlDef& c) { return c.kind == ControlKind::MediaPlayer; });
    collectDescriptions(input.window.clientArea());
  }

  ScreenPageParts build() {
    const ScreenWindow& window = in_.window;
    const ScreenDefinition& screen = window.definition();
    // The box is the client area of the program's maximised window on the
    // desktop the screens were made for, below its menu bar: what the
    // program shows, fits to its windows and prints. Several screens place
    // controls beyond their restored window's client area, inside this one.
    const QSize size = window.clientArea().designSize();
    // The background style is built up as one string: the colour is always there, and the picture
    // is added only when it has a file, so a missing file leaves the plain colour.
    QString background = QStringLiteral("background-color:") + cssColour(toQColor(screen.backColour));
    if (screen.hasBackgroundPicture) {
      // The screen's own background picture: decoration, behind everything.
      const QString file = in_.pictures.fileFor(in_.background, stem_ + QStringLiteral("-Picture"));
      if (!file.isEmpty())
        background += QStringLiteral(";background-image:url('%1');background-repeat:no-repeat").arg(file);
    }
    // The scale is written as a custom property with four decimals, for the style sheet to use
    // when printing.
    const QString style = QStringLiteral("width:%1;height:%2;%3;--print-scale:%4")
                              .arg(px(size.width()), px(size.height()), background)
                              .arg(printScale(size), 0, 'f', 4);
    // Must run before layer(), which also requests files for animation frames under numbered
    // names.
    nameImageFiles(window.clientArea());
    ScreenPageParts parts;
    QString content = layer(window.clientArea(), screen.controls);
    // layer() sets hasHeading_ when it meets a title label, so this test has to come after it.
    if (!hasHeading_) {
      // A screen of plain text has no title band: its caption heads the page
      // for a reader, out of sight.
      content.prepend(QStringLiteral("<h1 class=\"words\">%1</h1>\n").arg(escapeHtml(fromUtf8(screen.caption))));
    }
    // A page's box is its <main>; a print sheet's is a <div>, since the print-all document has a
    // <main> around all its sheets. The sound element goes only into a page.
    if (use_ == PageUse::Screen) {
      parts.box =
          QStringLiteral("<main class=\"screen\" data-screen=\"%1\" style=\"%2\">\n%3").arg(stem_, style, content);
      if (hasPlayer_) parts.box += audioElement(screen.controls);
      parts.box += QStringLiteral("</main>\n");
    } else {
      parts.box = QStringLiteral("<div class=\"screen\" data-screen=\"%1\" style=\"%2\">\n%3</div>\n")
                      .arg(stem_, style, content);
    }
    // These were filled while layer() ran and must be read after it. For a print sheet the dialogs
    // stay empty, because clickable() returns before it adds one. `reading` is not set here.
    parts.dialogs = dialogs_;
    parts.colourChanges = colourChanges_;
    parts.menu = menu(screen.menu);
    return parts;
  }

 private:
  bool forScreen() const { return use_ == PageUse::Screen; }

  // Each image's picture gets its file under the image's own name before
  // an animation shows it under another.
  void nameImageFiles(const PaintedLayer& layer) {
    for (const PaintedControl& control : layer.controls()) {
      if (control.picture)
        in_.pictures.fileFor(control.picture, stem_ + QStringLiteral("-") + fromUtf8(control.definition->name));
    }
    // Frames are painted layers among the children, so the walk follows them to any depth.
    for (const QObject* child : layer.children()) {
      if (const auto* frame = qobject_cast<const PaintedLayer*>(child)) nameImageFiles(*frame);
    }
  }

  void collectDescriptions(const PaintedLayer& layer) {
    // Keyed by the picture, not the control: if two described controls share a picture, the later
    // description replaces the earlier one.
    for (const PaintedControl& control : layer.controls()) {
      if (control.picture && !control.description.isEmpty()) descriptions_[control.picture.get()] = control.description;
    }
  }

  QString idAttribute(const ControlDef& control) const {
    // A print-all document holds many screens whose control names may repeat, and ids must be
    // unique in a document, so print sheets get none.
    if (!forScreen()) return {};
    return QStringLiteral(" id=\"%1\"").arg(controlId(control));
  }

  static QString controlId(const ControlDef& control) {
    QString id = fromUtf8(control.name);
    // Members of a control array share a name and are told apart by index: the member of index 2
    // of "Label1" becomes "Label1_2".
    if (control.index != kNotInArray) id += QStringLiteral("_") + QString::number(control.index);
    return id;
  }

  // The opening of the element a click-able control becomes, by what the
  // click does, and its closing tag.
  std::pair<QString, QString> clickable(const ControlDef& control, const QString& classes, const QString& kind,
                                        const QString& style, const QString& plainTag) {
    const ControlAction action = in_.actions(control);
    // Starts with a space, with or without an id, so it can directly follow a tag name or another
    // attribute.
    const QString common =
        QStringLiteral("%1 class=\"%2\" data-kind=\"%3\" style=\"%4\"").arg(idAttribute(control), classes, kind, style);
    // On paper nothing can be clicked, so the control keeps its look and classes but becomes the
    // plain tag.
    if (!forScreen()) return {QStringLiteral("<%1%2>").arg(plainTag, common), QStringLiteral("</%1>").arg(plainTag)};
    switch (action.kind) {
      case ControlAction::Kind::GoTo:
        return {QStringLiteral("<a href=\"%1\"%2>").arg(pageFile(action.target), common), QStringLiteral("</a>")};
      case ControlAction::Kind::Quit:
        // A website cannot end: the title page stands for a fresh start. On
        // the title page itself the button stays, in its place in the
        // keyboard order, and reloads the page: leaving it out would change
        // the screen's tab order and its look, and starting afresh is the
        // nearest a page comes to ending.
        return {QStringLiteral("<a href=\"index.html\"%1>").arg(common), QStringLiteral("</a>")};
      case ControlAction::Kind::PrintAll:
        return {QStringLiteral("<a href=\"stampa-tutte.html\"%1>").arg(common), QStringLiteral("</a>")};
      case ControlAction::Kind::PrintThis:
        return {QStringLiteral("<button type=\"button\" data-print%1>").arg(common), QStringLiteral("</button>")};
      case ControlAction::Kind::Information: {
        // The dialog's id is derived from the control's, and aria-controls repeats it; the two
        // must stay the same for the button to name its box.
        const QString dialog = QStringLiteral("box-") + controlId(control);
        addDialog(dialog, action);
        return {QStringLiteral("<button type=\"button\" aria-haspopup=\"dialog\" aria-controls=\"%1\"%2>")
                    .arg(dialog, common),
                QStringLiteral("</button>")};
      }
      case ControlAction::Kind::Nothing: break;
    }
    // A button without a known action is still a <button>, so it keeps its place in the keyboard
    // order; other controls fall back to the plain tag.
    if (control.kind == ControlKind::Button) {
      return {QStringLiteral("<button type=\"button\"%1>").arg(common), QStringLiteral("</button>")};
    }
    return {QStringLiteral("<%1%2>").arg(plainTag, common), QStringLiteral("</%1>").arg(plainTag)};
  }

  void addDialog(const QString& id, const ControlAction& action) {
    QString text = action.text;
    // Windows line ends are reduced to "\n", and the breaks stay as characters in the paragraph
    // instead of becoming <br>.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    dialogs_ += QStringLiteral(
                    "<dialog id=\"%1\" aria-labelledby=\"%1-title\" aria-describedby=\"%1-text\">\n"
                    "<h2 id=\"%1-title\">%2</h2>\n<p class=\"prompt\" id=\"%1-text\">%3</p>\n<form "
                    "method=\"dialog\"><button class=\"ok\">OK</button></form>\n"
                    "</dialog>\n")
                    .arg(id, escapeHtml(action.title), escapeHtml(text));
  }

  // The controls of one container (the client area or a frame).
  QString layer(const PaintedLayer& container, std::span<const ControlDef> definitions) {
    std::vector<Piece> pieces;
    const std::deque<PaintedControl>& controls = container.controls();
    // Titles are looked for only in the client area; a label inside a frame never becomes the
    // page's <h1>.
    const std::set<const PaintedControl*> titles =
        &container == &in_.window.clientArea() ? titleLabels(controls, in_.window.clientArea().designSize().height())
                                               : std::set<const PaintedControl*>{};
    // Or-ed with the old value because frames call this method again for their children: their
    // empty set must not clear a heading already found.
    hasHeading_ = hasHeading_ || !titles.empty();
    const int count = static_cast<int>(controls.size());
    for (int i = 0; i < count; ++i) {
      const PaintedControl& control = controls[static_cast<std::size_t>(i)];
      // Of five controls the first gets 5 and the last 1. Hidden controls are skipped but still
      // counted, so the rest keep their values.
      const int z = count - i;  // the first listed lies on top
      if (!control.visible) continue;
      switch (control.definition->kind) {
        case ControlKind::Label: pieces.push_back(label(control, z, titles.contains(&control))); break;
        case ControlKind::Image:
          if (auto piece = image(control, z, coveredFrame(controls, i))) pieces.push_back(*piece);
          break;
        case ControlKind::Line: pieces.push_back(line(control, z)); break;
        default: break;
      }
    }
    int windowedIndex = 0;
    for (const ControlDef& definition : definitions) {
      // Counted before the checks below, so a windowed control's layer depends on its place among
      // the definitions and not on which others are shown.
      ++windowedIndex;
      QWidget* widget = in_.window.controlWidget(definition.name);
      // Skips controls that have no widget, are hidden, or whose widget lies in another container.
      if (widget == nullptr || !definition.visible || widget->parentWidget() != &container) continue;
      if (auto piece = windowed(definition, *widget, kWindowedLayer + windowedIndex)) pieces.push_back(*piece);
    }
    // Frames compare as equal, and the stable sort then keeps them in the order of their
    // definitions; so do controls with the same tab index.
    std::ranges::stable_sort(pieces, [](const Piece& a, const Piece& b) {
      if (a.order != b.order) return a.order < b.order;
      if (a.order == Piece::Order::Focus) return a.tabIndex < b.tabIndex;
      if (a.order == Piece::Order::Container) return false;
      return readsBefore(a.rect, b.rect);
    });
    QString html;
    for (const Piece& piece : pieces) html += piece.html;
    return html;
  }

  Piece label(const PaintedControl& control, int z, bool title) {
    const ControlDef& definition = *control.definition;
    const LabelLook& look = control.look;
    const QFontMetrics metrics(look.font);
    QString style = placeStyle(control.rect, z);
    style += QStringLiteral(";%1;%2;line-height:%3;text-align:%4")
                 .arg(textColours(look.fore, look.back, designFont(definition), definition.name),
                      fontCss(designFont(definition)), px(metrics.height()),
                      look.alignment == Alignment::Centre ? QStringLiteral("center") : QStringLiteral("left"));
    if (look.border) style += QStringLiteral(";border:1px solid #000");
    // The border takes one pixel on each side, which leaves a label 100 pixels wide 98 for its
    // text. The wrap has to use that width to break where the program does.
    const int textWidth = control.rect.width() - (look.border ? 2 : 0);
    const QString text = captionLines(control.caption, look.font, textWidth);
    Piece piece;
    piece.rect = control.rect;
    piece.order = title ? Piece::Order::Heading : Piece::Order::Content;
    const QString plainTag = title ? QStringLiteral("h1") : QStringLiteral("div");
    // clickable() chooses the element by the label's action, so whether it became a button is read
    // from the opening tag it returned.
    auto [open, close] = clickable(definition, QStringLiteral("ctl label"), QStringLiteral("Label"), style, plainTag);
    // A button centres what it holds; a label's lines start at its top.
    const bool button = open.startsWith(QLatin1String("<button"));
    piece.html = open + (button ? QStringLiteral("<span class=\"lines\">") + text + QStringLiteral("</span>") : text) +
                 close + QStringLiteral("\n");
    return piece;
  }

  // Font styles in this class go through here, so that a font written into the markup is also
  // reported to in_.fonts.
  QString fontCss(const DesignFont& font) {
    in_.fonts.use(font);
    return SiteFonts::css(font);
  }

  // "color:...;background-color:..." of a text: the designed colours, or the
  // nearest that read well; each change is noted.
  QString textColours(const QColor& fore, const QColor& back, const DesignFont& font, std::string_view control,
                      bool backMayChange = true) {
    const QFont drawn = toQFont(font);
    // The font's pixel size and weight are passed along because they bear on which contrast counts
    // as readable. With backMayChange false only the text colour may be altered.
    const TextColours readable = readableColours({fore, back}, drawn.pixelSize(), drawn.bold(), backMayChange);
    if (readable.fore != fore || readable.back != back) {
      colourChanges_ << QStringLiteral("%1.%2: %3 on %4 -> %5 on %6")
                            .arg(stem_, fromUtf8(control), cssColour(fore), cssColour(back), cssColour(readable.fore),
                                 cssColour(readable.back));
    }
    return QStringLiteral("color:%1;background-color:%2").arg(cssColour(readable.fore), cssColour(readable.back));
  }

  // A control's own font comes first, then the screen's, then the standard control font.
  DesignFont designFont(const ControlDef& control) const {
    if (control.font) return *control.font;
    return in_.window.definition().font.value_or(kStandardControlFont);
  }

  // A description stored for the picture wins over the fallback, even when it was given to a
  // different control.
  QString description(const SharedPicture& picture, const QString& fallback) const {
    const auto found = descriptions_.find(picture.get());
    if (found != descriptions_.end()) return found->second;
    return fallback;
  }

  // The picture as an <img>, and a page's or chart's words after it.
  QString pictureHtml(const SharedPicture& picture, const QString& name, const QString& alt, const QString& extra) {
    // No file means no markup at all, so callers may get an empty string. `extra` is put straight
    // after the last attribute and must begin with a space if it is not empty.
    const QString file = in_.pictures.fileFor(picture, stem_ + QStringLiteral("-") + name);
    if (file.isEmpty()) return {};
    const QSize size = picture->sizeInPixels();
    const QString srcset = in_.pictures.srcset(file);
    QString html =
        QStringLiteral("<img src=\"%1\"%2 alt=\"%3\" width=\"%4\" height=\"%5\"%6>")
            .arg(file, srcset.isEmpty() ? QString() : QStringLiteral(" srcset=\"%1\"").arg(srcset), escapeHtml(alt))
            .arg(size.width())
            .arg(size.height())
            .arg(extra);
    const PictureWords words = readPicture(picture.get());
    // The words are written twice on a page: laid over the picture by wordsInPlace(), and as a
    // block of class "words". Print sheets get just the block, which distinctionOf() also reads to
    // tell screens apart.
    if (!words.text.isEmpty()) {
      if (forScreen()) html += wordsInPlace(in_.pictures.folder(), file, size, extra);
      html += QStringLiteral("<div class=\"words\">%1</div>")
                  .arg(escapeHtml(words.text).replace(u'\n', QStringLiteral("<br>")));
    }
    return html;
  }

  bool isAnimationFrame(const SharedPicture& picture) const {
    // A null picture is never a frame, which lets coveredFrame() use the picture's size without a
    // further check.
    return picture && std::ranges::any_of(in_.animations, [&](const auto& named) {
             return std::ranges::find(named.second.frames, picture) != named.second.frames.end();
           });
  }

  // Whether the image at `index` is a frame of an animation lying under
  // another of its frames: the screen shows one of them there, and a reader
  // hears one.
  bool coveredFrame(const std::deque<PaintedControl>& controls, int index) const {
    const PaintedControl& below = controls[static_cast<std::size_t>(index)];
    if (!isAnimationFrame(below.picture)) return false;
    const QRect area(below.rect.topLeft(), below.picture->sizeInPixels());
    // Lower indexes lie on top, so only the controls before this one can cover it.
    for (int above = 0; above < index; ++above) {
      const PaintedControl& top = controls[static_cast<std::size_t>(above)];
      if (!top.visible || top.definition->kind != ControlKind::Image || !isAnimationFrame(top.picture)) continue;
      const QRect shared = area.intersected(QRect(top.rect.topLeft(), top.picture->sizeInPixels()));
      // Covered means that at least half of the lower picture is shared with one other frame. For
      // two pictures of 100 x 60, an offset of 50 pixels shares 3000 of 6000 and counts; an offset
      // of 51 shares 2940 and does not.
      if (2 * shared.width() * shared.height() >= area.width() * area.height()) return true;
    }
    return false;
  }

  std::optional<Piece> image(const PaintedControl& control, int z, bool covered) {
    const ControlDef& definition = *control.definition;
    const auto animated = in_.animations.find(std::string(definition.name));
    SharedPicture picture = control.picture;
    QString extra;
    // A page starts with the resting picture and names the playing ones in data-frames; a print
    // sheet keeps the picture the window shows.
    if (animated != in_.animations.end() && forScreen()) {
      picture = animated->second.resting ? animated->second.resting : picture;
      QStringList frames;
      for (const SharedPicture& frame : animated->second.frames) {
        // `frames` still holds only the earlier entries here, so the suffixes run "-1", "-2" and
        // so on. Each entry is "file width height", and commas separate the entries.
        const QString file = in_.pictures.fileFor(frame, stem_ + QStringLiteral("-") + fromUtf8(definition.name) +
                                                             QStringLiteral("-") + QString::number(frames.size() + 1));
        frames << QStringLiteral("%1 %2 %3")
                      .arg(file)
                      .arg(frame->sizeInPixels().width())
                      .arg(frame->sizeInPixels().height());
      }
      extra = QStringLiteral(" data-frames=\"%1\"").arg(frames.join(u','));
    }
    if (!picture) return std::nullopt;
    // The element takes the picture's own size, not the control's, so the picture is not
    // stretched.
    QRect rect(control.rect.topLeft(), picture->sizeInPixels());
    const QString alt =
        description(picture, control.description.isEmpty() ? QStringLiteral("Immagine") : control.description);
    Piece piece;
    piece.rect = rect;
    const ControlAction action = in_.actions(definition);
    const QString style = placeStyle(rect, z);
    // Without a link or button around it, the <img> itself carries the position, id and class. A
    // covered frame also gets an empty alt and aria-hidden, so that a reader does not hear the
    // same image twice.
    if (action.kind == ControlAction::Kind::Nothing || !forScreen()) {
      const QString id = forScreen() ? QStringLiteral(" id=\"%1\"").arg(controlId(definition)) : QString();
      if (covered) extra += QStringLiteral(" aria-hidden=\"true\"");
      piece.html =
          pictureHtml(
              picture, fromUtf8(definition.name), covered ? QString() : alt,
              QStringLiteral("%1 class=\"ctl image\" data-kind=\"Image\" style=\"%2\"%3").arg(id, style, extra)) +
          QStringLiteral("\n");
      return piece;
    }
    auto [open, close] =
        clickable(definition, QStringLiteral("ctl image"), QStringLiteral("Image"), style, QStringLiteral("div"));
    // Here the surrounding element carries the position and classes, and the <img> inside gets
    // only the animation data.
    piece.html = open + pictureHtml(picture, fromUtf8(definition.name), alt, extra) + close + QStringLiteral("\n");
    return piece;
  }

  Piece line(const PaintedControl& control, int z) {
    const ControlDef& definition = *control.definition;
    const QPointF from(twipsToPixels(definition.at.x), twipsToPixels(definition.at.y));
    const QPointF to(twipsToPixels(definition.lineEnd.x), twipsToPixels(definition.lineEnd.y));
    const QPointF delta = to - from;
    // A line is drawn as a flat element turned about its angle. The added 1 counts both end
    // pixels: from (0,0) to (30,40) the distance is 50, the width 51.00px and the angle 53.130
    // degrees. Screen y grows downwards in both Qt and CSS, so the sign of the angle carries over
    // unchanged.
    const double length = std::hypot(delta.x(), delta.y()) + 1;
    const double angle = std::atan2(delta.y(), delta.x()) * 180 / M_PI;
    Piece piece;
    // Normalised because a line may be defined from right to left or upwards, while sorting needs
    // a proper rectangle.
    piece.rect = QRect(from.toPoint(), to.toPoint()).normalized();
    piece.html = QStringLiteral(
                     "<div%1 class=\"ctl line\" data-kind=\"Line\" aria-hidden=\"true\" style=\"left:%2;top:%3;"
                     "width:%4px;z-index:%5;background-color:%6;transform:rotate(%7deg)\"></div>\n")
                     .arg(idAttribute(definition), px(int(from.x())), px(int(from.y())))
                     .arg(length, 0, 'f', 2)
                     .arg(z)
                     .arg(cssColour(control.lineColour))
                     .arg(angle, 0, 'f', 3);
    return piece;
  }

  std::optional<Piece> windowed(const ControlDef& definition, const QWidget& widget, int z) {
    // The cast is to a reference, so a widget that is not ModelPainted throws std::bad_cast. The
    // static casts below rely on the definition's kind matching the widget's class.
    const QRect rect = dynamic_cast<const ModelPainted&>(widget).designGeometry();
    Piece piece;
    piece.rect = rect;
    switch (definition.kind) {
      case ControlKind::Button: {
        const auto& button = static_cast<const QPushButton&>(widget);
        const QString style = placeStyle(rect, z) + QStringLiteral(";") + fontCss(designFont(definition));
        auto [open, close] =
            clickable(definition, QStringLiteral("ctl button"), QStringLiteral("Button"), style, QStringLiteral("div"));
        // Focusable controls follow their tab index in the markup, so the browser's Tab key visits
        // them in the screen's order without tabindex attributes.
        piece.order = Piece::Order::Focus;
        piece.tabIndex = definition.tabIndex;
        piece.html = open + buttonCaption(button.text()) + close + QStringLiteral("\n");
        return piece;
      }
      case ControlKind::CheckBox: {
        const auto& box = static_cast<const QCheckBox&>(widget);
        // A check box without colours of its own falls back to the system's window text on button
        // face, and textColours() may still adjust the pair.
        const QString style =
            placeStyle(rect, z) +
            QStringLiteral(";%1;%2").arg(textColours(toQColor(definition.foreColour.value_or(SystemColour::WindowText)),
                                                     toQColor(definition.backColour.value_or(SystemColour::ButtonFace)),
                                                     designFont(definition), definition.name),
                                         fontCss(designFont(definition)));
        // The check box that starts the anthem starts unticked: browsers
        // play no sound before the user asks for it.
        const bool ticked = box.isChecked() && !hasPlayer_;
        const QString id = controlId(definition);
        piece.order = Piece::Order::Focus;
        piece.tabIndex = definition.tabIndex;
        // A page gets a real input inside its label, marked data-plays when the screen has a
        // player. A print sheet gets a drawn tick instead, and so needs no id.
        if (forScreen()) {
          piece.html =
              QStringLiteral(
                  "<label class=\"ctl checkbox\" for=\"%1\" style=\"%2\"><input type=\"checkbox\" id=\"%1\" "
                  "data-kind=\"CheckBox\"%3%4><span>%5</span></label>\n")
                  .arg(id, style, ticked ? QStringLiteral(" checked") : QString(),
                       hasPlayer_ ? QStringLiteral(" data-plays") : QString(), escapeHtml(plainCaption(box.text())));
        } else {
          piece.html =
              QStringLiteral(
                  "<div class=\"ctl checkbox\" style=\"%1\"><span class=\"tick%2\"></span><span>%3</span></div>\n")
                  .arg(style, ticked ? QStringLiteral(" ticked") : QString(), escapeHtml(plainCaption(box.text())));
        }
        return piece;
      }
      case ControlKind::Frame:
        // Containers come last among the pieces, so the controls inside a frame are read after
        // those that stand directly beside it.
        piece.order = Piece::Order::Container;
        piece.html = frame(definition, static_cast<const PaintedLayer&>(widget), rect, z);
        return piece;
      case ControlKind::PictureBox: {
        const auto& box = static_cast<const PictureBoxWidget&>(widget);
        const QString style = placeStyle(rect, z) +
                              QStringLiteral(";background-color:%1")
                                  .arg(cssColour(toQColor(definition.backColour.value_or(SystemColour::ButtonFace))));
        // The accessible name serves as the picture's description; a general word stands in when
        // it is empty.
        const QString alt = box.accessibleName().isEmpty() ? QStringLiteral("Immagine") : box.accessibleName();
        QString inside;
        // A box without a picture is still written, as an empty area in its background colour.
        if (box.picture()) inside = pictureHtml(box.picture(), fromUtf8(definition.name), alt, QString());
        piece.html = QStringLiteral("<div%1 class=\"ctl picturebox\" data-kind=\"PictureBox\" style=\"%2\">%3</div>\n")
                         .arg(idAttribute(definition), style, inside);
        return piece;
      }
      default: return std::nullopt;
    }
  }

  QString frame(const ControlDef& definition, const PaintedLayer& frame, const QRect& rect, int z) {
    const DesignFont font = designFont(definition);
    const QFont qfont = toQFont(font);
    const QFontMetrics metrics(qfont);
    const QString caption = fromUtf8(definition.caption);
    const QString back = cssColour(toQColor(definition.backColour.value_or(SystemColour::ButtonFace)));
    // The caption lies on the frame's own back: only its colour may change.
    const QString captionColours =
        textColours(toQColor(definition.foreColour.value_or(SystemColour::WindowText)),
                    toQColor(definition.backColour.value_or(SystemColour::ButtonFace)), font, definition.name, false);
    // The caption's id is needed just for aria-labelledby, which a print sheet does not have; the
    // group there goes without a name.
    const QString captionId = forScreen() ? controlId(definition) + QStringLiteral("-caption") : QString();
    QString html =
        QStringLiteral(
            "<div%1 class=\"ctl frame\" data-kind=\"Frame\" role=\"group\"%2 style=\"%3;background-color:%4\">\n")
            .arg(idAttribute(definition),
                 forScreen() && !caption.isEmpty() ? QStringLiteral(" aria-labelledby=\"%1\"").arg(captionId)
                                                   : QString(),
                 placeStyle(rect, z), back);
    // The etched outline starts halfway down the caption's line, so that the caption interrupts
    // it. With a text height of 16 in a frame of 200 x 100, the top is 8, the width 198 and the
    // height 100 - 8 - 2 = 90.
    html += QStringLiteral("<div class=\"etch\" aria-hidden=\"true\" style=\"top:%1;width:%2;height:%3\"></div>\n")
                .arg(px(metrics.height() / 2), px(rect.width() - 2), px(rect.height() - metrics.height() / 2 - 2));
    if (!caption.isEmpty()) {
      // The caption's box is 4 pixels wider than its text and has the frame's own back colour,
      // which hides the outline behind it.
      html += QStringLiteral(
                  "<span%1 class=\"caption\" style=\"left:8px;width:%2;height:%3;line-height:%3;%4;%5\">%6</span>\n")
                  .arg(forScreen() ? QStringLiteral(" id=\"%1\"").arg(captionId) : QString(),
                       px(metrics.horizontalAdvance(caption) + 4), px(metrics.height()), captionColours, fontCss(font),
                       escapeHtml(caption));
    }
    // Comes before layer(), whose images look their descriptions up in this map.
    collectDescriptions(frame);
    html += layer(frame, definition.children);
    html += QStringLiteral("</div>\n");
    return html;
  }

  QString audioElement(std::span<const ControlDef> controls) const {
    // The first media player found supplies the id. With preload off, a visitor who never starts
    // the sound does not download it.
    for (const ControlDef& control : controls) {
      if (control.kind == ControlKind::MediaPlayer) {
        return QStringLiteral("<audio id=\"%1\" src=\"audio/inno.opus\" loop preload=\"none\"></audio>\n")
            .arg(controlId(control));
      }
    }
    return {};
  }

  // The screen's own menu items, each as what it does; a page can always
  // print itself and open the print-all page, so the File menu holds both.
  QString menu(std::span<const ControlDef> items) {
    if (!forScreen()) return {};
    // The two flags record which print commands the screen's own menus already offer, so that the
    // standard entries are added only where they are missing. A screen with its own "print this"
    // item gets just the print-all entry added.
    bool printsThis = false;
    bool printsAll = false;
    QString entries;
    for (const ControlDef& top : items) {
      for (const ControlDef& item : top.children) {
        // Only the items directly below each top menu are read; separators and items that do
        // nothing when chosen are left out.
        if (item.isSeparator() || !item.handler) continue;
        const ControlAction action = in_.actions(item);
        const QString caption = escapeHtml(plainCaption(fromUtf8(item.caption)));
        switch (action.kind) {
          case ControlAction::Kind::PrintThis:
            printsThis = true;
            entries += QStringLiteral("<li><button type=\"button\" data-print>%1</button></li>").arg(caption);
            break;
          case ControlAction::Kind::PrintAll:
            printsAll = true;
            entries += QStringLiteral("<li><a href=\"stampa-tutte.html\">%1</a></li>").arg(caption);
            break;
          case ControlAction::Kind::Quit:
            entries += QStringLiteral("<li><a href=\"index.html\">%1</a></li>").arg(caption);
            break;
          case ControlAction::Kind::GoTo:
            entries += QStringLiteral("<li><a href=\"%1\">%2</a></li>").arg(pageFile(action.target), caption);
            break;
          // Items that open an information box, or have no known action, get no entry.
          default: break;
        }
      }
    }
    QString standard;
    if (!printsThis) standard += QStringLiteral("<li><button type=\"button\" data-print>Stampa</button></li>");
    if (!printsAll) standard += QStringLiteral("<li><a href=\"stampa-tutte.html\">Stampa tutte le pagine</a></li>");
    // Every menu is merged into the single File list, with the added standard entries ahead of the
    // screen's own.
    return QStringLiteral(
               "<nav class=\"menu\" "
               "aria-label=\"Menu\"><details><summary>File</summary><ul>%1%2</ul></details>%3</nav>\n")
        .arg(standard, entries, readingMenuControls());
  }

  // Held by reference: the input must outlive the builder, which makeScreenPage() ensures by using
  // it within one call.
  const ScreenPageInput& in_;
  PageUse use_;
  QString stem_;
  bool hasPlayer_ = false;
  bool hasHeading_ = false;
  QString dialogs_;
  QStringList colourChanges_;
  // The raw pointers serve only as keys and are never followed; the pictures stay owned by their
  // controls.
  std::map<const Picture*, QString> descriptions_;
};

}  // namespace

double printScale(QSize size) {
  // A landscape A4 sheet less 10 mm margins: 277 x 190 mm, at 96 CSS pixels an inch.
  constexpr double kWidth = 277 / 25.4 * 96;
  constexpr double kHeight = 190 / 25.4 * 96;
  // An empty size would divide by zero, so it is left unscaled.
  if (size.isEmpty()) return 1;
  // The smaller ratio makes both sides fit. The sheet holds about 1046.9 x 718.1 CSS pixels, so
  // 800 x 600 gives 1.309 and 1.197 and is enlarged by 1.197, while 1024 x 768 gives 0.935 and
  // shrinks.
  return std::min(kWidth / size.width(), kHeight / size.height());
}

// A builder gathers dialogs, colour changes and descriptions as it works, so each page needs a
// fresh one; calling build() twice would repeat the dialogs.
ScreenPageParts makeScreenPage(const ScreenPageInput& input, PageUse use) {
  PageBuilder builder(input, use);
  return builder.build();
}

QString screenDocument(const ScreenWindow& window, const ScreenPageParts& parts, const PageHead& head) {
  const ScreenDefinition& screen = window.definition();
  // The body takes the screen's back colour, so the area around the box matches it. The reading
  // view comes from parts.reading, which the caller has to fill, since makeScreenPage() leaves it
  // alone. The parts are finished HTML and go in unescaped.
  return QStringLiteral(
             "<!DOCTYPE html>\n<html lang=\"it\">\n%1<body style=\"background-color:%2\">\n%3%4%5%6</body>\n</html>\n")
      .arg(headHtml(head), cssColour(toQColor(screen.backColour)), parts.box, parts.reading, parts.menu, parts.dialogs);
}
