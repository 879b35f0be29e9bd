#pragma once
// The older device-dependent Bitmap16 object, as some writers store the
// pattern of a BS_PATTERN brush.

#include "media/MediaResult.h"
#include "media/bytes/ByteReader.h"

#include <QImage>

namespace wmf {

// Type, Width, Height, WidthBytes, Planes, BitsPixel, then the rows top-down.
// One-bit bitmaps are black on white, 24- and 32-bit ones are BGR; others
// have no colours to show and give a null image. An error when the rows run
// past the data.
MediaResult<QImage> readBitmap16(ByteReader& in);

}  // namespace wmf
