#pragma once
// Text runs (TextOut, ExtTextOut): each character at the position the file
// gives it when the file gives positions, whatever the stand-in font's own
// advances; otherwise at the font's advances plus the character extra. The
// text alignment places the run against its reference point; the background
// mode, ETO_OPAQUE and ETO_CLIPPED decide what else is painted and where.

#include "media/wmf/WmfCommand.h"
#include "media/wmf/WmfDeviceContext.h"
#include "media/wmf/WmfFontMapper.h"
#include "media/wmf/WmfPaintTarget.h"

#include <optional>

namespace wmf {

// Draws `run`. Returns the new current position (logical units) when the
// alignment says to use and update it.
std::optional<QPointF> paintText(const PaintTarget& target, const DeviceContext& dc, const LogicalMapping& mapping,
                                 FontMapper& fonts, const TextRun& run);

// The font a text run uses when the records never select one.
const FontValue& defaultFontValue();

}  // namespace wmf
