#include "tools/content/SvgRendering.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

MediaResult<QImage> renderSvg(const QString& path, QSize size, SvgBackground background) {
  if (!QFile::exists(path)) return MediaError{(path + QStringLiteral(": no such file")).toStdString()};
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return MediaError{(path + QStringLiteral(": not a valid SVG")).toStdString()};
  if (size.isEmpty()) return MediaError{(path + QStringLiteral(": empty size")).toStdString()};

  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(background == SvgBackground::White ? Qt::white : Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}
