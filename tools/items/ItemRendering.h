#pragma once
// `olio-items render`: one picture to a PNG file, at its natural size or,
// when that is larger, scaled to fit a longest side.

#include "media/MediaResult.h"
#include "media/Picture.h"

#include <QSize>
#include <QString>

// The longest side `olio-items render` draws by default: pictures that
// declare more (some real files declare 12,047 x 15,591 pixels) are scaled
// down into it rather than drawn into an image of gigabytes.
inline constexpr int kDefaultMaxRenderSide = 4096;

// The image size for a picture of `natural` pixels: the same, or scaled
// with its aspect kept so that its longest side is `maxSide`.
QSize renderSize(QSize natural, int maxSide);

// Renders a picture on a transparent background, scaled down to fit
// `maxSide` pixels along its longest side.
MediaResult<bool> renderToPng(const Picture& picture, const QString& pngPath, int maxSide = kDefaultMaxRenderSide);
