#pragma once
// Clip art with a transparent background is stored as two bitmap transfers
// onto the same rectangle: a mask with SRCAND (black where the picture is,
// white around it), then the picture with SRCPAINT (black around it). On an
// opaque surface the pair leaves the surroundings as they were and puts the
// picture's own pixels inside: exactly the picture drawn with an alpha
// channel. Fusing the pair into that one transfer makes it right on every
// surface, also those without raster operations (printers) and transparent
// layers, where AND and OR of colours have no meaning.

#include "media/wmf/WmfCommand.h"

#include <QImage>

#include <optional>
#include <vector>

namespace wmf {

inline constexpr std::uint32_t kSrcAnd = 0x008800C6;
inline constexpr std::uint32_t kSrcPaint = 0x00EE0086;
inline constexpr std::uint32_t kSrcCopy = 0x00CC0020;

// The picture with alpha that `mask` (SRCAND) then `image` (SRCPAINT) paint,
// or nothing when the pair is not a clean mask and picture: a mask pixel
// that is neither black nor white, or a picture pixel that is not black
// where the mask is white.
std::optional<QImage> fuseMaskAndImage(const QImage& mask, QRect maskSource, const QImage& image, QRect imageSource);

// Replaces every adjacent SRCAND-then-SRCPAINT pair on the same destination
// that fuses cleanly by one SRCCOPY transfer of the fused picture.
void fuseMaskedBitmaps(std::vector<Command>& commands);

}  // namespace wmf
