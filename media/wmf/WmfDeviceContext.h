#pragma once
// The player's device context: the state the records set and SaveDC/RestoreDC
// keep, and the mapping from the records' logical units to the painter's
// coordinates.

#include "media/wmf/WmfCommand.h"

#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QSizeF>

#include <vector>

namespace wmf {

// Logical coordinates -> painter coordinates: the window (origin, extent) is
// mapped onto the target rectangle. The target plays the part of the
// viewport that the program playing a placeable metafile sets up, so the
// metafile's own viewport records are not used.
class LogicalMapping {
 public:
  LogicalMapping(const QRectF& target, QPointF windowOrigin, QSizeF windowExtent, bool isotropic);

  QPointF map(QPointF logical) const {
    return {target_.left() + (logical.x() - origin_.x()) * scaleX_,
            target_.top() + (logical.y() - origin_.y()) * scaleY_};
  }
  // A rectangle given by its edges, normalised.
  QRectF map(const Rect& rect) const;
  // A rectangle given as x, y, width, height (negative sizes allowed), normalised.
  QRectF mapXywh(const QRect& rect) const;
  // Painter units per logical unit, signed (negative where an axis is flipped).
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }

 private:
  QRectF target_;
  QPointF origin_;
  double scaleX_ = 1;
  double scaleY_ = 1;
};

// The clip region in painter coordinates, on whole units as GDI keeps it on
// whole device pixels; `active` is false while nothing clips.
struct ClipArea {
  bool active = false;
  QRegion region;

  void intersect(const QRectF& area);
  void exclude(const QRectF& area);
};

inline constexpr int kAnisotropicMapMode = 8;
inline constexpr int kIsotropicMapMode = 7;

struct DeviceContext {
  QPointF windowOrigin;
  QSizeF windowExtent{1, 1};
  int mapMode = kAnisotropicMapMode;
  PenObject pen;     // black, one pixel wide
  BrushValue brush;  // white
  SharedFont font;
  QColor textColour = Qt::black;
  QColor bkColour = Qt::white;
  // GDI starts opaque; a picture on a screen paints nothing the records do
  // not draw, so playing starts transparent (SetBkMode still switches).
  bool opaqueBackground = false;
  std::uint16_t textAlign = 0;
  bool windingFill = false;
  int drawMode = 13;  // R2_COPYPEN
  int stretchMode = 1;
  int charExtra = 0;
  QPointF currentPosition;
  ClipArea clip;

  DeviceContext();
};

// The current device context and the saved ones.
class DeviceContextStack {
 public:
  DeviceContext& current() { return current_; }
  const DeviceContext& current() const { return current_; }
  void save();
  // False when `savedDc` names no saved state (the request is then ignored).
  bool restore(int savedDc);

 private:
  DeviceContext current_;
  std::vector<DeviceContext> saved_;
};

}  // namespace wmf
