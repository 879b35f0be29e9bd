#pragma once
// Reads a whole file that outside hands may have put in place, without ever
// blocking: only a regular file is read (not a pipe, a device, a directory),
// and only up to a size limit.

#include "media/MediaResult.h"

#include <cstddef>
#include <string>
#include <vector>

MediaResult<std::vector<std::byte>> readRegularFile(const std::string& path, std::size_t maxBytes);
