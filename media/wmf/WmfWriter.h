#pragma once
// Writes placeable metafiles with the record set of the program's own
// pictures (text with per-character spacing, brush-filled bars, bitmaps,
// clipping), for the content compiler that makes the word-processor pages.
// What it writes the player reads back exactly.
//
// Coordinates are logical units of the window the caller sets; values beyond
// the 16-bit range the format stores are saturated.

#include "media/gdi/GdiConstants.h"
#include "media/wmf/WmfObjects.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace wmf {

// Ternary raster operations the program's pictures use.
namespace RasterOperation {
inline constexpr std::uint32_t SrcCopy = gdi::SRCCOPY;
inline constexpr std::uint32_t SrcPaint = gdi::SRCPAINT;
inline constexpr std::uint32_t SrcAnd = gdi::SRCAND;
inline constexpr std::uint32_t SrcInvert = gdi::SRCINVERT;
inline constexpr std::uint32_t NotSrcCopy = gdi::NOTSRCCOPY;
inline constexpr std::uint32_t PatCopy = gdi::PATCOPY;
inline constexpr std::uint32_t PatInvert = gdi::PATINVERT;
inline constexpr std::uint32_t DstInvert = gdi::DSTINVERT;
inline constexpr std::uint32_t Blackness = gdi::BLACKNESS;
inline constexpr std::uint32_t Whiteness = gdi::WHITENESS;
}  // namespace RasterOperation

class WmfWriter {
 public:
  using ObjectHandle = std::uint16_t;

  // Starts a metafile whose placeable bounding box is `boundsTwips`.
  explicit WmfWriter(const QRect& boundsTwips);

  void setWindowOrg(QPoint origin);
  void setWindowExt(QSize extent);

  // Objects take the lowest free slot of the table, as players expect.
  ObjectHandle createFont(const FontObject& font);
  ObjectHandle createBrush(const LogBrush& brush);
  ObjectHandle createPen(const PenObject& pen);
  void selectObject(ObjectHandle handle);
  void deleteObject(ObjectHandle handle);

  void setTextColor(const QColor& colour);
  void setBkColor(const QColor& colour);
  void setBkMode(bool opaque);
  void setTextAlign(std::uint16_t mode);
  void setStretchBltMode(std::uint16_t mode);

  // Text bytes in the selected font's character set; `dx` empty or exactly
  // one distance per byte (anything else is the caller's mistake, and no
  // spacing is written); `rect` with ETO_OPAQUE or ETO_CLIPPED in `options`.
  void extTextOut(QPoint at, const QByteArray& text, std::span<const std::int16_t> dx = {}, std::uint16_t options = 0,
                  const std::optional<Rect>& rect = std::nullopt);
  // The same with `text` encoded in the selected font's character set.
  void extTextOut(QPoint at, const QString& text, std::span<const std::int16_t> dx = {}, std::uint16_t options = 0,
                  const std::optional<Rect>& rect = std::nullopt);

  // `rect`: x, y, width, height.
  void patBlt(const QRect& rect, std::uint32_t rasterOperation = RasterOperation::PatCopy);
  // The whole of `image` as a 24-bit DIB stretched onto `dest` (x, y, width, height).
  void stretchDib(const QRect& dest, const QImage& image, std::uint32_t rasterOperation = RasterOperation::SrcCopy);
  // A picture with a transparent background, the way clip art stores it: a
  // mask (black where `image` is opaque) with SRCAND, then the picture (black
  // where transparent) with SRCPAINT.
  void maskedStretchDib(const QRect& dest, const QImage& image);

  void saveDc();
  void restoreDc(int savedDc = -1);
  void intersectClipRect(const Rect& rect);
  // An escape record with a comment (MFCOMMENT): players ignore it.
  void escapeComment(const QByteArray& comment);

  // The complete file: placeable header with its checksum, metafile header
  // with the sizes, the records and the end-of-file record.
  std::vector<std::byte> finish();

 private:
  struct Slot {
    bool used = false;
    std::uint8_t charSet = CharacterSet::Ansi;  // fonts only
  };

  class Record;
  void append(const Record& record);
  ObjectHandle takeSlot(std::uint8_t charSet);

  Rect bounds_;
  ByteWriter records_;
  std::uint32_t maxRecordWords_ = 0;
  std::vector<Slot> slots_;
  std::uint8_t selectedCharSet_ = CharacterSet::Ansi;
};

}  // namespace wmf
