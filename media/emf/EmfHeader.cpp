#include "media/emf/EmfHeader.h"

#include <cmath>
#include <cstdlib>

namespace emf {

namespace {

// Frames beyond about 2.6 km are not pictures; the limit keeps every later
// conversion far from integer overflow.
constexpr std::int64_t kMaxFrameCoordinate = std::int64_t{1} << 28;
constexpr double kFallbackPixelsPerMillimetre = 96.0 / 25.4;

bool frameInRange(const RectL& frame) {
  for (const std::int64_t v :
       {std::int64_t{frame.left}, std::int64_t{frame.top}, std::int64_t{frame.right}, std::int64_t{frame.bottom}}) {
    if (std::llabs(v) > kMaxFrameCoordinate) return false;
  }
  return frame.right > frame.left && frame.bottom > frame.top;
}

double pixelsPerMillimetre(std::int32_t pixels, std::int32_t millimetres, std::optional<std::int32_t> micrometres) {
  if (pixels <= 0 || millimetres <= 0) return kFallbackPixelsPerMillimetre;
  // Some writers store micrometres that disagree with the millimetres by
  // orders of magnitude; trust them only when they refine the same value.
  if (micrometres && *micrometres > 0 && std::abs(*micrometres / 1000.0 - millimetres) <= 1.0) {
    return pixels * 1000.0 / *micrometres;
  }
  return static_cast<double>(pixels) / millimetres;
}

// A frame that shows less than this share of the bounds does not frame the
// drawing. Writers that crop their drawing with the frame still show most
// of it.
constexpr double kFramedShareOfBounds = 0.25;

double area(const QRectF& rect) { return rect.isValid() ? rect.width() * rect.height() : 0.0; }

}  // namespace

MediaResult<EmrHeader> readEmrHeader(ByteReader record) {
  EmrHeader header;
  record.skip(8);  // type and size, checked by the caller
  header.bounds = readRectL(record);
  header.frame = readRectL(record);
  header.signature = record.u32le();
  header.version = record.u32le();
  header.bytes = record.u32le();
  header.records = record.u32le();
  header.handles = record.u16le();
  record.skip(2);  // reserved
  header.nDescription = record.u32le();
  header.offDescription = record.u32le();
  header.nPalEntries = record.u32le();
  header.device = readSizeL(record);
  header.millimeters = readSizeL(record);
  if (!record.ok()) return MediaError{"EMF: header record too short"};
  if (header.signature != kEmfSignature) return MediaError{"EMF: no \" EMF\" signature in the header"};
  if (record.size() >= kEmrHeaderWithMicrometresBytes) {
    record.seek(100);
    header.micrometers = readSizeL(record);
  }
  if (!frameInRange(header.frame)) return MediaError{"EMF: frame rectangle empty or out of range"};
  return header;
}

QPointF devicePixelsPerMillimetre(const EmrHeader& header) {
  const auto micro = header.micrometers;
  return {pixelsPerMillimetre(header.device.cx, header.millimeters.cx,
                              micro ? std::optional<std::int32_t>(micro->cx) : std::nullopt),
          pixelsPerMillimetre(header.device.cy, header.millimeters.cy,
                              micro ? std::optional<std::int32_t>(micro->cy) : std::nullopt)};
}

QRectF frameInDevicePixels(const EmrHeader& header) {
  const QPointF perMm = devicePixelsPerMillimetre(header);
  const double sx = perMm.x() / 100.0;
  const double sy = perMm.y() / 100.0;
  return QRectF(QPointF(header.frame.left * sx, header.frame.top * sy),
                QPointF(header.frame.right * sx, header.frame.bottom * sy));
}

QRectF boundsInDevicePixels(const EmrHeader& header) {
  const RectL& b = header.bounds;
  return QRectF(QPointF(b.left, b.top), QPointF(double(b.right) + 1.0, double(b.bottom) + 1.0));
}

QRectF pictureAreaInDevicePixels(const EmrHeader& header) {
  const QRectF frame = frameInDevicePixels(header);
  const RectL& b = header.bounds;
  if (b.right < b.left || b.bottom < b.top) return frame;  // no bounds recorded
  const QRectF bounds = boundsInDevicePixels(header);
  if (area(frame.intersected(bounds)) >= kFramedShareOfBounds * area(bounds)) return frame;
  return QRectF(bounds.topLeft(), frame.size());
}

QSize naturalSizeTwips(const EmrHeader& header) {
  const auto toTwips = [](std::int64_t hundredthsMm) {
    return static_cast<int>(std::llround(static_cast<double>(hundredthsMm) * 1440.0 / 2540.0));
  };
  return {toTwips(std::int64_t{header.frame.right} - header.frame.left),
          toTwips(std::int64_t{header.frame.bottom} - header.frame.top)};
}

}  // namespace emf
