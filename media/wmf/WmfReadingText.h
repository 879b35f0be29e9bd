#pragma once
// The words on a metafile page, for whoever cannot see it: its text runs
// (TextOut, ExtTextOut) in reading order.

#include "media/wmf/WmfDocument.h"

#include <QString>

namespace wmf {

// One line of text per line of the page; empty for a page without words.
QString readingText(const WmfDocument& document);

}  // namespace wmf
