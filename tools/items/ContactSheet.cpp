#include "tools/items/ContactSheet.h"

#include "media/items/ItemDecoder.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <map>
#include <string_view>
#include <vector>

namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 12;
constexpr int kCaptionLines = 2;

struct Tile {
  SharedPicture picture;
  QString caption;
  QRect rect;  // picture and caption, on the sheet
};

// One tile per distinct image, captioned with its first name and how many more it has.
MediaResult<std::vector<Tile>> tilesOf(const ItemStore& items) {
  std::vector<Tile> tiles;
  std::map<std::string_view, std::size_t> tileOfImage;
  std::map<std::size_t, int> extraNames;
  for (const ItemEntry& entry : items.entries()) {
    auto fileImage = items.fileImage(entry.name);
    if (!fileImage) return fileImage.error();
    const std::string_view key(reinterpret_cast<const char*>(fileImage->data()), fileImage->size());
    if (auto found = tileOfImage.find(key); found != tileOfImage.end()) {
      ++extraNames[found->second];
      continue;
    }
    auto picture = decodeItemPicture(fileImage.value());
    if (!picture) return itemError(entry.name, picture.error().message);
    tileOfImage.emplace(key, tiles.size());
    tiles.push_back({picture.value(), QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size())), {}});
  }
  for (const auto& [tile, extra] : extraNames) tiles[tile].caption += QStringLiteral("\n(+%1 more names)").arg(extra);
  return tiles;
}

// Left to right, top to bottom; returns the sheet's height.
int placeTiles(std::vector<Tile>& tiles, int captionHeight) {
  QPoint at(kGap, kGap);
  int rowHeight = 0;
  for (Tile& tile : tiles) {
    const QSize size = tile.picture->sizeInPixels().expandedTo(QSize(160, 1));
    if (at.x() + size.width() > kSheetWidth - kGap && at.x() > kGap) {
      at = QPoint(kGap, at.y() + rowHeight + kGap);
      rowHeight = 0;
    }
    tile.rect = QRect(at, QSize(size.width(), size.height() + captionHeight));
    at.rx() += size.width() + kGap;
    rowHeight = std::max(rowHeight, tile.rect.height());
  }
  return at.y() + rowHeight + kGap;
}

}  // namespace

MediaResult<bool> renderContactSheet(const ItemStore& items, const QString& pngPath) {
  auto tiles = tilesOf(items);
  if (!tiles) return tiles.error();
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  const int captionHeight = QFontMetrics(font).lineSpacing() * kCaptionLines + 4;
  const int height = placeTiles(tiles.value(), captionHeight);

  QImage sheet(kSheetWidth, std::max(height, 2 * kGap), QImage::Format_RGB32);
  sheet.fill(QColor(0xC8, 0xC8, 0xC8));
  QPainter painter(&sheet);
  painter.setFont(font);
  for (const Tile& tile : tiles.value()) {
    const QRect pictureRect(tile.rect.topLeft(), tile.picture->sizeInPixels());
    // A checkerboard shows where a picture leaves the screen uncovered.
    painter.fillRect(pictureRect, QBrush(QColor(0xE8, 0xE8, 0xE8), Qt::Dense4Pattern));
    painter.save();
    painter.setClipRect(pictureRect);
    tile.picture->draw(painter, pictureRect.topLeft());
    painter.restore();
    painter.setPen(Qt::black);
    painter.drawText(QRect(tile.rect.left(), pictureRect.bottom() + 3, tile.rect.width(), captionHeight),
                     Qt::AlignLeft | Qt::AlignTop, tile.caption);
  }
  painter.end();
  if (!sheet.save(pngPath, "PNG")) return MediaError{"cannot write " + pngPath.toStdString()};
  return true;
}
