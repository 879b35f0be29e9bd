#pragma once
// Raster operations: how a pen, brush or bitmap combines with the pixels
// already there. SetROP2 gives one of 16 binary operations of pen and
// destination; the bit-block transfers give one of 256 ternary operations of
// pattern (brush), source (bitmap) and destination. Both come down to one of
// 16 binary operations of one source with the destination, which a raster
// surface (a window, an image) performs exactly. Surfaces without raster
// operations (printers) get the nearest plain drawing.

#include <QPainter>

#include <cstdint>

namespace gdi {

// A binary operation as its truth table: bit (2s + d) is the result for
// source bit s and destination bit d. 0xC copies the source, 0xA keeps the
// destination, 0x6 is exclusive or.
using BinaryOp = std::uint8_t;

// SetROP2 draw modes 1 (R2_BLACK) to 16 (R2_WHITE).
BinaryOp binaryOpForDrawMode(int drawMode);
// A ternary operation of a transfer with a source bitmap. A pattern in it is
// taken as the default white brush.
BinaryOp binaryOpForBitmap(std::uint32_t rasterOperation);
// A ternary operation of a transfer without a source bitmap: the brush is
// the source.
BinaryOp binaryOpForPattern(std::uint32_t rasterOperation);

struct RasterPlan {
  enum class Paint {
    Nothing,         // the destination stays (D, or an operation the surface cannot do)
    Black,           // fill with black
    White,           // fill with white
    Source,          // draw the source as it is
    InvertedSource,  // draw the source with its colours inverted
    Composite,       // draw the source with `mode`
    SourceKeyWhite,  // no raster operations: draw the source, its white left out (AND)
    SourceKeyBlack,  // no raster operations: draw the source, its black left out (OR, XOR)
  };
  Paint paint = Paint::Source;
  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
};

RasterPlan planFor(BinaryOp op, bool surfaceHasRasterOps);

// Whether a ternary operation reads the source bitmap, or the selected brush.
bool ropUsesSource(std::uint32_t rasterOperation);
bool ropUsesPattern(std::uint32_t rasterOperation);

}  // namespace gdi
