#pragma once
// A word-processor page as the reader takes it: the blocks of its markup in
// the order they were written, as headings, paragraphs, list lines, tables
// and its own small pictures, the inline marks dropped. Rules, bars, fills
// and the places kept clear are drawing only and say nothing.

#include "media/MediaResult.h"
#include "reading/ReadingModel.h"
#include "reading/pages/PageMarkup.h"

#include <vector>

namespace reading {

std::vector<Block> readPage(const pages::PageDocument& page);

// The text of a paragraph or a cell without its marks (*bold*, _italic_,
// {colour ...}); where the marks do not parse, the text as written.
QString plainMarkupText(const QString& marked);

}  // namespace reading
