#pragma once
// Checks a built item against its manifest line before it goes into the
// program: the kind its first bytes say, its natural size, and the size the
// image control showing it will take.

#include "media/MediaResult.h"
#include "tools/content/ItemManifest.h"

#include <cstddef>
#include <optional>
#include <span>

// Nothing when the file image is what the manifest says; otherwise what differs.
std::optional<MediaError> checkItem(const ManifestEntry& entry, std::span<const std::byte> fileImage);
