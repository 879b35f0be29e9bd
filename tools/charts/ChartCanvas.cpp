/*
 * Turns drawing calls into the records of an enhanced metafile and hands back its bytes. The
 * constructor opens the picture, saves the device state and sets the coordinates and the clip.
 * Each drawing call then selects the pen, brush, font or text colour it needs, writing records for
 * that only when something changed, and rounds its points to whole units. finish() comes last: it
 * puts stock objects back, deletes the remaining ones, restores the saved state and closes the
 * picture.
 */
#include "tools/charts/ChartCanvas.h"

#include "base/FontSubstitution.h"
#include "media/emf/EmfCommands.h"
#include "media/gdi/GdiConstants.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

// A reference device of exactly 96 pixels to the inch: 1920 pixels are
// 508 mm and 1440 pixels 381 mm, whole millimetres both ways, so the header
// states the resolution without rounding.
const QSize kDevicePixels(1920, 1440);
const QSize kDeviceMillimetres(508, 381);
// Converts the frame to pixels: 10160 hundredths of a millimetre are 4 inches, so 384 pixels.
constexpr double kHundredthsMmPerPixel = 2540.0 / 96.0;

QPoint rounded(QPointF point) {
  return {static_cast<int>(std::lround(point.x())), static_cast<int>(std::lround(point.y()))};
}

// The name has the form #rrggbb, so `none` can't clash with a colour. Alpha isn't part of it.
QString colourKey(std::optional<QColor> colour) { return colour ? colour->name() : QStringLiteral("none"); }

// Where each letter ends, rounded: the dx array that puts the program's own
// glyphs at the program's own advances, with no rounding drift.
std::vector<std::int32_t> advancesOf(const QString& text, const QFont& font) {
  const QFontMetricsF metrics(font);
  std::vector<std::int32_t> dx;
  dx.reserve(static_cast<std::size_t>(text.size()));
  long previous = 0;
  for (qsizetype i = 1; i <= text.size(); ++i) {
    // Each prefix is measured whole and rounded, and the entry is the difference of two rounded
    // ends. Ends at 6.4, 12.8 and 19.2 round to 6, 13 and 19, giving 6, 7, 6; rounding each letter
    // by itself would give 18 in all.
    const long end = std::lround(metrics.horizontalAdvance(text.left(i)));
    dx.push_back(static_cast<std::int32_t>(end - previous));
    previous = end;
  }
  return dx;
}

}  // namespace

// 10 points are 13.33 pixels and become 13. The lower bound of 1 is there because QFont accepts
// only pixel sizes above zero.
int pixelSize(const ChartFont& font) { return std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0))); }

QFont drawingFont(const ChartFont& font) {
  const QByteArray face = font.face.toUtf8();
  // The views passed in and returned own no text, so `face` has to stay alive until the QFont
  // below has its own copy of the name.
  const std::string_view installed =
      substituteFace(std::string_view(face.constData(), static_cast<std::size_t>(face.size())));
  QFont qfont(QString::fromUtf8(installed.data(), static_cast<qsizetype>(installed.size())));
  qfont.setPixelSize(pixelSize(font));
  qfont.setWeight(font.bold ? QFont::Bold : QFont::Normal);
  qfont.setItalic(font.italic);
  return qfont;
}

ChartCanvas::ChartCanvas(QSize frameHundredthsMm)
    : size_(frameHundredthsMm.width() / kHundredthsMmPerPixel, frameHundredthsMm.height() / kHundredthsMmPerPixel) {
  writer_.begin({0, 0, frameHundredthsMm.width(), frameHundredthsMm.height()}, kDevicePixels, kDeviceMillimetres);
  // Rounded up, so a last partial pixel of the frame still lies inside the window and the clip.
  const QSize pixels(static_cast<int>(std::ceil(size_.width())), static_cast<int>(std::ceil(size_.height())));
  // Paired with restoreDC(-1) in finish().
  writer_.saveDC();
  writer_.setWindowOrg({0, 0});
  writer_.setWindowExt(pixels);
  writer_.setViewportOrg({0, 0});
  writer_.setBkMode(gdi::TRANSPARENT);
  writer_.intersectClipRect({0, 0, pixels.width(), pixels.height()});
}

void ChartCanvas::polygon(const QPolygonF& points, QColor fill, std::optional<QColor> outline) {
  usePen(outline);
  useBrush(fill);
  std::vector<QPoint> integral;
  integral.reserve(static_cast<std::size_t>(points.size()));
  for (const QPointF& point : points) integral.push_back(rounded(point));
  writer_.polygon16(integral);
}

