#pragma once
// The ternary raster operations of the bitmap records, drawn with Qt's
// composition modes. The source is prepared once, at parse time: pixels
// that leave the destination unchanged under the operation (white for AND,
// black for OR and XOR) become transparent, so that the masks producers
// build with SRCAND then SRCPAINT come out right on any layer, including a
// transparent ARGB one and paint engines without blend modes.

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <optional>

namespace emf {

// The source ready to draw for `rop`; `transparentColour` (TransparentBlt)
// marks one more colour as see-through.
QImage prepareSourceForRop(const QImage& source, std::uint32_t rop, std::optional<QRgb> transparentColour);

// The composition mode that draws a prepared source for `rop` on a painter
// with (or without) blend modes and raster operations.
QPainter::CompositionMode compositionForRop(std::uint32_t rop, bool blendModes, bool rasterOps);

}  // namespace emf
