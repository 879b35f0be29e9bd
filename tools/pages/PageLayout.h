#pragma once
// Lays out a page's blocks from the top margin down into draw operations.
// Paragraphs keep clear of pictures marked `wrap`; anything that would run
// past the bottom margin, or a word too wide for its line, is an error that
// names the markup line.

#include "media/MediaResult.h"
#include "reading/pages/PageMarkup.h"
#include "tools/pages/PageDrawing.h"
#include "tools/pages/TextMeasure.h"

#include <vector>

namespace pages {

MediaResult<std::vector<DrawOp>> layoutPage(const PageDocument& page, TextMeasure& measure);

}  // namespace pages
