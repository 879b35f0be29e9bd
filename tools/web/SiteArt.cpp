/*
 * Copies art pictures into the site on first request and answers later requests for the same
 * source from a map.
 */
#include "tools/web/SiteArt.h"

#include "reading/ReadingSources.h"

#include <QFile>
#include <QFileInfo>

QString SiteArt::fileFor(const QString& source) {
  if (const auto known = written_.find(source); known != written_.end()) return known->second;
  const QByteArray bytes = reading::artPicture(source);
  if (bytes.isEmpty()) return {};
  const QString relative = QStringLiteral("img/art/") + QFileInfo(source).fileName();
  site_.mkpath(QStringLiteral("img/art"));
  QFile file(site_.filePath(relative));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  // Recorded only after a complete write, so a failed picture is tried again on the next call.
  written_.emplace(source, relative);
  return relative;
}
