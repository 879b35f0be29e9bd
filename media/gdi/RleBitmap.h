#pragma once
// Run-length encoded DIB bits (BI_RLE8, BI_RLE4) expanded to one palette
// index per pixel.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gdi {

// Rows bottom-up as the runs give them: index (y * width + x) is pixel x of
// the y-th row from the bottom. Pixels the runs never reach (skipped by a
// delta, or left when the data ends early) stay index 0; runs past the
// bitmap's edge are dropped.
std::vector<std::uint8_t> expandRle(std::span<const std::byte> bits, int width, int height, bool rle4);

}  // namespace gdi
