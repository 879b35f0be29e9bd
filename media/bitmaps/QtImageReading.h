#pragma once
// Qt's own image readers do the pixel work for icons and cursors; our code
// only checks the headers first, so that Qt never sees a size or an offset
// the file cannot back.

#include "media/MediaResult.h"

#include <QImage>

#include <cstddef>
#include <span>

// Image number `index` of the file image, read by Qt's reader for `format`
// ("ico", "cur") and no other.
MediaResult<QImage> readWithQt(std::span<const std::byte> file, const char* format, int index = 0);
