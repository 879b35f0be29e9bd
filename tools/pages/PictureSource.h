#pragma once
// The bitmap a page embeds for a picture: an SVG drawing rendered at the
// pixel size the page asks for, or a raster image scaled to it. Paths are
// relative to the assets folder and may not leave it.

#include "media/MediaResult.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace pages {

// With `keepTransparency` the image keeps its alpha channel (for pictures
// drawn through a mask); otherwise transparent parts become white.
MediaResult<QImage> loadPicture(const QString& assetsRoot, const QString& path, QSize pixels, bool keepTransparency);

}  // namespace pages
