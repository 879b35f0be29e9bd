#include "media/wmf/WmfBitmapPainter.h"

#include "media/gdi/RasterOp.h"
#include "media/wmf/WmfShapePainter.h"

#include <QPainter>

namespace wmf {

namespace {

using Paint = gdi::RasterPlan::Paint;

// `image` with every pixel of colour `key` transparent.
QImage keyedOut(const QImage& image, QRgb key) {
  QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < keyed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x) {
      if ((line[x] | 0xFF000000) == key) line[x] = 0;
    }
  }
  return keyed;
}

QImage inverted(const QImage& image) {
  QImage copy = image.copy();
  copy.invertPixels(QImage::InvertRgb);
  return copy;
}

// The source pixels as the plan draws them: the file's own image, or for
// the operations a plain drawing stands in for, a changed copy of its piece.
QImage sourceFor(const BitmapBlt& blt, Paint paint, QRectF& sourceRect) {
  if (paint != Paint::InvertedSource && paint != Paint::SourceKeyWhite && paint != Paint::SourceKeyBlack) {
    sourceRect = blt.source;
    return blt.image;
  }
  const QImage piece = blt.image.copy(blt.source);
  sourceRect = piece.rect();
  if (paint == Paint::InvertedSource) return inverted(piece);
  return keyedOut(piece, paint == Paint::SourceKeyWhite ? 0xFFFFFFFF : 0xFF000000);
}

bool drawsSource(Paint paint) { return paint != Paint::Black && paint != Paint::White; }

// Draws `image` onto `dest`, mirrored along an axis whose destination size
// is negative in painter units.
void drawStretched(QPainter& painter, const QRectF& dest, bool mirrorX, bool mirrorY, const QImage& image,
                   const QRectF& source) {
  if (!mirrorX && !mirrorY) {
    painter.drawImage(dest, image, source);
    return;
  }
  painter.save();
  painter.translate(dest.center());
  painter.scale(mirrorX ? -1 : 1, mirrorY ? -1 : 1);
  painter.drawImage(QRectF(-dest.width() / 2, -dest.height() / 2, dest.width(), dest.height()), image, source);
  painter.restore();
}

}  // namespace

void paintPatBlt(const PaintTarget& target, const DeviceContext& dc, const LogicalMapping& mapping, const PatBlt& blt) {
  const QRectF dest = mapping.mapXywh(blt.dest);
  if (!dest.intersects(target.visible)) return;
  const gdi::RasterPlan plan = gdi::planFor(gdi::binaryOpForPattern(blt.rop), target.rasterOps);
  QPainter& painter = target.painter;
  QBrush brush = qtBrush(dc.brush);
  switch (plan.paint) {
    case Paint::Nothing: return;
    case Paint::Black: brush = QBrush(Qt::black); break;
    case Paint::White: brush = QBrush(Qt::white); break;
    case Paint::InvertedSource: brush = QBrush(QColor(QRgb(brush.color().rgb() ^ 0x00FFFFFF))); break;
    default: break;
  }
  if (brush.style() == Qt::NoBrush && plan.paint != Paint::Composite) return;
  if (plan.paint == Paint::Composite) painter.setCompositionMode(plan.mode);
  painter.fillRect(dest, brush.style() == Qt::NoBrush ? QBrush(Qt::black) : brush);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void paintBitmap(const PaintTarget& target, const DeviceContext& dc, const LogicalMapping& mapping,
                 const BitmapBlt& blt) {
  const QRectF dest = mapping.mapXywh(blt.dest);
  if (!dest.intersects(target.visible)) return;
  const gdi::RasterPlan plan = gdi::planFor(gdi::binaryOpForBitmap(blt.rop), target.rasterOps);
  if (plan.paint == Paint::Nothing) return;
  QPainter& painter = target.painter;
  if (!drawsSource(plan.paint)) {
    painter.fillRect(dest, plan.paint == Paint::Black ? Qt::black : Qt::white);
    return;
  }
  const bool mirrorX = blt.dest.width() * mapping.scaleX() < 0;
  const bool mirrorY = blt.dest.height() * mapping.scaleY() < 0;
  painter.setRenderHint(QPainter::SmoothPixmapTransform, dc.stretchMode == kHalftoneStretchMode);
  if (plan.paint == Paint::Composite) painter.setCompositionMode(plan.mode);
  QRectF sourceRect;
  const QImage source = sourceFor(blt, plan.paint, sourceRect);
  drawStretched(painter, dest, mirrorX, mirrorY, source, sourceRect);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

}  // namespace wmf
