#include "media/wmf/WmfShapePainter.h"

#include "media/gdi/HatchStyle.h"
#include "media/gdi/PenDashes.h"
#include "media/gdi/PlayerLimits.h"
#include "media/gdi/RasterOp.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wmf {

namespace {

using Paint = gdi::RasterPlan::Paint;

Qt::PenCapStyle capStyle(std::uint16_t penStyle) {
  switch (penStyle & PenStyle::EndCapMask) {
    case PenStyle::EndCapSquare: return Qt::SquareCap;
    case PenStyle::EndCapFlat: return Qt::FlatCap;
    default: return Qt::RoundCap;
  }
}

Qt::PenJoinStyle joinStyle(std::uint16_t penStyle) {
  switch (penStyle & PenStyle::JoinMask) {
    case PenStyle::JoinBevel: return Qt::BevelJoin;
    case PenStyle::JoinMiter: return Qt::MiterJoin;
    default: return Qt::RoundJoin;
  }
}

// Pen widths are logical units along x; as in GDI the thinnest pen is one
// pixel (one painter unit) at any scale.
QPen qtPen(const PenObject& pen, double scaleX) {
  const std::uint16_t style = pen.penStyle & PenStyle::StyleMask;
  if (style == PenStyle::Null) return QPen(Qt::NoPen);
  const double width = std::min(std::max(std::abs(pen.width * scaleX), 1.0), gdi::kMaxPenWidth);
  QPen result(pen.colorRef.toQColor(), width);
  // GDI draws dashes and dots only with pens one pixel wide, in its pixel
  // patterns.
  if (width < 1.5) {
    if (const QList<qreal> dashes = gdi::usableDashes(gdi::standardDashes(style, false)); !dashes.isEmpty()) {
      result.setDashPattern(dashes);
    }
  }
  result.setCapStyle(capStyle(pen.penStyle));
  result.setJoinStyle(joinStyle(pen.penStyle));
  return result;
}

QColor planColour(const QColor& colour, Paint paint) {
  switch (paint) {
    case Paint::Black: return Qt::black;
    case Paint::White: return Qt::white;
    case Paint::InvertedSource: return QColor(QRgb(colour.rgb() ^ 0x00FFFFFF));
    default: return colour;
  }
}

void recolour(QPen& pen, QBrush& brush, Paint paint) {
  if (paint != Paint::Black && paint != Paint::White && paint != Paint::InvertedSource) return;
  pen.setColor(planColour(pen.color(), paint));
  if (brush.style() == Qt::TexturePattern) brush = QBrush(planColour(Qt::black, paint));
  if (brush.style() != Qt::NoBrush) brush.setColor(planColour(brush.color(), paint));
}

bool isHatched(const QBrush& brush) { return brush.style() >= Qt::HorPattern && brush.style() <= Qt::DiagCrossPattern; }

// Draws one shape with the context's pen, brush (when `filled`) and draw
// mode; `bounds` (painter coordinates) decides whether it can show at all.
template <typename Draw>
void paintShape(const PaintTarget& target, const DeviceContext& dc, const LogicalMapping& mapping, bool filled,
                const QRectF& bounds, Draw draw) {
  QPen pen = qtPen(dc.pen, mapping.scaleX());
  const double margin = pen.widthF() + 1;
  if (!bounds.adjusted(-margin, -margin, margin, margin).intersects(target.visible)) return;
  const gdi::RasterPlan plan = gdi::planFor(gdi::binaryOpForDrawMode(dc.drawMode), target.rasterOps);
  if (plan.paint == Paint::Nothing) return;
  QBrush brush = filled ? qtBrush(dc.brush) : QBrush();
  recolour(pen, brush, plan.paint);
  QPainter& painter = target.painter;
  if (plan.paint == Paint::Composite) painter.setCompositionMode(plan.mode);
  if (isHatched(brush) && dc.opaqueBackground) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(dc.bkColour);
    draw(painter);
  }
  if (pen.style() == Qt::CustomDashLine && dc.opaqueBackground) {
    QPen gaps = pen;  // opaque mode fills the gaps of styled lines
    gaps.setStyle(Qt::SolidLine);
    gaps.setColor(dc.bkColour);
    painter.setPen(gaps);
    painter.setBrush(Qt::NoBrush);
    draw(painter);
  }
  painter.setPen(pen);
  painter.setBrush(brush);
  draw(painter);
  if (plan.paint == Paint::Composite) painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QPolygonF mapPoints(const std::vector<QPoint>& points, const LogicalMapping& mapping) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const QPoint& point : points) polygon.append(mapping.map(point));
  return polygon;
}

// Angles on the ellipse as Qt's arcs take them: the direction from the centre,
// measured on the ellipse squeezed to a circle, counter-clockwise on screen.
double ellipseAngle(const QRectF& box, QPointF point) {
  const QPointF centre = box.center();
  const double x = (point.x() - centre.x()) / (box.width() / 2);
  const double y = (point.y() - centre.y()) / (box.height() / 2);
  return std::atan2(-y, x) * 180.0 / std::numbers::pi;
}

