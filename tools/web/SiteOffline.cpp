/*
 * Writes what lets the site be installed and read without a network: PNG icons painted from the
 * bundled SVG, a manifest that points at two of them, and a worker script filled in from a
 * template. The functions share only the site folder and the problem list, where failures are
 * noted. The worker comes last because its file list and its version are both taken from what the
 * folder holds at that moment.
 */
#include "tools/web/SiteOffline.h"

#include "tools/web/PageHead.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace {

bool writeBytes(const QString& path, const QByteArray& bytes, QStringList& problems) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
  problems << QStringLiteral("cannot write %1").arg(path);
  return false;
}

// A resource that can't be opened gives empty bytes, which writeSiteIcons then meets as an invalid
// drawing.
QByteArray resource(const QString& name) {
  QFile file(QStringLiteral(":/web/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program's icon drawn whole on a transparent square, as the desktop
// icons are.
bool writeIcon(QSvgRenderer& renderer, int size, const QString& path) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it is cleared before the icon is painted over it.
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
  }
  return image.save(path, "PNG");
}

// Every file below the site, relative to it, in a stable order.
QStringList siteFiles(const QDir& site) {
  QStringList files;
  QDirIterator it(site.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << site.relativeFilePath(it.next());
  // Directory iteration promises no order, and the worker's version is a hash that depends on it.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

void writeSiteIcons(const QDir& site, QStringList& problems) {
  site.mkpath(QStringLiteral("icons"));
  QSvgRenderer renderer(resource(QStringLiteral("icon.svg")));
  if (!renderer.isValid()) {
    problems << QStringLiteral("cannot read the program's icon");
    return;
  }
  for (const int size : {32, 192, 512}) {
    const QString path = site.filePath(QStringLiteral("icons/icon-%1.png").arg(size));
    if (!writeIcon(renderer, size, path)) problems << QStringLiteral("cannot write %1").arg(path);
  }
}

void writeManifest(const QDir& site, const QString& themeColour, QStringList& problems) {
  QJsonArray icons;
  for (const int size : {192, 512}) {
    // %1 fills both places, so 192 gives "192x192"; the file names must match those writeSiteIcons
    // writes.
    icons.append(QJsonObject{{"src", QStringLiteral("icons/icon-%1.png").arg(size)},
                             {"sizes", QStringLiteral("%1x%1").arg(size)},
                             {"type", "image/png"}});
  }
  const QJsonObject manifest{
      {"name", QString::fromUtf16(kBookName)},
      {"short_name", "Olio di oliva"},
      {"description",
       "Ipertesto multimediale sull'olio d'oliva: la pianta, la produzione, la qualit\u00e0, le ricette."},
      {"lang", "it"},
      {"start_url", "index.html"},
      {"scope", "./"},
      {"display", "standalone"},
      {"background_color", themeColour},
      {"theme_color", themeColour},
      {"icons", icons},
  };
  writeBytes(site.filePath(QStringLiteral("olio.webmanifest")), QJsonDocument(manifest).toJson(), problems);
}

void writeServiceWorker(const QDir& site, QStringList& problems) {
  QStringList files = siteFiles(site);
  // A worker left by an earlier run would otherwise enter its own hash and list, and could change
  // the version of unchanged pages.
  files.removeAll(QStringLiteral("sw.js"));
  QCryptographicHash edition(QCryptographicHash::Sha256);
  QJsonArray names{QStringLiteral("./")};
  for (const QString& name : files) {
    QFile file(site.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
      problems << QStringLiteral("cannot read %1").arg(file.fileName());
      continue;
    }
    // The name is hashed too, so a renamed file changes the version even when its bytes stay the
    // same.
    edition.addData(name.toUtf8());
    edition.addData(file.readAll());
    names.append(name);
  }
  QByteArray script = resource(QStringLiteral("sw.js"));
  script.replace("@VERSION@", edition.result().toHex().left(16));
  script.replace("@FILES@", QJsonDocument(names).toJson(QJsonDocument::Compact));
  writeBytes(site.filePath(QStringLiteral("sw.js")), script, problems);
}
