#pragma once
// Replays a parsed metafile onto a QPainter. The records draw in the
// reference device's pixels; the picture's area in those pixels (the frame,
// where it frames the drawing: pictureAreaInDevicePixels) is mapped onto a
// target rectangle of the painter, so the same commands paint a
// window at natural size, a test image or a printed page at any scale.
//
// Geometry follows GDI's pixel model: a device coordinate names a pixel, so
// strokes run through pixel centres (half a device pixel right and down)
// while fills cover the pixels whose centres lie inside; rectangles and
// ellipses leave out their right and bottom edges.

#include "media/emf/EmfCommands.h"
#include "media/emf/EmfDeviceContext.h"
#include "media/gdi/HandleTable.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>

#include <optional>
#include <vector>

namespace emf {

class EmfPlayer {
 public:
  // Plays `document` with its picture area mapped onto `target` (painter
  // coordinates). The painter's state is left as it was found.
  static void play(const EmfDocument& document, QPainter& painter, const QRectF& target);

  // The visitors, one per command kind.
  void operator()(const SetDcValue& command);
  void operator()(const SetDcColour& command);
  void operator()(const SetDcPoint& command);
  void operator()(const ScaleExtent& command);
  void operator()(const ChangeWorldTransform& command);
  void operator()(const MoveTo& command);
  void operator()(const LineTo& command);
  void operator()(const DrawBox& command);
  void operator()(const DrawRoundRect& command);
  void operator()(const DrawArc& command);
  void operator()(const DrawAngleArc& command);
  void operator()(const DrawPoly& command);
  void operator()(const DrawPolyPoly& command);
  void operator()(const SetPixel& command);
  void operator()(const CreateObject& command);
  void operator()(const SelectObject& command);
  void operator()(const DeleteObject& command);
  void operator()(const ClipRect& command);
  void operator()(const SelectClipRegion& command);
  void operator()(const OffsetClip& command);
  void operator()(const FillRegion& command);
  void operator()(const SaveDc& command);
  void operator()(const RestoreDc& command);
  void operator()(const PathCommand& command);
  void operator()(const SelectClipPath& command);
  void operator()(const DrawText& command);
  void operator()(const DrawBitmap& command);

 private:
  EmfPlayer(const EmfDocument& document, QPainter& painter, const QRectF& target);
  void run();

  // Mapping (EmfPlayer.cpp).
  void mappingChanged();
  QPointF toDevice(QPointF logical) const { return toDevice_.map(logical); }
  bool axisAligned() const;
  double deviceLength(QPointF logicalVector) const;
  QRectF deviceBox(const RectL& box) const;  // GDI's exclusive right and bottom edges applied
  void useDeviceSpace(bool stroke);

  // Painting geometry in device pixels (EmfPlayerShapes.cpp).
  void paintShape(const QPainterPath& devicePath, bool fill, bool stroke);
  void drawClosedShape(const QPainterPath& devicePath);
  void drawOpenFigure(const QPainterPath& devicePath);
  void fillDevicePath(const QPainterPath& devicePath, const QBrush& brush);
  void strokeDevicePath(const QPainterPath& devicePath);
  QPainterPath boxPath(BoxShape shape, const RectL& box) const;
  QPainterPath arcPath(const DrawArc& arc) const;
  std::optional<QBrush> qtBrush(const LogicalBrush& brush) const;
  std::optional<QPen> qtPen() const;
  bool applyRop2();

  // Clipping and saved states (EmfPlayerClip.cpp).
  void setClip(std::optional<QRegion> clip);
  void applyClip();
  QRegion deviceRegion(const RectL& logical) const;
  void combineClip(const QRegion& region, std::uint32_t mode);

  // Text (EmfPlayerText.cpp) and bitmaps (EmfPlayerBitmaps.cpp).
  void drawGlyphs(const DrawText& text);
  void fillDeviceRect(const QRectF& deviceRect, const QBrush& brush);

  const EmfDocument& document_;
  QPainter& painter_;
  QTransform base_;            // the painter's own transform on entry
  QTransform deviceToTarget_;  // reference-device pixels to painter coordinates
  QPointF pixelsPerMm_;
  QRectF clipBox_;  // where clip shapes matter: the picture area and as much again around it
  bool blendModes_ = false;
  bool rasterOps_ = false;
  DeviceContext dc_;
  QTransform toDevice_;  // dc_.logicalToDevice(), kept current
  std::vector<DeviceContext> saved_;
  gdi::HandleTable<GdiObject> objects_;
  bool pathOpen_ = false;
  bool figureClosed_ = false;  // the path's last figure is closed: what follows starts a new one
  QPainterPath path_;          // device pixels
};

}  // namespace emf
