#pragma once
// Drawing an SVG source at an exact pixel size, as the content compiler
// turns pictures into bitmaps and icons.

#include "media/MediaResult.h"

#include <QImage>
#include <QSize>
#include <QString>

enum class SvgBackground { White, Transparent };

// The whole SVG scaled onto `size` pixels. Bitmaps are drawn on white (a BMP
// has no transparency); icons and cursors on transparent, for their masks.
MediaResult<QImage> renderSvg(const QString& path, QSize size, SvgBackground background);
