#pragma once
// MIDI's variable-length quantity: seven bits a byte, most significant first,
// the high bit set on every byte but the last. A file holds at most four such
// bytes, so the largest value is 2^28 - 1; ByteReader and ByteWriter take and
// give nothing longer.

#include <cstdint>

inline constexpr std::uint32_t kMaxVariableLength = 0x0FFFFFFF;
inline constexpr int kMaxVariableLengthBytes = 4;
