#include "tools/pages/PictureSource.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace pages {

namespace {

MediaResult<QImage> renderSvg(const QString& file, QSize pixels) {
  QSvgRenderer renderer(file);
  if (!renderer.isValid()) return MediaError{"the SVG drawing cannot be read"};
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  return image;
}

MediaResult<QImage> scaleRaster(const QString& file, QSize pixels) {
  const QImage image(file);
  if (image.isNull()) return MediaError{"the image cannot be read"};
  return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage onWhite(const QImage& image) {
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter painter(&flat);
  painter.drawImage(0, 0, image);
  return flat;
}

}  // namespace

MediaResult<QImage> loadPicture(const QString& assetsRoot, const QString& path, QSize pixels, bool keepTransparency) {
  if (QDir::isAbsolutePath(path) || QDir::cleanPath(path).startsWith(QLatin1String(".."))) {
    return MediaError{"picture paths are relative to the assets folder: " + path.toStdString()};
  }
  const QString file = QDir(assetsRoot).filePath(path);
  if (!QFileInfo(file).isFile()) return MediaError{"no picture file " + file.toStdString()};
  auto image =
      path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? renderSvg(file, pixels) : scaleRaster(file, pixels);
  if (!image) return MediaError{file.toStdString() + ": " + image.error().message};
  return keepTransparency ? std::move(image.value()) : onWhite(image.value());
}

}  // namespace pages
