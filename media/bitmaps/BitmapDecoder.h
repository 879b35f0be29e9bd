#pragma once
// BMP files: the headers are checked here; the pixels are read by the DIB
// decoder the metafile players use (media/gdi/DibDecoder.h).

#include "media/MediaResult.h"
#include "media/Picture.h"

#include <QImage>

#include <cstddef>
#include <span>

// The image of a complete BMP file image ("BM"). Uncompressed bitmaps only
// (BI_RGB, or BI_BITFIELDS at 16 and 32 bits per pixel): the program's own
// are all 24-bit BI_RGB, and a run-length-encoded file cannot be checked
// against its declared size before decoding.
MediaResult<QImage> decodeBitmapImage(std::span<const std::byte> file);

// The same, as a picture whose natural size is 15 twips per pixel.
MediaResult<SharedPicture> decodeBitmap(std::span<const std::byte> file);

// The same for a file that outlasts the picture (a built-in item): only the
// headers are checked now; the pixels are read when the picture is first
// drawn, and let go when its screen is hidden (BitmapPicture).
MediaResult<SharedPicture> decodeLastingBitmap(std::span<const std::byte> file);
