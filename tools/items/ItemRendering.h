#pragma once
// `olio-items render`: one picture, at its natural size, to a PNG file.

#include "media/MediaResult.h"
#include "media/Picture.h"

#include <QString>

// Renders a picture on a transparent background.
MediaResult<bool> renderToPng(const Picture& picture, const QString& pngPath);
