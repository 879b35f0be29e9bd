#pragma once
// GDI's dashed pen styles as dash patterns, one mapping for both players:
// the pixel patterns GDI draws one-pixel cosmetic pens with, and the
// patterns of geometric pens, in pen widths.

#include <QList>

#include <cstdint>
#include <vector>

namespace gdi {

// PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT and PS_ALTERNATE as dash and
// gap lengths in pen widths; empty for solid and other styles.
std::vector<double> standardDashes(std::uint32_t style, bool geometric);

// `dashes` as Qt takes a dash pattern: an even number of positive entries
// (an odd GDI style repeats once), each kept within reason; empty when
// nothing would be left to draw.
QList<qreal> usableDashes(std::vector<double> dashes);

}  // namespace gdi
