// The player's lines and shapes: geometry is built in reference-device
// pixels, then painted (EmfPlayerPaint.cpp) or added to the open path.

#include "media/emf/EmfPlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace emf {

namespace {

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// The parametric angle Qt's arcs use for the point where the ray from the
// centre through `p` meets the ellipse inscribed in `box`.
double ellipseAngle(const QRectF& box, QPointF p) {
  const QPointF c = box.center();
  return degrees(std::atan2(-(p.y() - c.y()) / (box.height() / 2), (p.x() - c.x()) / (box.width() / 2)));
}

bool samePoint(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6; }

// Appends `figure`'s elements to `path` one by one; when `continues`, its
// first point joins the figure `path` stands in. QPainterPath::connectPath
// is not used: after a MOVETOEX it drops that move and joins two figures
// with a straight edge.
void appendFigure(QPainterPath& path, const QPainterPath& figure, bool continues) {
  for (int i = 0; i < figure.elementCount(); ++i) {
    const QPainterPath::Element& e = figure.elementAt(i);
    if (e.isMoveTo()) {
      if (i > 0 || !continues) path.moveTo(e);
    } else if (e.isLineTo()) {
      path.lineTo(e);
    } else if (e.isCurveTo() && i + 2 < figure.elementCount()) {
      path.cubicTo(e, figure.elementAt(i + 1), figure.elementAt(i + 2));
      i += 2;
    }
  }
}

}  // namespace

void EmfPlayer::drawClosedShape(const QPainterPath& devicePath) {
  if (pathOpen_) {
    appendFigure(path_, devicePath, false);
    figureClosed_ = true;
    return;
  }
  paintShape(devicePath, true, true);
}

void EmfPlayer::drawOpenFigure(const QPainterPath& devicePath) {
  if (!pathOpen_) {
    paintShape(devicePath, false, true);
    return;
  }
  // In a path bracket a figure that starts where the open figure stands
  // goes on with it; after CLOSEFIGURE, GDI starts a new figure.
  const bool continues = path_.elementCount() > 0 && devicePath.elementCount() > 0 && !figureClosed_ &&
                         samePoint(path_.currentPosition(), devicePath.elementAt(0));
  appendFigure(path_, devicePath, continues);
  figureClosed_ = false;
}

QPainterPath EmfPlayer::boxPath(BoxShape shape, const RectL& box) const {
  QPainterPath path;
  const auto add = [&](const QRectF& rect) {
    if (shape == BoxShape::Ellipse) {
      path.addEllipse(rect);
    } else {
      path.addRect(rect);
    }
  };
  if (axisAligned()) {
    add(deviceBox(box));
    return path;
  }
  add(QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)).normalized());
  return toDevice_.map(path);
}

QPainterPath EmfPlayer::arcPath(const DrawArc& arc) const {
  // Angles are taken on the device, where GDI measures its arc direction.
  const bool aligned = axisAligned();
  const QRectF box =
      aligned ? deviceBox(arc.box)
              : QRectF(QPointF(arc.box.left, arc.box.top), QPointF(arc.box.right, arc.box.bottom)).normalized();
  if (box.width() <= 0 || box.height() <= 0) return {};
  const auto place = [&](QPointF logical) { return aligned ? toDevice(logical) : logical; };
  const double start = ellipseAngle(box, place(arc.start));
  double sweep = ellipseAngle(box, place(arc.end)) - start;
  if (dc_.arcDirection == gdi::AD_CLOCKWISE) {
    if (sweep >= 0) sweep -= 360;
  } else if (sweep <= 0) {
    sweep += 360;
  }
  QPainterPath path;
  switch (arc.shape) {
    case ArcShape::Pie: path.moveTo(box.center()); break;
    case ArcShape::ArcTo: path.moveTo(place(dc_.position)); break;
    default: path.arcMoveTo(box, start); break;
  }
  path.arcTo(box, start, sweep);
  if (arc.shape == ArcShape::Pie || arc.shape == ArcShape::Chord) path.closeSubpath();
  return aligned ? path : toDevice_.map(path);
}

void EmfPlayer::operator()(const MoveTo& command) {
  dc_.position = command.to;
  if (!pathOpen_) return;
  path_.moveTo(toDevice(command.to));
  figureClosed_ = false;
}

