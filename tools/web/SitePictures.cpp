#include "tools/web/SitePictures.h"

#include "tools/web/SvgTextRuns.h"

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

SitePictures::SitePictures(const QDir& siteFolder) : site_(siteFolder) { site_.mkpath(QStringLiteral("img")); }

bool SitePictures::isMetafile(const Picture& picture) {
  return dynamic_cast<const WmfPicture*>(&picture) != nullptr || dynamic_cast<const EmfPicture*>(&picture) != nullptr;
}

QString SitePictures::fileFor(const SharedPicture& picture, const QString& stem) {
  if (!picture) return {};
  if (const auto known = written_.find(picture.get()); known != written_.end()) return known->second;
  const bool vector = isMetafile(*picture);
  const QString relative = QStringLiteral("img/") + stem + (vector ? QStringLiteral(".svg") : QStringLiteral(".png"));
  const QString path = site_.filePath(relative);
  const bool ok = vector ? writeSvg(*picture, path, stem) : writePng(*picture, path);
  if (!ok) return {};
  written_.emplace(picture.get(), relative);
  return relative;
}

// At natural size, one picture pixel to one CSS pixel; what the picture leaves
// unpainted stays transparent, as on the screens.
bool SitePictures::writePng(const Picture& picture, const QString& path) const {
  const QSize size = picture.sizeInPixels();
  if (size.isEmpty()) return false;
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    picture.draw(painter, QPoint(0, 0));
  }
  return image.save(path, "PNG");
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
