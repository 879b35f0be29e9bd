#pragma once
// Device-independent bitmaps as metafile records carry them, and as a .bmp
// file holds one behind its file header: a BitmapInfo (header, optional
// colour masks, colour table) and the pixel bits, decoded to a top-down
// QImage. 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed or with bit
// fields, RLE4 and RLE8; JPEG and PNG through Qt's readers.

#include "media/MediaResult.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace gdi {

// A decoded DIB, rows top-down whatever the file's order. The source
// rectangles of some records count rows from the bottom of a bottom-up DIB.
// A null image: a well-formed bitmap that draws as nothing (a bit count or
// compression GDI does not define, an embedded image Qt cannot read).
struct DecodedDib {
  QImage image;
  bool bottomUp = true;
};

// The pixels the bitmap will take once decoded, read from its header alone;
// nothing for a header too short to say.
std::optional<std::int64_t> dibPixelCount(std::span<const std::byte> bitmapInfo);

// `bitmapInfo` is the header, masks and colour table; `bits` the pixels.
// `colorUsage` (DIB_RGB_COLORS, DIB_PAL_COLORS, DIB_PAL_INDICES) says how
// the colour table is read. Palette indices (DIB_PAL_COLORS) become greys: a true-colour player has no
// logical palette to look them up in. `keepAlpha`: a 32-bit image's fourth
// byte is alpha (AlphaBlend), otherwise it is ignored as GDI ignores it.
// An error when the header is unusable or the rows run past the bits.
MediaResult<DecodedDib> decodeDib(std::span<const std::byte> bitmapInfo, std::span<const std::byte> bits,
                                  std::uint32_t colorUsage, bool keepAlpha = false);

// A packed DIB, the BitmapInfo and the bits one after the other with no
// offsets between them (the WMF bitmap records and pattern brushes).
MediaResult<DecodedDib> decodePackedDib(std::span<const std::byte> packed, std::uint32_t colorUsage);

// True when `data` starts like a DIB (a known information header size).
bool looksLikeDib(std::span<const std::byte> data);

}  // namespace gdi