void ChartCanvas::rectangle(const QRectF& box, QColor fill, std::optional<QColor> outline) {
  usePen(outline);
  useBrush(fill);
  const QPoint topLeft = rounded(box.topLeft());
  // The far corner is rounded by itself and not as a width, so two boxes sharing an edge meet at
  // the same pixel.
  const QPoint bottomRight = rounded(box.bottomRight());
  // GDI leaves the right and bottom edges out of the outline: one more
  // pixel keeps the outline on the box's own edges.
  const int grow = outline ? 1 : 0;
  writer_.rectangle({topLeft.x(), topLeft.y(), bottomRight.x() + grow, bottomRight.y() + grow});
}

void ChartCanvas::line(QPointF from, QPointF to, QColor colour) {
  usePen(colour);
  writer_.moveTo(rounded(from));
  writer_.lineTo(rounded(to));
}

QSizeF ChartCanvas::textSize(const QString& text, const ChartFont& font) const {
  const QFont qfont = drawingFont(font);
  const QFontMetricsF metrics(qfont);
  double width = 0;
  // Adds up the same whole advances that writeText() records, so a layout based on this width
  // matches the written text.
  for (const std::int32_t advance : advancesOf(text, qfont)) width += advance;
  return {width, metrics.ascent() + metrics.descent()};
}

void ChartCanvas::text(QPointF topLeft, const QString& text, const ChartFont& font, QColor colour) {
  writeText(topLeft, text, font, colour, false);
}

void ChartCanvas::verticalText(QPointF leftBottom, const QString& text, const ChartFont& font, QColor colour) {
  writeText(leftBottom, text, font, colour, true);
}

void ChartCanvas::writeText(QPointF reference, const QString& text, const ChartFont& font, QColor colour,
                            bool vertical) {
  if (text.isEmpty()) return;
  useFont(font, vertical);
  useTextColour(colour);
  const std::vector<std::int32_t> dx = advancesOf(text, drawingFont(font));
  writer_.extTextOutW(rounded(reference), text, dx);
}

std::vector<std::byte> ChartCanvas::finish() {
  // Stock objects back in, so that ours can go.
  const auto release = [this](std::optional<Selected>& selected, std::uint32_t stock) {
    if (!selected) return;
    // An object still selected mustn't be deleted, so the stock object takes its place first. A
    // kind that was never used has nothing to release.
    writer_.selectObject(emf::kStockObjectFlag | stock);
    writer_.deleteObject(selected->handle);
    selected.reset();
  };
  release(pen_, gdi::BLACK_PEN);
  release(brush_, gdi::WHITE_BRUSH);
  release(font_, gdi::SYSTEM_FONT);
  writer_.restoreDC(-1);
  return writer_.finish();
}

void ChartCanvas::usePen(std::optional<QColor> colour) {
  const QString key = colourKey(colour);
  if (pen_ && pen_->key == key) return;
  // No outline still needs a pen: the null pen draws nothing, and black merely fills its colour
  // field.
  const std::uint32_t handle = writer_.createPen(colour ? gdi::PS_SOLID : gdi::PS_NULL, 1, colour.value_or(Qt::black));
  writer_.selectObject(handle);
  // The old pen goes only after the new one is selected, because until then it's still in use;
  // useBrush() and useFont() keep the same order.
  if (pen_) writer_.deleteObject(pen_->handle);
  pen_ = Selected{handle, key};
}

void ChartCanvas::useBrush(QColor colour) {
  const QString key = colourKey(colour);
  if (brush_ && brush_->key == key) return;
  const std::uint32_t handle = writer_.createBrush(gdi::BS_SOLID, colour);
  writer_.selectObject(handle);
  if (brush_) writer_.deleteObject(brush_->handle);
  brush_ = Selected{handle, key};
}

void ChartCanvas::useFont(const ChartFont& font, bool vertical) {
  // The key holds the pixel size, not the points, so 10 and 10.1 points, both 13 pixels, share one
  // font.
  const QString key = QStringLiteral("%1/%2/%3/%4/%5")
                          .arg(font.face)
                          .arg(pixelSize(font))
                          .arg(font.bold)
                          .arg(font.italic)
                          .arg(vertical);
  if (font_ && font_->key == key) return;
  emf::EmfWriter::Font logFont;
  logFont.height = -pixelSize(font);  // the character height, as the program sizes its fonts
  logFont.weight = font.bold ? 700 : 400;
  logFont.italic = font.italic;
  // In tenths of a degree, anticlockwise: 900 turns the baseline by 90 degrees, so the text reads
  // upwards.
  logFont.escapement = vertical ? 900 : 0;
  logFont.orientation = logFont.escapement;
  logFont.face = font.face;
  const std::uint32_t handle = writer_.createFont(logFont);
  writer_.selectObject(handle);
  if (font_) writer_.deleteObject(font_->handle);
  font_ = Selected{handle, key};
}

void ChartCanvas::useTextColour(QColor colour) {
  // The text colour is a setting of the device and not an object, so there's no handle to delete.
  // It starts out unset, and the first text always records it.
  if (textColour_ && *textColour_ == colour) return;
  writer_.setTextColor(colour);
  textColour_ = colour;
}
