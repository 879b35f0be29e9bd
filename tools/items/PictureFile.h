#pragma once
// `olio-items render FILE`: a picture file from elsewhere. Besides every kind
// an item can hold, a metafile may come without the placeable header; any
// metafile is read as the player reads files it did not write, so a
// malformed record ends the picture instead of refusing it.

#include "media/MediaResult.h"
#include "media/Picture.h"

#include <cstddef>
#include <optional>
#include <span>

struct DecodedPictureFile {
  SharedPicture picture;
  std::optional<MediaError> problem;  // why a metafile ends early
};

MediaResult<DecodedPictureFile> decodePictureFile(std::span<const std::byte> file);
