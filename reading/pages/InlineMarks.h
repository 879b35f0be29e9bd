#pragma once
// The marks inside a paragraph's text: *bold*, _italic_, {COLOUR text} for a
// coloured stretch, and a backslash before a mark character to write it as
// it is.

#include "media/MediaResult.h"
#include "reading/pages/PageMarkup.h"

#include <QString>

#include <vector>

namespace pages {

struct StyledSpan {
  TextStyle style;
  QString text;
};

// `base` styles the text outside any mark. An unclosed mark or an unknown
// colour is an error (the message names the character position).
MediaResult<std::vector<StyledSpan>> parseInlineMarks(const QString& text, const TextStyle& base);

}  // namespace pages
