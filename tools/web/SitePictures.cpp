#include "tools/web/SitePictures.h"

#include "tools/web/SvgTextRuns.h"
#include "tools/web/WebpImage.h"

#include "media/emf/EmfPicture.h"
#include "media/wmf/WmfPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <utility>

namespace {

// A picture shown through <img> cannot use the page's web fonts, only the
// reader's own: after each free face the players name, the faces it is
// metric-compatible with, and the generic family.
QByteArray withFallbackFaces(QByteArray svg) {
  constexpr std::pair<const char*, const char*> kFallbacks[] = {
      {"\"Liberation Serif\"", "\"'Liberation Serif', 'Times New Roman', Times, serif\""},
      {"\"Liberation Sans\"", "\"'Liberation Sans', Arial, Helvetica, sans-serif\""},
      {"\"DejaVu Sans\"", "\"'DejaVu Sans', Verdana, sans-serif\""},
      {"\"Sans Serif\"", "\"'Liberation Sans', Arial, sans-serif\""},
  };
  for (const auto& [face, faces] : kFallbacks) {
    svg.replace(QByteArray("font-family=") + face, QByteArray("font-family=") + faces);
  }
  return svg;
}

}  // namespace

SitePictures::SitePictures(const QDir& siteFolder) : site_(siteFolder), webp_(webpEncoder()) {
  site_.mkpath(QStringLiteral("img"));
}

QString SitePictures::srcset(const QString& relative) const {
  const auto found = doubles_.find(relative);
  return found == doubles_.end() ? QString() : QStringLiteral("%1 1x, %2 2x").arg(relative, found->second);
}

bool SitePictures::isMetafile(const Picture& picture) {
  return dynamic_cast<const WmfPicture*>(&picture) != nullptr || dynamic_cast<const EmfPicture*>(&picture) != nullptr;
}

QString SitePictures::fileFor(const SharedPicture& picture, const QString& stem) {
  if (!picture) return {};
  if (const auto known = written_.find(picture.get()); known != written_.end()) return known->second;
  const bool vector = isMetafile(*picture);
  const QString extension = vector            ? QStringLiteral(".svg")
                            : webp_.isEmpty() ? QStringLiteral(".png")
                                              : QStringLiteral(".webp");
  const QString relative = QStringLiteral("img/") + stem + extension;
  const QString doubled = QStringLiteral("img/") + stem + QStringLiteral("-2x") + extension;
  const QString path = site_.filePath(relative);
  const bool ok = vector ? writeSvg(*picture, path, stem) : writeBitmap(*picture, path, site_.filePath(doubled));
  if (!ok) return {};
  if (!vector && !webp_.isEmpty()) doubles_.emplace(relative, doubled);
  written_.emplace(picture.get(), relative);
  return relative;
}

// At natural size, one picture pixel to one CSS pixel; what the picture leaves
// unpainted stays transparent, as on the screens. The double holds no more
// than the picture has, smoothed: a screen of two pixels to the CSS pixel
// shows it so rather than with its own, blockier enlargement.
bool SitePictures::writeBitmap(const Picture& picture, const QString& path, const QString& doublePath) {
  const QSize size = picture.sizeInPixels();
  if (size.isEmpty()) return false;
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    picture.draw(painter, QPoint(0, 0));
  }
  if (webp_.isEmpty()) return image.save(path, "PNG");
  return writeWebp(webp_, image, path) &&
         writeWebp(webp_, image.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), doublePath);
}

bool SitePictures::writeSvg(const Picture& picture, const QString& path, const QString& title) const {
  const QSize size = picture.sizeInPixels();
  if (size.isEmpty()) return false;
  QBuffer buffer;
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(96);
  generator.setTitle(title);
  {
    QPainter painter(&generator);
    painter.setClipRect(QRect(QPoint(0, 0), size));
    picture.draw(painter, QPoint(0, 0));
  }
  const QByteArray svg = joinTextRuns(withFallbackFaces(buffer.data()));
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size();
}
