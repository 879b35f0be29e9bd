#pragma once
// SetTextAlign: where a text run sits against its reference point, and how
// the current position moves when the run uses it (TA_UPDATECP). The flags
// are the TA_ values of GdiConstants.h.

#include <QPointF>

#include <cstdint>

namespace gdi {

// The offset of the run's start, on its baseline, from the reference point:
// horizontal alignment against the run's extent `runEnd` (from its start),
// vertical against the font's cell.
QPointF textAlignOffset(std::uint32_t align, QPointF runEnd, double ascent, double descent);

// How far the current position moves along the baseline after a run that
// advances `advance`: to the run's far end when it is left-aligned, back to
// its near end when right-aligned, nowhere when centred.
double currentPositionShift(std::uint32_t align, double advance);

}  // namespace gdi
