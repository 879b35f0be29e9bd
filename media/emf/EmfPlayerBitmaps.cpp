// The player's bitmaps: a source rectangle of a prepared image stretched
// onto a destination rectangle in logical units, or a pattern-only raster
// operation over that rectangle.

#include "media/emf/EmfPlayer.h"
#include "media/emf/EmfRasterOps.h"
#include "media/gdi/RasterOp.h"

namespace emf {

namespace {

// The brush colour a pattern-only operation paints with, if it paints.
std::optional<QColor> fixedColour(std::uint32_t rop) {
  if (rop == gdi::BLACKNESS) return QColor(Qt::black);
  if (rop == gdi::WHITENESS) return QColor(Qt::white);
  return std::nullopt;
}

}  // namespace

void EmfPlayer::operator()(const DrawBitmap& command) {
  if (pathOpen_ || command.destWidth == 0 || command.destHeight == 0) return;
  const QRectF destination = QRectF(command.destX, command.destY, command.destWidth, command.destHeight).normalized();

  if (command.image.isNull()) {
    QPainterPath area;
    area.addRect(destination);
    const QPainterPath device = toDevice_.map(area);
    if (const auto colour = fixedColour(command.rop)) {
      fillDevicePath(device, QBrush(*colour));
    } else if (command.rop == gdi::DSTINVERT || command.rop == gdi::PATINVERT) {
      if (!rasterOps_) return;  // needs the destination
      painter_.setCompositionMode(command.rop == gdi::DSTINVERT ? QPainter::RasterOp_NotDestination
                                                                : QPainter::RasterOp_SourceXorDestination);
      if (const auto brush = qtBrush(dc_.brush)) fillDevicePath(device, *brush);
      painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else if (gdi::ropUsesPattern(command.rop)) {
      if (const auto brush = qtBrush(dc_.brush)) fillDevicePath(device, *brush);
    }
    return;
  }

  if (command.srcWidth == 0 || command.srcHeight == 0) return;
  const double sx = double(command.destWidth) / command.srcWidth;
  const double sy = double(command.destHeight) / command.srcHeight;
  const QTransform sourceToLogical(sx, 0, 0, sy, command.destX - command.srcX * sx, command.destY - command.srcY * sy);
  const QRectF source = QRectF(command.srcX, command.srcY, command.srcWidth, command.srcHeight)
                            .normalized()
                            .intersected(QRectF(command.image.rect()));
  if (source.isEmpty()) return;
  painter_.setTransform(sourceToLogical * toDevice_ * deviceToTarget_ * base_);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, dc_.stretchBltMode == gdi::STRETCH_HALFTONE);
  painter_.setCompositionMode(compositionForRop(command.rop, blendModes_, rasterOps_));
  if (command.constantAlpha) painter_.setOpacity(*command.constantAlpha / 255.0);
  painter_.drawImage(source, command.image, source);
  painter_.setOpacity(1.0);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace emf
