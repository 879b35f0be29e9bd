#include "media/gdi/RasterOp.h"

#include <array>

namespace gdi {

namespace {

using Paint = RasterPlan::Paint;

// Every binary operation that reads the destination, as the raster surface
// performs it. Indexed by truth table.
constexpr std::array<QPainter::CompositionMode, 16> kCompositeModes{{
    QPainter::RasterOp_ClearDestination,            // 0x0: 0 (not used: Black)
    QPainter::RasterOp_NotSourceAndNotDestination,  // 0x1: ~(S|D)
    QPainter::RasterOp_NotSourceAndDestination,     // 0x2: ~S & D
    QPainter::CompositionMode_SourceOver,           // 0x3: ~S (not used: InvertedSource)
    QPainter::RasterOp_SourceAndNotDestination,     // 0x4: S & ~D
    QPainter::RasterOp_NotDestination,              // 0x5: ~D
    QPainter::RasterOp_SourceXorDestination,        // 0x6: S ^ D
    QPainter::RasterOp_NotSourceOrNotDestination,   // 0x7: ~(S&D)
    QPainter::RasterOp_SourceAndDestination,        // 0x8: S & D
    QPainter::RasterOp_NotSourceXorDestination,     // 0x9: ~(S^D)
    QPainter::CompositionMode_DestinationOver,      // 0xA: D (not used: Nothing)
    QPainter::RasterOp_NotSourceOrDestination,      // 0xB: ~S | D
    QPainter::CompositionMode_SourceOver,           // 0xC: S (not used: Source)
    QPainter::RasterOp_SourceOrNotDestination,      // 0xD: S | ~D
    QPainter::RasterOp_SourceOrDestination,         // 0xE: S | D
    QPainter::RasterOp_SetDestination,              // 0xF: 1 (not used: White)
}};

// Without raster operations: ANDing keeps what lies under white, ORing and
// XORing keep what lies under black; the rest can only be drawn plainly or
// left out.
Paint withoutRasterOps(BinaryOp op) {
  switch (op) {
    case 0x8: return Paint::SourceKeyWhite;
    case 0xE:
    case 0x6: return Paint::SourceKeyBlack;
    case 0x5:
    case 0x9: return Paint::Nothing;
    default: return Paint::Source;
  }
}

}  // namespace

BinaryOp binaryOpForDrawMode(int drawMode) {
  if (drawMode < 1 || drawMode > 16) return 0xC;  // unknown modes copy the pen
  return static_cast<BinaryOp>(drawMode - 1);
}

BinaryOp binaryOpForBitmap(std::uint32_t rasterOperation) {
  // Bits 4-7 of the operation index are its results where the pattern is 1.
  return static_cast<BinaryOp>((rasterOperation >> 20) & 0xF);
}

BinaryOp binaryOpForPattern(std::uint32_t rasterOperation) {
  // Where the source is 0: bits 0-1 for pattern 0, bits 4-5 for pattern 1.
  const std::uint32_t index = (rasterOperation >> 16) & 0xFF;
  return static_cast<BinaryOp>((index & 0x3) | ((index >> 2) & 0xC));
}

bool ropUsesSource(std::uint32_t rasterOperation) {
  // The results differ somewhere between source 0 and source 1.
  const std::uint32_t index = (rasterOperation >> 16) & 0xFF;
  return (((index >> 2) ^ index) & 0x33) != 0;
}

bool ropUsesPattern(std::uint32_t rasterOperation) {
  // The results differ somewhere between pattern 0 and pattern 1.
  const std::uint32_t index = (rasterOperation >> 16) & 0xFF;
  return (((index >> 4) ^ index) & 0x0F) != 0;
}

RasterPlan planFor(BinaryOp op, bool surfaceHasRasterOps) {
  switch (op & 0xF) {
    case 0x0: return {Paint::Black};
    case 0xF: return {Paint::White};
    case 0xA: return {Paint::Nothing};
    case 0xC: return {Paint::Source};
    case 0x3: return {Paint::InvertedSource};
    default: break;
  }
  if (!surfaceHasRasterOps) return {withoutRasterOps(op)};
  return {Paint::Composite, kCompositeModes[op & 0xF]};
}

}  // namespace gdi
