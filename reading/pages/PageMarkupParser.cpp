/*
 * Turns page markup into a PageDocument in one pass, stopping at the first mistake. Each command
 * line is split into a keyword and its arguments, looked up in one of two handler maps (for the
 * page, or for the inside of a table) and passed to a handler that checks the words and then
 * changes a setting or adds a block. Font, colour and paragraph settings are copied into blocks as
 * they are made, so a change reaches only what follows it. A handler returns an empty Problem on
 * success or a message, which the reading loop turns into an error with its place.
 */
#include "reading/pages/PageMarkupParser.h"

#include "reading/pages/PageColours.h"

#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <optional>

namespace pages {

namespace {

// Twips beyond this cannot be stored in a metafile's 16-bit coordinates.
constexpr int kMaxTwips = 32767;
constexpr double kMaxPoints = 200;

using Problem = std::optional<QString>;

// The words of a command's arguments; a "quoted phrase" is one word.
QStringList splitWords(const QString& arguments) {
  // The quoted form is tried first. A quote that is never closed fails it and falls to the second
  // form, so the quote mark stays part of an ordinary word.
  static const QRegularExpression word(QStringLiteral(R"re("([^"]*)"|(\S+))re"));
  QStringList words;
  for (auto it = word.globalMatch(arguments); it.hasNext();) {
    const auto match = it.next();
    // Asking whether group 1 took part, not whether it is empty, lets "" count as an empty word:
    // its start is set although its length is zero.
    words << (match.capturedStart(1) >= 0 ? match.captured(1) : match.captured(2));
  }
  return words;
}

// Reads a whole decimal number within minimum..kMaxTwips. Negatives are refused unless the caller
// lowers the minimum; callers that need a real extent pass 1 to refuse zero as well.
std::optional<int> parseTwips(const QString& word, int minimum = 0) {
  bool ok = false;
  const int value = word.toInt(&ok);
  if (!ok || value < minimum || value > kMaxTwips) return std::nullopt;
  return value;
}

// Ignores case, unlike the command keywords, which must match exactly. Both spellings of centre
// give the same value.
std::optional<Alignment> parseAlignment(const QString& word) {
  static const std::map<QString, Alignment> names{{"left", Alignment::Left},
                                                  {"centre", Alignment::Centre},
                                                  {"center", Alignment::Centre},
                                                  {"right", Alignment::Right},
                                                  {"justify", Alignment::Justify}};
  const auto found = names.find(word.toLower());
  if (found == names.end()) return std::nullopt;
  return found->second;
}

// "X,Y" or "WxH".
std::optional<std::pair<int, int>> parsePair(const QString& word, QChar separator) {
  const QStringList parts = word.split(separator);
  // Exactly one separator is allowed: "300,-45" gives 300 and -45, while "1,2,3" splits into three
  // parts and is refused.
  if (parts.size() != 2) return std::nullopt;
  // Negative numbers pass here because positions may lie off the page's top or left; a caller
  // reading a size has to refuse them itself.
  const auto first = parseTwips(parts[0], -kMaxTwips);
  const auto second = parseTwips(parts[1], -kMaxTwips);
  if (!first || !second) return std::nullopt;
  return std::pair{*first, *second};
}

// Holds the state of one parse: the document so far, the current settings, the table being filled
// and the paragraph still open. Handlers index their words only after checking the count, so too
// few words give a usage message and not an out-of-range read.
class Parser {
 public:
  explicit Parser(const QString& sourceName) { document_.sourceName = sourceName; }

  // Meant to be called once per Parser, since success moves the document out and the settings are
  // not reset.
  MediaResult<PageDocument> run(const QString& markup) {
    const QStringList lines = markup.split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index) {
      // Set before the line is read, because error() and each new block take their line number
      // from here. Counting starts at 1.
      line_ = index + 1;
      QString text = lines[index];
      if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
      if (const Problem problem = readLine(text)) return error(*problem);
    }
    if (table_) {
      // The input has run out by now, so the error is pointed back at the line that opened the
      // table, not at the last line.
      line_ = table_->line;
      return error(QStringLiteral("the table has no 'end'"));
    }
    // Reached without a page size only when the markup holds nothing but blank lines and comments,
    // since readCommand refuses other commands before 'page'.
    if (document_.size.isEmpty()) return error(QStringLiteral("no page line gives the page size"));
    return std::move(document_);
  }

 private:
  // Builds "name:line: message" from line_, so line_ must already hold the line to blame.
  MediaError error(const QString& message) const {
    return MediaError{QStringLiteral("%1:%2: %3").arg(document_.sourceName).arg(line_).arg(message).toStdString()};
  }

  // Sorts a line into blank, continuation, comment or command. Order matters: the indent test
  // comes before the '#' test, so outside a table an indented '#' line is paragraph text, not a
  // comment.
  Problem readLine(const QString& text) {
    if (text.trimmed().isEmpty()) {
      // A blank line closes the paragraph, so an indented line after it is an error and not more
      // text.
      openText_ = nullptr;
      return std::nullopt;
    }
    // Inside a table, lines may be indented for the eye.
    if (text.front().isSpace() && !table_) return continueText(text.trimmed());
    // Any unindented line, even a comment, ends the open paragraph. Clearing the pointer here,
    // before a handler can add a block, also keeps it from dangling when the vector of blocks
    // grows.
    openText_ = nullptr;
    const QString command = text.trimmed();
    if (command.startsWith(QLatin1Char('#'))) return std::nullopt;
    return readCommand(command);
  }

  Problem readCommand(const QString& text) {
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    const QString keyword = text.left(space < 0 ? text.size() : space);
    const QString rest = space < 0 ? QString() : text.mid(space + 1).trimmed();
    // Later checks rely on the page size, such as the room left by the margins, so it has to come
    // first. An unknown keyword before 'page' gets this message too.
    if (keyword != QLatin1String("page") && document_.size.isEmpty()) {
      return QStringLiteral("the first command must be 'page W x H'");
    }
    return dispatch(keyword, rest);
  }

  Problem continueText(const QString& text) {
    if (!openText_) return QStringLiteral("an indented line continues nothing (only para, heading and item continue)");
    // The line arrives trimmed and is joined with a single space, so line breaks and indents in
    // the markup do not reach the text.
    openText_->append(QLatin1Char(' ') + text);
    return std::nullopt;
  }

  Problem dispatch(const QString& keyword, const QString& rest) {
    // The open table decides what a keyword means: 'align' sets the paragraph alignment on the
    // page but the column alignments in a table, and 'rule' draws a band on the page but sets the
    // grid lines in a table.
    const auto& handlers = table_ ? tableHandlers() : pageHandlers();
    const auto found = handlers.find(keyword);
    if (found == handlers.end()) {
      return table_ ? QStringLiteral("'%1' cannot stand inside a table (close it with 'end')").arg(keyword)
                    : QStringLiteral("unknown command '%1'").arg(keyword);
    }
    // Handlers get the split words and the raw rest. Those that take running text use the rest,
    // because splitting drops quotes and runs of spaces.
    return (this->*(found->second))(splitWords(rest), rest);
  }

  using Member = Problem (Parser::*)(const QStringList&, const QString&);

  static const std::map<QString, Member>& pageHandlers() {
    static const std::map<QString, Member> handlers{
        {"page", &Parser::page},       {"margins", &Parser::margins}, {"font", &Parser::font},
        {"colour", &Parser::colour},   {"color", &Parser::colour},    {"align", &Parser::align},
        {"spacing", &Parser::spacing}, {"indent", &Parser::indent},   {"listindent", &Parser::listIndent},
        {"shade", &Parser::shade},     {"para", &Parser::paragraph},  {"heading", &Parser::heading},
        {"item", &Parser::item},       {"gap", &Parser::gap},         {"rule", &Parser::rule},
        {"bar", &Parser::bar},         {"fill", &Parser::fill},       {"box", &Parser::box},
        {"text", &Parser::placedText}, {"picture", &Parser::picture}, {"table", &Parser::table},
        {"clear", &Parser::keepClear}};
    return handlers;
  }

  // These handlers use table_ without testing it, which holds because dispatch picks this map only
  // while a table is open. Adding one of the table-only handlers to the page map would break that.
  static const std::map<QString, Member>& tableHandlers() {
    static const std::map<QString, Member> handlers{
        {"align", &Parser::tableAlign}, {"rule", &Parser::tableRule}, {"padding", &Parser::tablePadding},
        {"shade", &Parser::shade},      {"font", &Parser::font},      {"colour", &Parser::colour},
        {"color", &Parser::colour},     {"head", &Parser::headRow},   {"row", &Parser::row},
        {"end", &Parser::endTable}};
    return handlers;
  }

  // --- page settings ---

  Problem page(const QStringList& words, const QString&) {
    if (!document_.size.isEmpty()) return QStringLiteral("the page size is already given");
    // The x must stand as a word of its own: 'page 9000 x 12000' is read, but '9000x12000' is a
    // single word and is refused.
    if (words.size() != 3 || words[1] != QLatin1String("x")) return QStringLiteral("expected 'page W x H'");
    const auto width = parseTwips(words[0], 1);
    const auto height = parseTwips(words[2], 1);
    if (!width || !height) return QStringLiteral("page width and height must be 1 to %1 twips").arg(kMaxTwips);
    document_.size = QSize(*width, *height);
    return std::nullopt;
  }

  Problem margins(const QStringList& words, const QString&) {
    if (words.size() != 4) return QStringLiteral("expected 'margins LEFT TOP RIGHT BOTTOM' in twips");
    int values[4];
    for (int i = 0; i < 4; ++i) {
      const auto value = parseTwips(words[i]);
      if (!value) return QStringLiteral("margin '%1' is not a twip count").arg(words[i]);
      values[i] = *value;
    }
    // A sum equal to the page size is refused too, as it leaves a text area of zero: on a page
    // 9000 wide, left 4000 and right 5000 fail.
    if (values[0] + values[2] >= document_.size.width() || values[1] + values[3] >= document_.size.height()) {
      return QStringLiteral("the margins leave no room on the page");
    }
    document_.margins = Margins{values[0], values[1], values[2], values[3]};
    return std::nullopt;
  }

  Problem font(const QStringList& words, const QString&) {
    // A face name with spaces needs quotes; otherwise its second word is read as the size and
    // fails.
    if (words.size() < 2) return QStringLiteral("expected 'font \"Face\" POINTS [bold] [italic]'");
    bool ok = false;
    const double points = words[1].toDouble(&ok);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well.
    if (!ok || !(points > 0 && points <= kMaxPoints))
      return QStringLiteral("font size '%1' is not a size in points").arg(words[1]);
    // Starts from a fresh font, so bold or italic from an earlier font command does not carry
    // over. The current font is replaced only after every flag has been accepted.
    FontChoice font{words[0], points, false, false};
    for (const QString& flag : words.mid(2)) {
      if (flag == QLatin1String("bold"))
        font.bold = true;
      else if (flag == QLatin1String("italic"))
        font.italic = true;
      else
        return QStringLiteral("unknown font flag '%1' (bold, italic)").arg(flag);
    }
    style_.font = font;
    return std::nullopt;
  }

  Problem colour(const QStringList& words, const QString&) {
    const auto colour = words.size() == 1 ? parseColour(words[0]) : std::nullopt;
    if (!colour) return QStringLiteral("expected a colour: #RRGGBB or a name such as black, yellow, navy");
    style_.colour = *colour;
    return std::nullopt;
  }

  Problem align(const QStringList& words, const QString&) {
    const auto alignment = words.size() == 1 ? parseAlignment(words[0]) : std::nullopt;
    if (!alignment) return QStringLiteral("expected 'align left|centre|right|justify'");
    format_.alignment = *alignment;
    return std::nullopt;
  }

  Problem spacing(const QStringList& words, const QString&) {
    const auto before = words.size() == 2 ? parseTwips(words[0]) : std::nullopt;
    const auto after = words.size() == 2 ? parseTwips(words[1]) : std::nullopt;
    if (!before || !after) return QStringLiteral("expected 'spacing BEFORE AFTER' in twips");
    format_.spaceBefore = *before;
    format_.spaceAfter = *after;
    return std::nullopt;
  }

  Problem indent(const QStringList& words, const QString&) {
    const auto left = words.size() == 2 ? parseTwips(words[0]) : std::nullopt;
    const auto right = words.size() == 2 ? parseTwips(words[1]) : std::nullopt;
    if (!left || !right) return QStringLiteral("expected 'indent LEFT RIGHT' in twips");
    format_.indentLeft = *left;
    format_.indentRight = *right;
    return std::nullopt;
  }

  Problem listIndent(const QStringList& words, const QString&) {
    const auto value = words.size() == 1 ? parseTwips(words[0], 1) : std::nullopt;
    if (!value) return QStringLiteral("expected 'listindent TWIPS'");
    format_.listIndent = *value;
    return std::nullopt;
  }

  // Serves both maps. On the page it sets the shade copied into later blocks; in a table it sets
  // the shade copied into later rows.
  Problem shade(const QStringList& words, const QString&) {
    if (words.size() == 1 && words[0] == QLatin1String("none")) {
      format_.shade.reset();
      return std::nullopt;
    }
    const auto colour = words.size() == 1 ? parseColour(words[0]) : std::nullopt;
    if (!colour) return QStringLiteral("expected 'shade COLOUR' or 'shade none'");
    format_.shade = *colour;
    return std::nullopt;
  }

  // --- blocks ---

  Problem addParagraph(ParagraphKind kind, const QString& text) {
    Paragraph paragraph{line_, kind, style_, format_, text};
    // Changes only the block's copy, so the text after a heading keeps the weight set by the last
    // font command.
    if (kind == ParagraphKind::Heading) paragraph.style.font.bold = true;
    document_.blocks.emplace_back(std::move(paragraph));
    // Points into the last block, so that continuation lines can extend its text. It holds only
    // until another block is added.
    openText_ = &std::get<Paragraph>(document_.blocks.back()).text;
    return std::nullopt;
  }

  Problem paragraph(const QStringList&, const QString& rest) { return addParagraph(ParagraphKind::Plain, rest); }
  Problem heading(const QStringList&, const QString& rest) { return addParagraph(ParagraphKind::Heading, rest); }
  Problem item(const QStringList&, const QString& rest) { return addParagraph(ParagraphKind::ListItem, rest); }

  Problem gap(const QStringList& words, const QString&) {
    const auto twips = words.size() == 1 ? parseTwips(words[0]) : std::nullopt;
    if (!twips) return QStringLiteral("expected 'gap TWIPS'");
    document_.blocks.emplace_back(Gap{line_, *twips});
    return std::nullopt;
  }

  // Shared by 'rule' and 'bar', which differ only in the usage message passed in; both make a Band
  // of at least 1 twip. Without a colour word the current text colour is used.
  Problem band(const QStringList& words, const QString& usage) {
    const auto height = !words.isEmpty() && words.size() <= 2 ? parseTwips(words[0], 1) : std::nullopt;
    const auto colour = words.size() == 2 ? parseColour(words[1]) : std::optional<QColor>(style_.colour);
    if (!height || !colour) return usage;
    document_.blocks.emplace_back(Band{line_, *height, *colour, format_});
    return std::nullopt;
  }

  Problem rule(const QStringList& words, const QString&) {
    return band(words, QStringLiteral("expected 'rule THICKNESS [COLOUR]'"));
  }
  Problem bar(const QStringList& words, const QString&) {
    return band(words, QStringLiteral("expected 'bar HEIGHT [COLOUR]'"));
  }

  // X Y W H from the first four words.
  std::optional<QRect> parseRect(const QStringList& words) {
    // Only a lower bound, to keep the indexing in range; each caller checks the exact count for
    // its own command.
    if (words.size() < 4) return std::nullopt;
    const auto x = parseTwips(words[0]);
    const auto y = parseTwips(words[1]);
    const auto width = parseTwips(words[2], 1);
    const auto height = parseTwips(words[3], 1);
    if (!x || !y || !width || !height) return std::nullopt;
    return QRect(*x, *y, *width, *height);
  }

  Problem fill(const QStringList& words, const QString&) {
    const auto rect = words.size() == 5 ? parseRect(words) : std::nullopt;
    const auto colour = words.size() == 5 ? parseColour(words[4]) : std::nullopt;
    if (!rect || !colour) return QStringLiteral("expected 'fill X Y W H COLOUR'");
    // Thickness 0 marks a filled rectangle, which is why 'box' insists on at least 1.
    document_.blocks.emplace_back(Fill{line_, *rect, *colour, 0});
    return std::nullopt;
  }

  Problem box(const QStringList& words, const QString&) {
    const auto rect = words.size() == 6 ? parseRect(words) : std::nullopt;
    const auto thickness = words.size() == 6 ? parseTwips(words[4], 1) : std::nullopt;
    const auto colour = words.size() == 6 ? parseColour(words[5]) : std::nullopt;
    if (!rect || !thickness || !colour) return QStringLiteral("expected 'box X Y W H THICKNESS COLOUR'");
    document_.blocks.emplace_back(Fill{line_, *rect, *colour, *thickness});
    return std::nullopt;
  }

  // text X Y words... ; a text in double quotes keeps its spaces.
  Problem placedText(const QStringList& words, const QString& rest) {
    // Matches the raw rest so that spaces inside the text survive. For 300 -45 "A  B" the groups
    // are 300, -45 and the quoted part, whose quotes are then removed, leaving both spaces.
    static const QRegularExpression form(QStringLiteral(R"(^(-?\d+)\s+(-?\d+)\s+(.+)$)"));
    const auto match = form.match(rest);
    const auto x = match.hasMatch() ? parseTwips(match.captured(1), -kMaxTwips) : std::nullopt;
    const auto y = match.hasMatch() ? parseTwips(match.captured(2), -kMaxTwips) : std::nullopt;
    if (!x || !y || words.size() < 3)
      return QStringLiteral("expected 'text X Y TEXT' (quote a text to keep its spaces)");
    QString text = match.captured(3);
    // The length test keeps a lone quote mark from counting as both the opening and the closing
    // one.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
      text = text.mid(1, text.size() - 2);
    document_.blocks.emplace_back(PlacedText{line_, QPoint(*x, *y), style_, text});
    return std::nullopt;
  }

  // picture PATH at X,Y size WxH [masked] [wrap]
  Problem picture(const QStringList& words, const QString&) {
    const QString usage =
        QStringLiteral("expected 'picture PATH at X,Y size WxH [masked] [wrap [GAP]]' (size in pixels)");
    if (words.size() < 5 || words[1] != QLatin1String("at") || words[3] != QLatin1String("size")) return usage;
    const auto at = parsePair(words[2], QLatin1Char(','));
    const auto size = parsePair(words[4], QLatin1Char('x'));
    // parsePair lets zero and negative numbers through, so the size is checked here: 1 to 2000
    // pixels each way.
    if (!at || !size || size->first <= 0 || size->second <= 0 || size->first > 2000 || size->second > 2000) {
      return usage;
    }
    PlacedPicture picture{line_, words[0], QPoint(at->first, at->second), QSize(size->first, size->second)};
    for (qsizetype i = 5; i < words.size(); ++i) {
      if (words[i] == QLatin1String("masked")) {
        picture.masked = true;
      } else if (words[i] == QLatin1String("wrap")) {
        picture.wrap = true;
        // The gap after 'wrap' is optional. In 'wrap 200 masked' the 200 is taken and skipped; in
        // 'wrap masked' the next word is no number, so the default gap stays and the loop reads
        // 'masked' as a flag.
        const auto gap = i + 1 < words.size() ? parseTwips(words[i + 1]) : std::nullopt;
        if (gap) picture.wrapGap = *gap;
        if (gap) ++i;
      } else {
        return QStringLiteral("unknown picture flag '%1' (masked, wrap [GAP])").arg(words[i]);
      }
    }
    document_.blocks.emplace_back(std::move(picture));
    return std::nullopt;
  }

  Problem keepClear(const QStringList& words, const QString&) {
    const auto rect = words.size() == 4 ? parseRect(words) : std::nullopt;
    if (!rect) return QStringLiteral("expected 'clear X Y W H'");
    document_.blocks.emplace_back(KeepClear{line_, *rect});
    return std::nullopt;
  }

  // --- tables ---

  Problem table(const QStringList& words, const QString&) {
    if (words.isEmpty()) return QStringLiteral("expected 'table WIDTH WIDTH ...' (column widths in twips)");
    Table opened;
    opened.line = line_;
    // Copied before the shade is cleared below, so the table keeps the page's shade in its own
    // format while its rows start without one.
    opened.format = format_;
    for (const QString& word : words) {
      const auto width = parseTwips(word, 1);
      if (!width) return QStringLiteral("column width '%1' is not a twip count").arg(word);
      opened.columns.push_back(*width);
    }
    opened.alignments.assign(opened.columns.size(), Alignment::Left);
    // From here on dispatch uses the table's commands and lines may be indented, until endTable
    // clears it.
    table_ = std::move(opened);
    // A 'shade' inside the table writes to format_, so the page's settings are kept aside and put
    // back at 'end'.
    savedFormat_ = format_;
    format_.shade.reset();
    return std::nullopt;
  }

  Problem tableAlign(const QStringList& words, const QString&) {
    if (words.size() != static_cast<qsizetype>(table_->columns.size())) {
      return QStringLiteral("give one alignment per column (%1)").arg(table_->columns.size());
    }
    for (qsizetype i = 0; i < words.size(); ++i) {
      const auto alignment = parseAlignment(words[i]);
      if (!alignment) return QStringLiteral("'%1' is not an alignment (left, centre, right, justify)").arg(words[i]);
      table_->alignments[static_cast<std::size_t>(i)] = *alignment;
    }
    return std::nullopt;
  }

  // Like the alignments and the padding, this is stored once per table: the last value given holds
  // for all rows, including those already read. Font, colour and shade are instead copied row by
  // row.
  Problem tableRule(const QStringList& words, const QString&) {
    const auto thickness = !words.isEmpty() && words.size() <= 2 ? parseTwips(words[0]) : std::nullopt;
    const auto colour = words.size() == 2 ? parseColour(words[1]) : std::optional<QColor>(table_->ruleColour);
    if (!thickness || !colour) return QStringLiteral("expected 'rule THICKNESS [COLOUR]' (0: no rules)");
    table_->rule = *thickness;
    table_->ruleColour = *colour;
    return std::nullopt;
  }

  Problem tablePadding(const QStringList& words, const QString&) {
    const auto x = words.size() == 2 ? parseTwips(words[0]) : std::nullopt;
    const auto y = words.size() == 2 ? parseTwips(words[1]) : std::nullopt;
    if (!x || !y) return QStringLiteral("expected 'padding ACROSS DOWN' in twips");
    table_->paddingX = *x;
    table_->paddingY = *y;
    return std::nullopt;
  }

  Problem addRow(bool header, const QString& rest) {
    TableRow row{line_, header, style_, format_.shade, {}};
    if (header) row.style.font.bold = true;
    // Empty parts are kept, so 'a | b |' has three cells and fails in a two-column table, while 'a
    // |' has two, the second empty.
    for (QString cell : rest.split(QLatin1Char('|'))) {
      cell = cell.trimmed();
      TableCell parsed;
      // A leading bracketed word is a shade: '[yellow] Oil' gives a yellow cell with the text Oil.
      // Brackets with a space inside, as in '[see note]', do not match and stay text, but a single
      // word that is no colour is an error.
      static const QRegularExpression shaded(QStringLiteral(R"(^\[(\S+)\]\s*(.*)$)"));
      if (const auto match = shaded.match(cell); match.hasMatch()) {
        parsed.shade = parseColour(match.captured(1));
        if (!parsed.shade) return QStringLiteral("cell shade '%1' is not a colour").arg(match.captured(1));
        cell = match.captured(2);
      }
      parsed.text = cell;
      row.cells.push_back(std::move(parsed));
    }
    if (row.cells.size() != table_->columns.size()) {
      return QStringLiteral("the row has %1 cells, the table %2 columns (cells are split by |)")
          .arg(row.cells.size())
          .arg(table_->columns.size());
    }
    table_->rows.push_back(std::move(row));
    return std::nullopt;
  }

  Problem headRow(const QStringList&, const QString& rest) { return addRow(true, rest); }
  Problem row(const QStringList&, const QString& rest) { return addRow(false, rest); }

  Problem endTable(const QStringList& words, const QString&) {
    if (!words.isEmpty()) return QStringLiteral("'end' takes nothing after it");
    if (table_->rows.empty()) return QStringLiteral("the table has no rows");
    // Only now does the table join the page's blocks. Moving from it leaves the optional engaged,
    // so the reset below is needed to return to the page's commands.
    document_.blocks.emplace_back(std::move(*table_));
    table_.reset();
    format_ = savedFormat_;
    return std::nullopt;
  }

  PageDocument document_;
  TextStyle style_;
  ParagraphFormat format_;
  // Meaningful only while table_ is set.
  ParagraphFormat savedFormat_;
  std::optional<Table> table_;
  // Text of the paragraph that an indented line would extend; null when there is none.
  QString* openText_ = nullptr;
  int line_ = 0;
};

}  // namespace

MediaResult<PageDocument> parsePageMarkup(const QString& markup, const QString& sourceName) {
  return Parser(sourceName).run(markup);
}

}  // namespace pages
