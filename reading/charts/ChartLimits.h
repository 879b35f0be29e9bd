#pragma once
// Bounds on what a chart file may ask for, so that a slip of the pen (an
// extra zero, a stray line) is an error, not a giant or empty picture.

#include <cstddef>

namespace chart_limits {

inline constexpr int kMaxFrameHundredthsMm = 100000;  // one metre
inline constexpr int kMinFrameHundredthsMm = 500;     // five millimetres
inline constexpr std::size_t kMaxSlices = 32;
inline constexpr std::size_t kMaxCategories = 64;
inline constexpr std::size_t kMaxSeries = 16;
inline constexpr int kMaxScaleSteps = 50;
inline constexpr int kMaxTextLength = 200;
inline constexpr double kMinFontPoints = 4;
inline constexpr double kMaxFontPoints = 72;
inline constexpr long long kMaxFileBytes = 64 * 1024;

}  // namespace chart_limits
