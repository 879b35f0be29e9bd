#include "media/wmf/WmfMaskedBitmaps.h"

namespace wmf {

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

// The ternary operation index (bits 16-23) names the operation; the low word
// only encodes how to compute it.
bool sameOperation(std::uint32_t rop, std::uint32_t expected) { return ((rop ^ expected) & 0x00FF0000) == 0; }

const BitmapBlt* asBitmap(const Command& command) { return std::get_if<BitmapBlt>(&command); }

bool isMaskThenImage(const BitmapBlt& first, const BitmapBlt& second) {
  return sameOperation(first.rop, kSrcAnd) && sameOperation(second.rop, kSrcPaint) && first.dest == second.dest &&
         first.source.size() == second.source.size();
}

}  // namespace

std::optional<QImage> fuseMaskAndImage(const QImage& mask, QRect maskSource, const QImage& image, QRect imageSource) {
  QImage fused(maskSource.size(), QImage::Format_ARGB32_Premultiplied);
  if (fused.isNull()) return std::nullopt;
  const QImage maskPixels = mask.convertToFormat(QImage::Format_RGB32);
  const QImage imagePixels = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < fused.height(); ++y) {
    const auto* maskLine = reinterpret_cast<const QRgb*>(maskPixels.constScanLine(maskSource.y() + y));
    const auto* imageLine = reinterpret_cast<const QRgb*>(imagePixels.constScanLine(imageSource.y() + y));
    auto* out = reinterpret_cast<QRgb*>(fused.scanLine(y));
    for (int x = 0; x < fused.width(); ++x) {
      const QRgb m = maskLine[maskSource.x() + x] | 0xFF000000;
      const QRgb p = imageLine[imageSource.x() + x] | 0xFF000000;
      if (m == kBlack) {
        out[x] = p;
      } else if (m == kWhite && p == kBlack) {
        out[x] = 0;
      } else {
        return std::nullopt;
      }
    }
  }
  return fused;
}

void fuseMaskedBitmaps(std::vector<Command>& commands) {
  std::vector<Command> result;
  result.reserve(commands.size());
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const BitmapBlt* mask = asBitmap(commands[i]);
    const BitmapBlt* image = i + 1 < commands.size() ? asBitmap(commands[i + 1]) : nullptr;
    if (mask && image && isMaskThenImage(*mask, *image)) {
      if (auto fused = fuseMaskAndImage(mask->image, mask->source, image->image, image->source)) {
        result.push_back(BitmapBlt{mask->dest, fused->rect(), *fused, kSrcCopy});
        ++i;
        continue;
      }
    }
    result.push_back(std::move(commands[i]));
  }
  commands = std::move(result);
}

}  // namespace wmf