void EmfPlayer::operator()(const LineTo& command) {
  QPainterPath line(toDevice(dc_.position));
  line.lineTo(toDevice(command.to));
  dc_.position = command.to;
  drawOpenFigure(line);
}

void EmfPlayer::operator()(const DrawBox& command) { drawClosedShape(boxPath(command.shape, command.box)); }

void EmfPlayer::operator()(const DrawRoundRect& command) {
  const RectL& b = command.box;
  QPainterPath path;
  if (axisAligned()) {
    const double rx = std::abs(command.corner.cx * toDevice_.m11()) / 2;
    const double ry = std::abs(command.corner.cy * toDevice_.m22()) / 2;
    path.addRoundedRect(deviceBox(b), rx, ry);
  } else {
    path.addRoundedRect(QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom)).normalized(),
                        std::abs(command.corner.cx) / 2.0, std::abs(command.corner.cy) / 2.0);
    path = toDevice_.map(path);
  }
  drawClosedShape(path);
}

void EmfPlayer::operator()(const DrawArc& command) {
  const QPainterPath path = arcPath(command);
  if (path.isEmpty()) return;
  switch (command.shape) {
    case ArcShape::Arc: drawOpenFigure(path); break;
    case ArcShape::ArcTo: {
      drawOpenFigure(path);
      const auto back = toDevice_.inverted();
      dc_.position = back.map(path.currentPosition());
      break;
    }
    default: drawClosedShape(path); break;
  }
}

void EmfPlayer::operator()(const DrawAngleArc& command) {
  const QPointF c = command.center;
  const double r = command.radius;
  QPainterPath path(dc_.position);
  path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), command.startAngle, command.sweepAngle);
  dc_.position = path.currentPosition();
  drawOpenFigure(toDevice_.map(path));
}

void EmfPlayer::operator()(const DrawPoly& command) {
  const QPolygonF points = toDevice_.map(QPolygonF(command.points));
  if (points.isEmpty()) return;
  const bool continues = command.shape == PolyShape::PolylineTo || command.shape == PolyShape::PolyBezierTo;
  QPainterPath path(continues ? toDevice(dc_.position) : points.first());
  const qsizetype first = continues ? 0 : 1;
  if (command.shape == PolyShape::PolyBezier || command.shape == PolyShape::PolyBezierTo) {
    qsizetype i = first;
    for (; i + 2 < points.size(); i += 3) path.cubicTo(points[i], points[i + 1], points[i + 2]);
    if (continues && i > 0) dc_.position = command.points[i - 1];
  } else {
    for (qsizetype i = first; i < points.size(); ++i) path.lineTo(points[i]);
    if (continues) dc_.position = command.points.last();
  }
  if (command.shape == PolyShape::Polygon) {
    path.closeSubpath();
    drawClosedShape(path);
  } else {
    drawOpenFigure(path);
  }
}

void EmfPlayer::operator()(const DrawPolyPoly& command) {
  QPainterPath path;
  for (const QPolygon& poly : command.polys) {
    const QPolygonF points = toDevice_.map(QPolygonF(poly));
    if (points.isEmpty()) continue;
    path.moveTo(points.first());
    for (qsizetype i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    if (command.closed) path.closeSubpath();
  }
  if (command.closed) {
    drawClosedShape(path);
  } else {
    drawOpenFigure(path);
  }
}

void EmfPlayer::operator()(const SetPixel& command) {
  if (pathOpen_) return;
  const QPointF at = toDevice(command.at);
  fillDeviceRect(QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1), QBrush(command.colour.toQColor()));
}

void EmfPlayer::operator()(const FillRegion& command) {
  std::optional<QBrush> brush = qtBrush(dc_.brush);
  if (command.brush) {
    brush.reset();
    if (const auto stock = stockObject(*command.brush)) {
      if (const auto* logical = std::get_if<LogicalBrush>(&*stock)) brush = qtBrush(*logical);
    } else if (const GdiObject* made = objects_.find(*command.brush)) {
      if (const auto* logical = std::get_if<LogicalBrush>(made)) brush = qtBrush(*logical);
    }
  }
  if (!brush) return;
  QPainterPath path;
  for (const RectL& r : command.rects) {
    path.addRect(QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized());
  }
  fillDevicePath(path, *brush);
}

}  // namespace emf
