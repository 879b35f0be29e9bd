#pragma once
// Decoding an item's file image by its kind into what the screens use: a
// picture to draw, a cursor image with its hot spot, or a window icon's
// images. Kept free of QPixmap and QCursor so that it runs without a window
// system; the picture library makes the cursors and icons.

#include "media/MediaResult.h"
#include "media/Picture.h"
#include "media/bitmaps/IconDecoder.h"

#include <QImage>

#include <cstddef>
#include <span>
#include <vector>

// Any kind. Natural sizes: a bitmap 15 twips per pixel; a placeable metafile
// its bounding rectangle; an enhanced metafile its frame; an icon or cursor
// 480 x 480 twips.
MediaResult<SharedPicture> decodeItemPicture(std::span<const std::byte> fileImage);

// The same for a file image that outlasts the picture (a built-in item): a
// bitmap's pixels are read when it is first drawn (decodeLastingBitmap).
MediaResult<SharedPicture> decodeLastingItemPicture(std::span<const std::byte> fileImage);

// A cursor, or an icon with the centre of its 32 x 32 image as hot spot.
MediaResult<CursorImage> decodeItemCursor(std::span<const std::byte> fileImage);

// An icon's images, every size it holds (32 x 32 and 16 x 16 for the
// program's icons).
MediaResult<std::vector<QImage>> decodeItemIcon(std::span<const std::byte> fileImage);
