#include "media/wmf/WmfPlayer.h"

#include "media/wmf/WmfBitmapPainter.h"
#include "media/wmf/WmfDeviceContext.h"
#include "media/wmf/WmfFontMapper.h"
#include "media/wmf/WmfShapePainter.h"
#include "media/wmf/WmfTextPainter.h"

#include <QPaintEngine>
#include <QPainter>

namespace wmf {

namespace {

constexpr double kTwipsPerPixel = 15;

// Painter coordinates that can show anything: the device, seen through the
// painter's transform, cut to the painter's clip. The device is the one the
// engine really paints on: a widget's painter draws into its window's
// surface, and its device transform leads there (with the widget's offset
// and the pixel ratio), not into the widget's own rectangle.
QRectF visibleArea(QPainter& painter) {
  const QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : painter.device();
  QRectF area(0, 0, device->width(), device->height());
  bool invertible = false;
  const QTransform toUser = painter.deviceTransform().inverted(&invertible);
  area = invertible ? toUser.mapRect(area) : QRectF(-1e9, -1e9, 2e9, 2e9);
  if (painter.hasClipping()) area = area.intersected(painter.clipBoundingRect());
  return area;
}

class Player {
 public:
  Player(QPainter& painter, const WmfDocument& document, const QRectF& target)
      : document_(document),
        targetRect_(target),
        target_{painter, painter.paintEngine() && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes),
                naturalPixel(document, target), visibleArea(painter)} {
    dc().windowOrigin = document.windowOrigin;
    dc().windowExtent = document.windowExtent;
  }

  void play() {
    beginPainterState();
    for (const Command& command : document_.commands) std::visit(*this, command);
    target_.painter.restore();
  }

  void operator()(const SetWindowOrg& c) { dc().windowOrigin = c.origin; }
  void operator()(const SetWindowExt& c) { dc().windowExtent = c.extent; }
  void operator()(const OffsetWindowOrg& c) { dc().windowOrigin += c.offset; }
  void operator()(const ScaleWindowExt& c) {
    const QSizeF scaled(dc().windowExtent.width() * c.xNum / c.xDenom, dc().windowExtent.height() * c.yNum / c.yDenom);
    if (scaled.width() != 0 && scaled.height() != 0) dc().windowExtent = scaled;
  }
  void operator()(const SetMapMode& c) { dc().mapMode = c.mode; }
  void operator()(const SaveDc&) { contexts_.save(); }
  void operator()(const RestoreDc& c) {
    if (contexts_.restore(c.savedDc)) clipChanged_ = true;
  }
  void operator()(const SelectPen& c) { dc().pen = c.pen; }
  void operator()(const SelectBrush& c) { dc().brush = c.brush; }
  void operator()(const SelectFont& c) { dc().font = c.font; }
  void operator()(const SetTextColor& c) { dc().textColour = c.colour; }
  void operator()(const SetBkColor& c) { dc().bkColour = c.colour; }
  void operator()(const SetBkMode& c) { dc().opaqueBackground = c.opaque; }
  void operator()(const SetTextAlign& c) { dc().textAlign = c.mode; }
  void operator()(const SetPolyFillMode& c) { dc().windingFill = c.winding; }
  void operator()(const SetRop2& c) { dc().drawMode = c.drawMode; }
  void operator()(const SetStretchBltMode& c) { dc().stretchMode = c.mode; }
  void operator()(const SetTextCharExtra& c) { dc().charExtra = c.extra; }
  void operator()(const IntersectClipRect& c) {
    dc().clip.intersect(mapping().map(c.rect));
    clipChanged_ = true;
  }
  void operator()(const ExcludeClipRect& c) {
    dc().clip.exclude(mapping().map(c.rect));
    clipChanged_ = true;
  }
  void operator()(const ResetClip&) {
    dc().clip = ClipArea{};
    clipChanged_ = true;
  }
  void operator()(const MoveTo& c) { dc().currentPosition = c.point; }

  void operator()(const LineTo& c) {
    applyPendingClip();
    paintLineTo(target_, dc(), mapping(), c);
    dc().currentPosition = c.point;
  }
  void operator()(const Polyline& c) { draw(paintPolyline, c); }
  void operator()(const Polygon& c) { draw(paintPolygon, c); }
  void operator()(const PolyPolygon& c) { draw(paintPolyPolygon, c); }
  void operator()(const Rectangle& c) { draw(paintRectangle, c); }
  void operator()(const RoundRect& c) { draw(paintRoundRect, c); }
  void operator()(const Ellipse& c) { draw(paintEllipse, c); }
  void operator()(const ArcShape& c) { draw(paintArc, c); }
  void operator()(const PatBlt& c) { draw(paintPatBlt, c); }
  void operator()(const BitmapBlt& c) { draw(paintBitmap, c); }
  void operator()(const SetPixel& c) {
    applyPendingClip();
    paintPixel(target_, mapping(), c);
  }
  void operator()(const TextRun& c) {
    applyPendingClip();
    if (auto position = paintText(target_, dc(), mapping(), fonts_, c)) dc().currentPosition = *position;
  }

 private:
  static double naturalPixel(const WmfDocument& document, const QRectF& target) {
    const double naturalWidth = document.naturalSizeTwips.width() / kTwipsPerPixel;
    return naturalWidth > 0 ? std::abs(target.width()) / naturalWidth : 1.0;
  }

  DeviceContext& dc() { return contexts_.current(); }

  template <typename Command>
  void draw(void (*paint)(const PaintTarget&, const DeviceContext&, const LogicalMapping&, const Command&),
            const Command& command) {
    applyPendingClip();
    paint(target_, dc(), mapping(), command);
  }

  LogicalMapping mapping() {
    const DeviceContext& context = dc();
    return LogicalMapping(targetRect_, context.windowOrigin, context.windowExtent,
                          context.mapMode == kIsotropicMapMode);
  }

  // The painter state the records draw in: the caller's, plus the clip.
  // Shapes are drawn without smoothing, as the metafile's own system drew
  // them: rules and outlines stay crisp on the pixel grid.
  void beginPainterState() {
    QPainter& painter = target_.painter;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (dc().clip.active) painter.setClipRegion(dc().clip.region, Qt::IntersectClip);
  }

  // Clip changes reach the painter only when something is drawn, so that a
  // run of clip records costs one painter state change.
  void applyPendingClip() {
    if (!clipChanged_) return;
    clipChanged_ = false;
    target_.painter.restore();
    beginPainterState();
  }

  const WmfDocument& document_;
  QRectF targetRect_;
  PaintTarget target_;
  DeviceContextStack contexts_;
  FontMapper fonts_;
  bool clipChanged_ = false;
};

}  // namespace

void playWmf(QPainter& painter, const WmfDocument& document, const QRectF& target) {
  if (!painter.isActive() || target.isEmpty()) return;
  Player player(painter, document, target);
  player.play();
}

}  // namespace wmf
