#include "tools/items/ItemRendering.h"

#include <QImage>
#include <QPainter>

MediaResult<bool> renderToPng(const Picture& picture, const QString& pngPath) {
  const QSize size = picture.sizeInPixels();
  if (size.isEmpty()) return MediaError{"the picture's natural size is empty"};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    picture.draw(painter, QPoint(0, 0));
  }
  if (!image.save(pngPath, "PNG")) return MediaError{"cannot write " + pngPath.toStdString()};
  return true;
}
