#pragma once
// Writes enhanced metafiles with the record set of the program's own charts
// (the content compiler draws the 3-D pie and column charts with it): the
// header, window and viewport, pens, brushes and fonts, lines, rectangles,
// polygons, text with dx spacing, clip rectangles, saved states and the
// end-of-file record. finish() fills in the header's byte, record and
// handle counts.
//
//   emf::EmfWriter writer;
//   writer.begin({0, 0, 10049, 6689}, QSize(800, 600), QSize(217, 163));
//   const auto pen = writer.createPen(gdi::PS_SOLID, 1, Qt::black);
//   writer.selectObject(pen);
//   writer.rectangle({10, 10, 200, 120});
//   const std::vector<std::byte> file = writer.finish();

#include "media/bytes/ByteWriter.h"
#include "media/emf/EmfRecords.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace emf {

class EmfWriter {
 public:
  // The font of ExtCreateFontIndirectW: height < 0 is the character height,
  // > 0 the cell height (logical units); escapement in tenths of a degree,
  // anticlockwise, turns the baseline (axis titles).
  struct Font {
    std::int32_t height = -12;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charSet = 0;
    QString face = QStringLiteral("Arial");
  };

  // Starts a metafile: `frame` in hundredths of a millimetre as the header
  // stores it (its size is right - left by bottom - top), for a reference
  // device of `devicePixels` covering `deviceMillimetres`.
  void begin(const emf::RectL& frame, QSize devicePixels, QSize deviceMillimetres);

  void setWindowExt(QSize extent);
  void setWindowOrg(QPoint origin);
  void setViewportOrg(QPoint origin);

  // Objects take the lowest free handle index, as GDI hands them out.
  std::uint32_t createPen(std::uint32_t style, std::int32_t width, QColor colour);
  std::uint32_t createBrush(std::uint32_t style, QColor colour, std::uint32_t hatch = 0);
  std::uint32_t createFont(const Font& font);
  // Handles with the high bit set select stock objects.
  void selectObject(std::uint32_t handle);
  void deleteObject(std::uint32_t handle);
  void selectPalette(std::uint32_t handle);

  void setBkMode(std::uint32_t mode);
  void setTextColor(QColor colour);
  void setBkColor(QColor colour);

  void moveTo(QPoint point);
  void lineTo(QPoint point);
  // Edges as GDI takes them: right and bottom are left out of the shape.
  void rectangle(const emf::RectL& box);
  // Points are stored as 16-bit values; coordinates beyond that range are
  // clamped to it.
  void polygon16(std::span<const QPoint> points);
  // `dx`: one advance per UTF-16 unit (logical units), or empty.
  void extTextOutW(QPoint reference, const QString& text, std::span<const std::int32_t> dx = {},
                   std::uint32_t options = 0, const emf::RectL& rectangle = {});

  void excludeClipRect(const emf::RectL& rect);
  void intersectClipRect(const emf::RectL& rect);
  void saveDC();
  // Negative: relative to the newest saved state (-1 is the newest).
  void restoreDC(std::int32_t saved = -1);

  // Ends the metafile and returns the complete file image.
  std::vector<std::byte> finish();

 private:
  void beginRecord(std::uint32_t type);
  void endRecord();
  void rectL(const emf::RectL& rect);
  void pointRecord(std::uint32_t type, QPoint point);
  void rectRecord(std::uint32_t type, const emf::RectL& rect);
  void valueRecord(std::uint32_t type, std::uint32_t value);
  std::uint32_t takeHandle();

  ByteWriter out_;
  std::size_t recordStart_ = 0;
  std::uint32_t records_ = 0;
  std::vector<bool> handlesInUse_{true};  // index 0 is the metafile itself
};

}  // namespace emf
