#pragma once
// Which free face installed with the program stands in for a face named by a
// screen definition or a metafile, so that text looks the same on every machine.

#include <string_view>

// The installed face for `designFace`; Liberation Sans for a face not known.
std::string_view substituteFace(std::string_view designFace);
