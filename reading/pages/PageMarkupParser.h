#pragma once
// Page markup text -> PageDocument. The markup is line-oriented: one command
// a line, a paragraph's text continuing on the indented lines below it (see
// README.md). A mistake gives an error naming the file and the line.

#include "media/MediaResult.h"
#include "reading/pages/PageMarkup.h"

#include <QString>

namespace pages {

MediaResult<PageDocument> parsePageMarkup(const QString& markup, const QString& sourceName);

}  // namespace pages
