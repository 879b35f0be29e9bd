#pragma once
// A monochrome pattern brush (CreatePatternBrush with a one-bit bitmap,
// EMR_CREATEMONOBRUSH) has no colours of its own: GDI paints its 0 bits in
// the text colour and its 1 bits in the background colour of the context it
// fills in, at the time it fills.

#include <QColor>
#include <QImage>

namespace gdi {

// The bits of a decoded one-bit pattern: a light pixel is a 1 bit, a dark
// one a 0 bit, whatever colour table the bitmap carried.
QImage monoPatternBits(const QImage& decoded);

// The pattern as it fills: 0 bits in `text`, 1 bits in `background`.
QImage colouredMonoPattern(const QImage& bits, QColor text, QColor background);

}  // namespace gdi
