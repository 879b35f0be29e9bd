#pragma once
// The site's pictures: each decoded picture written once into img/, a bitmap
// (or icon) as WebP at its natural size and at twice it (PNG where libwebp's
// tools are missing), a word-processor page or chart as SVG replayed by our
// own metafile players, so that its text stays text.

#include "media/Picture.h"

#include <QDir>
#include <QString>

#include <map>

class SitePictures {
 public:
  explicit SitePictures(const QDir& siteFolder);

  // The picture's file, relative to the site ("img/frmTitolo-Image1.png"),
  // written the first time the picture is asked for under `stem`; empty when
  // it cannot be written.
  QString fileFor(const SharedPicture& picture, const QString& stem);

  // The `srcset` of a picture's file: the file at 1x and its double size at
  // 2x, for screens of more pixels; empty when there is no double.
  QString srcset(const QString& relative) const;

  const QDir& folder() const { return site_; }

  // Whether a picture is drawn as vectors (a page or a chart).
  static bool isMetafile(const Picture& picture);

 private:
  bool writeBitmap(const Picture& picture, const QString& path, const QString& doublePath);
  bool writeSvg(const Picture& picture, const QString& path, const QString& title) const;

  QDir site_;
  std::map<const Picture*, QString> written_;
  std::map<QString, QString> doubles_;  // 1x file -> 2x file
  QString webp_;                        // the WebP encoder; empty: PNG
};
