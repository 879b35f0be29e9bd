/*
 * Reads a paragraph's text in one pass and cuts it into spans of one style each. take handles a
 * character at a time: a mark changes style_, other characters gather in current_, and flush turns
 * what has gathered into a span. Marks still open at the end are faults, so the caller gets either
 * complete spans or a message.
 */
#include "reading/pages/InlineMarks.h"

#include "reading/pages/PageColours.h"

namespace pages {

namespace {

class MarkReader {
 public:
  MarkReader(const QString& text, const TextStyle& base) : text_(text), base_(base), style_(base) {}

  MediaResult<std::vector<StyledSpan>> run() {
    for (position_ = 0; position_ < text_.size(); ++position_) {
      if (const auto problem = take(text_[position_])) return MediaError{problem->toStdString()};
    }
    // Compared with the base and not with false: where the base is bold, a pair of '*' marks a
    // plain stretch.
    if (style_.font.bold != base_.font.bold) return MediaError{"a '*' opens bold text that is never closed"};
    if (style_.font.italic != base_.font.italic) return MediaError{"a '_' opens italic text that is never closed"};
    if (!colours_.empty()) return MediaError{"a '{' opens a coloured stretch that is never closed"};
    flush();
    return std::move(spans_);
  }

 private:
  std::optional<QString> take(QChar c) {
    if (c == u'\\' && position_ + 1 < text_.size()) {
      current_ += text_[++position_];
    } else if (c == u'*') {
      restyle([](TextStyle& style) { style.font.bold = !style.font.bold; });
    } else if (c == u'_') {
      restyle([](TextStyle& style) { style.font.italic = !style.font.italic; });
    } else if (c == u'{') {
      return openColour();
    } else if (c == u'}') {
      if (colours_.empty()) return QStringLiteral("a '}' at character %1 closes nothing").arg(position_ + 1);
      const QColor previous = colours_.back();
      colours_.pop_back();
      restyle([&](TextStyle& style) { style.colour = previous; });
    } else {
      current_ += c;
    }
    return std::nullopt;
  }

  // "{COLOUR " : the colour word runs to the first space.
  std::optional<QString> openColour() {
    const qsizetype space = text_.indexOf(QLatin1Char(' '), position_);
    const QStringView word = space < 0 ? QStringView() : QStringView(text_).mid(position_ + 1, space - position_ - 1);
    const auto colour = parseColour(word);
    if (!colour)
      return QStringLiteral("'{' at character %1 is not followed by a colour and a space").arg(position_ + 1);
    // The colour in force is kept, so that the matching '}' brings it back, also when stretches
    // are nested.
    colours_.push_back(style_.colour);
    restyle([&](TextStyle& style) { style.colour = *colour; });
    // For "{red olio}" the space is at 4: the word is "red", and the loop goes on after the space
    // with "olio".
    position_ = space;
    return std::nullopt;
  }

  template <typename Change>
  void restyle(Change change) {
    flush();
    change(style_);
  }

  void flush() {
    if (current_.isEmpty()) return;
    // Marks that cancel out, as in "olio**vergine", leave one span, not two of the same style.
    if (!spans_.empty() && spans_.back().style == style_) {
      spans_.back().text += current_;
    } else {
      spans_.push_back(StyledSpan{style_, current_});
    }
    current_.clear();
  }

  const QString& text_;
  const TextStyle& base_;
  TextStyle style_;
  std::vector<QColor> colours_;
  std::vector<StyledSpan> spans_;
  QString current_;
  qsizetype position_ = 0;
};

}  // namespace

MediaResult<std::vector<StyledSpan>> parseInlineMarks(const QString& text, const TextStyle& base) {
  return MarkReader(text, base).run();
}

}  // namespace pages
