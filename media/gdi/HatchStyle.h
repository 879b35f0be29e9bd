#pragma once
// GDI's hatch brushes (HS_*) as Qt's pattern brushes, one mapping for both
// players.

#include <Qt>

#include <cstdint>

namespace gdi {

// HS_HORIZONTAL ... HS_DIAGCROSS as Qt's patterns. GDI makes a solid brush
// of the brush's colour from any other hatch, so an unknown one fills
// solid.
Qt::BrushStyle hatchBrushStyle(std::uint32_t hatch);

}  // namespace gdi
