#pragma once
// The small pictures of the word-processor pages, for the reading view: each
// written once into img/art/ from the source the page was made from.

#include <QDir>
#include <QString>

#include <map>

class SiteArt {
 public:
  explicit SiteArt(const QDir& siteFolder) : site_(siteFolder) {}

  // The picture's file relative to the site ("img/art/tre_olive.svg"); empty
  // when it cannot be written.
  QString fileFor(const QString& source);

 private:
  QDir site_;
  std::map<QString, QString> written_;
};
