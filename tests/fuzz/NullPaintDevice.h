#pragma once
// A paint device whose engine draws nothing. A player painting onto it runs
// all of its own logic - object tables, coordinate mapping, clipping, bitmap
// decoding, text layout - and QPainter keeps its state, transforms and clip
// as on any device; only the rasterising is left out, which is Qt's code,
// not ours, and most of the time a fuzz input takes. The engine claims every
// feature, as the raster engine does, so that the players take the same
// paths (raster operations, blend modes) and QPainter emulates nothing.
// Its size and resolution are those of the small raster canvas.

#include <QPaintDevice>
#include <QPaintEngine>

class NullPaintEngine final : public QPaintEngine {
 public:
  NullPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  Type type() const override { return QPaintEngine::User; }

  // Every drawing call, including those whose default implementations
  // convert to paths or pixmaps (text items, images).
  void drawRects(const QRect*, int) override {}
  void drawRects(const QRectF*, int) override {}
  void drawLines(const QLine*, int) override {}
  void drawLines(const QLineF*, int) override {}
  void drawEllipse(const QRectF&) override {}
  void drawEllipse(const QRect&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPoints(const QPointF*, int) override {}
  void drawPoints(const QPoint*, int) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTextItem(const QPointF&, const QTextItem&) override {}
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
};

class NullPaintDevice final : public QPaintDevice {
 public:
  NullPaintDevice(int width, int height) : width_(width), height_(height) {}

  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    constexpr int kDpi = 96;
    switch (metric) {
      case PdmWidth: return width_;
      case PdmHeight: return height_;
      case PdmWidthMM: return width_ * 254 / (kDpi * 10);
      case PdmHeightMM: return height_ * 254 / (kDpi * 10);
      case PdmNumColors: return 0;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return kDpi;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  int width_;
  int height_;
  mutable NullPaintEngine engine_;
};
