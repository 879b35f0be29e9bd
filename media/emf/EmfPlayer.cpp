// The player's frame: setting up the mapping from reference-device pixels
// to the target, the command loop, device-context settings and objects.

#include "media/emf/EmfPlayer.h"

#include "media/gdi/PlayerLimits.h"

#include <QPaintEngine>

#include <algorithm>
#include <bit>
#include <cmath>

namespace emf {

namespace {

// Rounding noise in the frame conversion (6350 hundredths of a millimetre
// at 96 dots per inch is 240.00000000000003 pixels) is snapped away, so a
// picture drawn at its device size maps pixel for pixel.
double snapped(double value) {
  const double whole = std::round(value);
  return std::abs(value - whole) < 1e-9 ? whole : value;
}

QTransform mapRectOnto(const QRectF& from, const QRectF& to) {
  const double sx = snapped(from.width() != 0 ? to.width() / from.width() : 1.0);
  const double sy = snapped(from.height() != 0 ? to.height() / from.height() : 1.0);
  return QTransform(sx, 0, 0, sy, snapped(to.x() - from.x() * sx), snapped(to.y() - from.y() * sy));
}

bool finite(const QTransform& t) {
  for (const double v : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// SetMiterLimit carries an integer in the format, a float in some files.
double miterLimitFrom(std::uint32_t value) {
  const double limit = value > 0xFFFF ? static_cast<double>(std::bit_cast<float>(value)) : value;
  return std::isfinite(limit) ? std::clamp(limit, 1.0, 100.0) : 10.0;
}

}  // namespace

void EmfPlayer::play(const EmfDocument& document, QPainter& painter, const QRectF& target) {
  if (!painter.isActive() || target.isEmpty()) return;
  EmfPlayer player(document, painter, target);
  player.run();
}

EmfPlayer::EmfPlayer(const EmfDocument& document, QPainter& painter, const QRectF& target)
    : document_(document),
      painter_(painter),
      base_(painter.transform()),
      deviceToTarget_(mapRectOnto(pictureAreaInDevicePixels(document.header), target)),
      pixelsPerMm_(devicePixelsPerMillimetre(document.header)),
      clipBox_(pictureAreaInDevicePixels(document.header)),
      dc_(initialDeviceContext()),
      objects_(document.handleCount) {
  clipBox_.adjust(-clipBox_.width(), -clipBox_.height(), clipBox_.width(), clipBox_.height());
  if (const QPaintEngine* engine = painter.paintEngine()) {
    blendModes_ = engine->hasFeature(QPaintEngine::BlendModes);
    rasterOps_ = engine->hasFeature(QPaintEngine::RasterOpModes);
  }
  mappingChanged();
}

void EmfPlayer::run() {
  painter_.save();  // the caller's state
  painter_.save();  // the level clipping is applied on; see applyClip()
  applyClip();
  for (const Command& command : document_.commands) std::visit(*this, command);
  painter_.restore();
  painter_.restore();
}

void EmfPlayer::mappingChanged() {
  const QTransform candidate = dc_.logicalToDevice();
  if (finite(candidate)) {
    toDevice_ = candidate;
  } else {
    dc_.world.reset();  // a transform that overflowed is refused, as GDI refuses it
    toDevice_ = dc_.logicalToDevice();
  }
}

bool EmfPlayer::axisAligned() const { return toDevice_.m12() == 0 && toDevice_.m21() == 0; }

double EmfPlayer::deviceLength(QPointF logicalVector) const {
  const QPointF mapped = toDevice_.map(logicalVector) - toDevice_.map(QPointF(0, 0));
  return std::hypot(mapped.x(), mapped.y());
}

QRectF EmfPlayer::deviceBox(const RectL& box) const {
  QRectF rect = QRectF(toDevice(QPointF(box.left, box.top)), toDevice(QPointF(box.right, box.bottom))).normalized();
  rect.setRight(std::max(rect.left(), rect.right() - 1));
  rect.setBottom(std::max(rect.top(), rect.bottom() - 1));
  return rect;
}

void EmfPlayer::useDeviceSpace(bool stroke) {
  // Strokes run through pixel centres: half a device pixel right and down.
  const QTransform shift = stroke ? QTransform::fromTranslate(0.5, 0.5) : QTransform();
  painter_.setTransform(shift * deviceToTarget_ * base_);
}

void EmfPlayer::operator()(const SetDcValue& command) {
  const std::uint32_t v = command.value;
  switch (command.which) {
    case DcValue::MapMode:
      setMapMode(dc_.page, v, pixelsPerMm_);
      mappingChanged();
      break;
    case DcValue::BkMode:
      if (v == gdi::TRANSPARENT || v == gdi::OPAQUE) dc_.bkMode = v;
      break;
    case DcValue::PolyFillMode:
      if (v == gdi::ALTERNATE || v == gdi::WINDING) dc_.polyFillMode = v;
      break;
    case DcValue::Rop2:
      if (v >= gdi::R2_BLACK && v <= gdi::R2_WHITE) dc_.rop2 = v;
      break;
    case DcValue::StretchBltMode: dc_.stretchBltMode = v; break;
    case DcValue::TextAlign: dc_.textAlign = v; break;
    case DcValue::ArcDirection:
      if (v == gdi::AD_COUNTERCLOCKWISE || v == gdi::AD_CLOCKWISE) dc_.arcDirection = v;
      break;
    case DcValue::MiterLimit: dc_.miterLimit = miterLimitFrom(v); break;
  }
}

void EmfPlayer::operator()(const SetDcColour& command) {
  (command.which == DcColour::Text ? dc_.textColour : dc_.backgroundColour) = command.colour.toQColor();
}

void EmfPlayer::operator()(const SetDcPoint& command) {
  const QPointF value = command.value;
  switch (command.which) {
    case DcPoint::WindowExt: setWindowExt(dc_.page, QSizeF(value.x(), value.y())); break;
    case DcPoint::WindowOrg: dc_.page.windowOrg = value; break;
    case DcPoint::ViewportExt: setViewportExt(dc_.page, QSizeF(value.x(), value.y())); break;
    case DcPoint::ViewportOrg: dc_.page.viewportOrg = value; break;
    case DcPoint::BrushOrg: return;  // patterns start at the device origin
  }
  mappingChanged();
}

void EmfPlayer::operator()(const ScaleExtent& command) {
  const QSizeF& current = command.viewport ? dc_.page.viewportExt : dc_.page.windowExt;
  const QSizeF scaled(current.width() * command.xNum / command.xDenom,
                      current.height() * command.yNum / command.yDenom);
  if (command.viewport) {
    setViewportExt(dc_.page, scaled);
  } else {
    setWindowExt(dc_.page, scaled);
  }
  mappingChanged();
}

void EmfPlayer::operator()(const ChangeWorldTransform& command) {
  switch (command.mode) {
    case WorldTransformMode::Identity: dc_.world.reset(); break;
    case WorldTransformMode::Set: dc_.world = command.transform; break;
    case WorldTransformMode::LeftMultiply: dc_.world = command.transform * dc_.world; break;
    case WorldTransformMode::RightMultiply: dc_.world = dc_.world * command.transform; break;
  }
  mappingChanged();
}

void EmfPlayer::operator()(const CreateObject& command) { objects_.put(command.index, command.object); }

void EmfPlayer::operator()(const SelectObject& command) {
  std::optional<GdiObject> object = stockObject(command.handle);
  if (!object) {
    if (const GdiObject* made = objects_.find(command.handle)) object = *made;
  }
  if (!object) return;
  if (const auto* pen = std::get_if<LogicalPen>(&*object)) dc_.pen = *pen;
  if (const auto* brush = std::get_if<LogicalBrush>(&*object)) dc_.brush = *brush;
  if (const auto* font = std::get_if<LogicalFont>(&*object)) dc_.font = *font;
}

void EmfPlayer::operator()(const DeleteObject& command) { objects_.remove(command.index); }

void EmfPlayer::operator()(const SaveDc&) {
  if (saved_.size() < gdi::kMaxSavedStates) saved_.push_back(dc_);
}

void EmfPlayer::operator()(const RestoreDc& command) {
  const auto count = static_cast<std::int64_t>(saved_.size());
  const std::int64_t index = command.saved < 0 ? count + command.saved : std::int64_t{command.saved} - 1;
  if (command.saved == 0 || index < 0 || index >= count) return;
  const bool clipChanged = dc_.clip != saved_[static_cast<std::size_t>(index)].clip;
  dc_ = saved_[static_cast<std::size_t>(index)];
  saved_.resize(static_cast<std::size_t>(index));
  mappingChanged();
  if (clipChanged) applyClip();
}

}  // namespace emf
