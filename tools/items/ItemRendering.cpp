#include "tools/items/ItemRendering.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

QSize renderSize(QSize natural, int maxSide) {
  if (natural.isEmpty() || maxSide <= 0) return {};
  if (std::max(natural.width(), natural.height()) <= maxSide) return natural;
  return natural.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

MediaResult<bool> renderToPng(const Picture& picture, const QString& pngPath, int maxSide) {
  const QSize natural = picture.sizeInPixels();
  if (natural.isEmpty()) return MediaError{"the picture's natural size is empty"};
  const QSize size = renderSize(natural, maxSide);
  if (size.isEmpty()) return MediaError{"no size to render at"};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return MediaError{"not enough memory for the image"};
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    // The picture draws at its natural size through the painter's scale:
    // metafiles stay vectors, bitmaps are resampled smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(double(size.width()) / natural.width(), double(size.height()) / natural.height());
    picture.draw(painter, QPoint(0, 0));
  }
  if (!image.save(pngPath, "PNG")) return MediaError{"cannot write " + pngPath.toStdString()};
  return true;
}
