#pragma once
// The surface the chart drawers paint on: filled polygons, lines and text,
// recorded as an enhanced metafile through emf::EmfWriter. Logical units are
// pixels of a 96-dots-per-inch reference device, so a chart shown at its
// natural size maps one unit onto one screen pixel and its text is set at
// whole pixel sizes. Pens, brushes and fonts are made only when the colour
// or font changes, and the one they replace is deleted.
//
// Text is measured with the font the program draws metafile text with (the
// design face's installed substitute at the same pixel size) and written
// with a dx array from those measures, so it lands where it was laid out.
// Measuring needs a running QGuiApplication.

#include "media/emf/EmfWriter.h"
#include "reading/charts/ChartData.h"

#include <QColor>
#include <QFont>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class ChartCanvas {
 public:
  explicit ChartCanvas(QSize frameHundredthsMm);

  // The frame in logical units (pixels at natural size).
  QSizeF size() const { return size_; }

  // Filled with `fill`, outlined one pixel wide unless `outline` is empty.
  void polygon(const QPolygonF& points, QColor fill, std::optional<QColor> outline);
  void rectangle(const QRectF& box, QColor fill, std::optional<QColor> outline);
  void line(QPointF from, QPointF to, QColor colour);

  // The text's advance and its cell height (ascent plus descent).
  QSizeF textSize(const QString& text, const ChartFont& font) const;
  // Horizontal text with its cell's top-left corner at `topLeft`.
  void text(QPointF topLeft, const QString& text, const ChartFont& font, QColor colour);
  // Text reading upwards, its cell's left edge at `leftBottom.x` and its
  // first letter at `leftBottom.y`.
  void verticalText(QPointF leftBottom, const QString& text, const ChartFont& font, QColor colour);

  // Ends the picture and returns the complete file image.
  std::vector<std::byte> finish();

 private:
  void usePen(std::optional<QColor> colour);
  void useBrush(QColor colour);
  void useFont(const ChartFont& font, bool vertical);
  void useTextColour(QColor colour);
  void writeText(QPointF reference, const QString& text, const ChartFont& font, QColor colour, bool vertical);

  emf::EmfWriter writer_;
  QSizeF size_;
  struct Selected {
    std::uint32_t handle = 0;
    QString key;
  };
  std::optional<Selected> pen_;
  std::optional<Selected> brush_;
  std::optional<Selected> font_;
  std::optional<QColor> textColour_;
};

// The font the program draws `font` with: the design face's substitute at
// the pixel size the points give at 96 dots per inch.
QFont drawingFont(const ChartFont& font);
int pixelSize(const ChartFont& font);