QPainterPath arcPath(const ArcShape& arc, const LogicalMapping& mapping) {
  const QRectF box = mapping.map(arc.box);
  QPainterPath path;
  if (box.width() <= 0 || box.height() <= 0) return path;
  const double start = ellipseAngle(box, mapping.map(arc.start));
  double sweep = ellipseAngle(box, mapping.map(arc.end)) - start;
  while (sweep <= 0) sweep += 360;  // equal angles draw the whole ellipse
  if (arc.kind == ArcShape::Kind::Pie) {
    path.moveTo(box.center());
  } else {
    path.arcMoveTo(box, start);
  }
  path.arcTo(box, start, sweep);
  if (arc.kind != ArcShape::Kind::Arc) path.closeSubpath();
  return path;
}

}  // namespace

QBrush qtBrush(const BrushValue& brush) {
  const QColor colour = brush.logBrush.colorRef.toQColor();
  switch (brush.logBrush.brushStyle) {
    case BrushStyle::Null: return QBrush();
    case BrushStyle::Hatched: return QBrush(colour, gdi::hatchBrushStyle(brush.logBrush.brushHatch));
    case BrushStyle::DibPattern:
    case BrushStyle::DibPatternPt: return brush.pattern.isNull() ? QBrush(colour) : QBrush(brush.pattern);
    default: return QBrush(colour);
  }
}

void paintLineTo(const PaintTarget& target, const DeviceContext& dc, const LogicalMapping& mapping,
                 const LineTo& line) {
  const QLineF device(mapping.map(dc.currentPosition), mapping.map(line.point));
  const QRectF bounds = QRectF(device.p1(), device.p2()).normalized();
  paintShape(target, dc, mapping, false, bounds, [&](QPainter& painter) { painter.drawLine(device); });
}

void paintPolyline(const PaintTarget& target, const DeviceContext& dc, const LogicalMapping& mapping,
                   const Polyline& polyline) {
  const QPolygonF points = mapPoints(polyline.points, mapping);
  paintShape(target, dc, mapping, false, points.boundingRect(),
             [&](QPainter& painter) { painter.drawPolyline(points); });
}

void paintPolygon(const PaintTarget& target, const DeviceContext& dc, const LogicalMapping& mapping,
                  const Polygon& polygon) {
  const QPolygonF points = mapPoints(polygon.points, mapping);
  const Qt::FillRule rule = dc.windingFill ? Qt::WindingFill : Qt::OddEvenFill;
  paintShape(target, dc, mapping, true, points.boundingRect(),
             [&](QPainter& painter) { painter.drawPolygon(points, rule); });
}

void paintPolyPolygon(const PaintTarget& target, const DeviceContext& dc, const LogicalMapping& mapping,
                      const PolyPolygon& polygons) {
  QPainterPath path;
  path.setFillRule(dc.windingFill ? Qt::WindingFill : Qt::OddEvenFill);
  for (const auto& polygon : polygons.polygons) {
    QPolygonF points = mapPoints(polygon, mapping);
    if (!points.isEmpty() && points.first() != points.last()) points.append(points.first());
    path.addPolygon(points);
  }
  paintShape(target, dc, mapping, true, path.boundingRect(), [&](QPainter& painter) { painter.drawPath(path); });
}

void paintRectangle(const PaintTarget& target, const DeviceContext& dc, const LogicalMapping& mapping,
                    const Rectangle& rectangle) {
  const QRectF rect = mapping.map(rectangle.rect);
  paintShape(target, dc, mapping, true, rect, [&](QPainter& painter) { painter.drawRect(rect); });
}

void paintRoundRect(const PaintTarget& target, const DeviceContext& dc, const LogicalMapping& mapping,
                    const RoundRect& roundRect) {
  const QRectF rect = mapping.map(roundRect.rect);
  const double radiusX = std::abs(roundRect.corner.width() * mapping.scaleX()) / 2;
  const double radiusY = std::abs(roundRect.corner.height() * mapping.scaleY()) / 2;
  paintShape(target, dc, mapping, true, rect,
             [&](QPainter& painter) { painter.drawRoundedRect(rect, radiusX, radiusY); });
}

void paintEllipse(const PaintTarget& target, const DeviceContext& dc, const LogicalMapping& mapping,
                  const Ellipse& ellipse) {
  const QRectF rect = mapping.map(ellipse.rect);
  paintShape(target, dc, mapping, true, rect, [&](QPainter& painter) { painter.drawEllipse(rect); });
}

void paintArc(const PaintTarget& target, const DeviceContext& dc, const LogicalMapping& mapping, const ArcShape& arc) {
  const QPainterPath path = arcPath(arc, mapping);
  if (path.isEmpty()) return;
  const bool filled = arc.kind != ArcShape::Kind::Arc;
  paintShape(target, dc, mapping, filled, path.boundingRect(), [&](QPainter& painter) { painter.drawPath(path); });
}

void paintPixel(const PaintTarget& target, const LogicalMapping& mapping, const SetPixel& pixel) {
  const QRectF dot(mapping.map(pixel.point), QSizeF(1, 1));
  if (dot.intersects(target.visible)) target.painter.fillRect(dot, pixel.colour);
}

}  // namespace wmf
