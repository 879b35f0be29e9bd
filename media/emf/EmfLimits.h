#pragma once
// Caps on sizes a metafile declares, checked before anything is allocated
// or drawn from them.

#include <cstddef>
#include <cstdint>

namespace emf {

// All the bitmaps of one metafile together: a small file must not make
// playback hold gigabytes (compressed bitmaps need few bytes for many
// pixels).
inline constexpr std::int64_t kMaxDocumentBitmapPixels = std::int64_t{64} * 1024 * 1024;
// GDI allows at most 16 entries in a user dash style.
inline constexpr std::size_t kMaxDashEntries = 16;
// Text larger than this many target pixels is not drawn (glyph rendering
// cost grows with the size).
inline constexpr double kMaxTextPixels = 8192.0;

}  // namespace emf
