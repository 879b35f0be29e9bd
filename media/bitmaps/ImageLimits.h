#pragma once
// Limits on what a picture file may declare, checked before anything is
// allocated for it. The program's own pictures are at most 640 x 480 pixels;
// the limits only keep a damaged or hostile header from asking for gigabytes.

#include "media/MediaResult.h"
#include "media/gdi/BitmapInfoHeader.h"

#include <cstdint>
#include <optional>

inline constexpr std::int64_t kMaxImageDimension = gdi::kMaxDibSide;
// Icon and cursor images: the directory stores each side in one byte, 0 for 256.
inline constexpr std::int64_t kMaxIconDimension = 256;

// An error when a declared width or height is not positive or is above `limit`.
std::optional<MediaError> checkImageDimensions(std::int64_t width, std::int64_t height,
                                               std::int64_t limit = kMaxImageDimension);
