#pragma once
// EMR_HEADER, the first record: where the picture lies and the reference
// device it was recorded for. The records draw in that device's pixels;
// the frame rectangle (hundredths of a millimetre on the same device) is
// the picture's extent and gives its natural size.

#include "media/MediaResult.h"
#include "media/bytes/ByteReader.h"
#include "media/emf/EmfRecords.h"

#include <QRectF>
#include <QSize>

#include <cstdint>
#include <optional>

namespace emf {

inline constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
inline constexpr std::size_t kEmrHeaderBaseBytes = 88;
inline constexpr std::size_t kEmrHeaderWithMicrometresBytes = 108;

// EmrHeader: bounds (device pixels, inclusive), frame (0.01 mm, inclusive),
// the reference device in pixels and millimetres (and micrometres when the
// header is long enough).
struct EmrHeader {
  RectL bounds;
  RectL frame;
  std::uint32_t signature = 0;
  std::uint32_t version = 0;
  std::uint32_t bytes = 0;
  std::uint32_t records = 0;
  std::uint16_t handles = 0;
  std::uint32_t nDescription = 0;
  std::uint32_t offDescription = 0;
  std::uint32_t nPalEntries = 0;
  SizeL device;
  SizeL millimeters;
  std::optional<SizeL> micrometers;
};

// Reads and checks the header record; `record` covers exactly that record.
MediaResult<EmrHeader> readEmrHeader(ByteReader record);

// Reference-device pixels per millimetre, from micrometres when they agree
// with the millimetres, else from millimetres, else 96 dots per inch.
QPointF devicePixelsPerMillimetre(const EmrHeader& header);

// The frame rectangle in reference-device pixels: the area the picture's
// natural size covers.
QRectF frameInDevicePixels(const EmrHeader& header);

// The bounds rectangle in reference-device pixels (inclusive edges widened
// to cover the last pixel).
QRectF boundsInDevicePixels(const EmrHeader& header);

// Where the picture lies in reference-device pixels: the frame, unless the
// bounds (where the recording device saw the records draw) lie mostly
// outside it; then the frame, at its own size, is moved onto the bounds'
// top-left corner. Some writers store a frame at the origin while their
// records draw at negative coordinates, and the frame alone would show an
// empty corner of the drawing.
QRectF pictureAreaInDevicePixels(const EmrHeader& header);

// The frame converted from hundredths of a millimetre: value x 1440 / 2540.
QSize naturalSizeTwips(const EmrHeader& header);

}  // namespace emf
