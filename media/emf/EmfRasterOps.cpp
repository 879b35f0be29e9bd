#include "media/emf/EmfRasterOps.h"

#include "media/gdi/RasterOp.h"

namespace emf {

namespace {

using Paint = gdi::RasterPlan::Paint;

// Pixels equal to `key` (alpha ignored) become fully transparent.
void clearColour(QImage& image, QRgb key) {
  const QRgb rgbKey = key & 0x00FFFFFFu;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((line[x] & 0x00FFFFFFu) == rgbKey) line[x] = 0;
    }
  }
}

// How the operation would be drawn without raster operations: the source
// as it is, inverted, or with the colour that leaves the destination
// unchanged keyed out.
Paint plainPaintFor(std::uint32_t rop) { return gdi::planFor(gdi::binaryOpForBitmap(rop), false).paint; }

}  // namespace

QImage prepareSourceForRop(const QImage& source, std::uint32_t rop, std::optional<QRgb> transparentColour) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  switch (plainPaintFor(rop)) {
    case Paint::InvertedSource: image.invertPixels(QImage::InvertRgb); break;
    case Paint::SourceKeyWhite: clearColour(image, qRgb(255, 255, 255)); break;
    case Paint::SourceKeyBlack: clearColour(image, qRgb(0, 0, 0)); break;
    default: break;
  }
  if (transparentColour) clearColour(image, *transparentColour);
  return image;
}

QPainter::CompositionMode compositionForRop(std::uint32_t rop, bool blendModes, bool rasterOps) {
  switch (gdi::binaryOpForBitmap(rop)) {
    case 0x8: return blendModes ? QPainter::CompositionMode_Multiply : QPainter::CompositionMode_SourceOver;  // AND
    case 0xE: return blendModes ? QPainter::CompositionMode_Screen : QPainter::CompositionMode_SourceOver;    // OR
    case 0x6: return rasterOps ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

}  // namespace emf
