#pragma once
// Draw operations -> the placeable metafile of a page: one logical unit per
// twip, transparent text with a spacing array on every run, solid brushes
// for fills, pictures as embedded bitmaps (through a mask when asked), all
// clipped to the page.

#include "media/MediaResult.h"
#include "reading/pages/PageMarkup.h"
#include "tools/pages/PageDrawing.h"

#include <cstddef>
#include <vector>

namespace pages {

// The comment every page carries, naming its maker.
inline constexpr char kCompilerComment[] = "olio page compiler";

MediaResult<std::vector<std::byte>> writePageWmf(const PageDocument& page, const std::vector<DrawOp>& ops,
                                                 const QString& assetsRoot);

}  // namespace pages
