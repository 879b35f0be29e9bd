#pragma once
// Metafile bytes -> WmfDocument. The headers are checked first; then every
// record's size is checked against the data left and every field against the
// record's end before anything is read from it.

#include "media/MediaResult.h"
#include "media/wmf/WmfDocument.h"

#include <cstddef>
#include <span>

namespace wmf {

// What a malformed record (a size past the end of the data, fields past the
// record's end, an unusable bitmap) does to the whole file.
enum class MalformedRecords {
  AreAnError,     // the file is rejected: for the program's own pictures
  EndThePicture,  // parsing stops there, what came before is kept, and the
                  // document says why: for files from elsewhere
};

// Parses a placeable or a plain metafile. Header faults are always errors.
MediaResult<WmfDocument> parseWmf(std::span<const std::byte> file, MalformedRecords policy);

}  // namespace wmf
