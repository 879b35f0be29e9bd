#pragma once
// Bounds both metafile players keep while they play a file, so that no
// record, however many times it repeats, makes playback take unbounded time
// or memory. Each lies far beyond anything a real picture needs.

#include <cstddef>

namespace gdi {

// The rectangles one clip region may hold. Region operations cost time in
// proportion to the rectangles already there, so a file cutting ever more
// holes would make each further clip slower than the last; past this bound
// a player stops refining the region.
inline constexpr int kMaxClipRects = 4096;

// The widest stroke, in device pixels. A wider one already covers any
// picture; beyond it the stroker only spends time.
inline constexpr double kMaxPenWidth = 1e5;

// The deepest stack of saved device contexts. A save beyond it is ignored,
// so that a file cannot make the player hold an unbounded number of copies.
inline constexpr std::size_t kMaxSavedStates = 1024;

}  // namespace gdi
