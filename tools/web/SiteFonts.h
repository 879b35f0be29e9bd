#pragma once
// The web fonts: for each designed face the screens name, the installed free
// face that stands in for it on the desktop (the same substitution the
// program makes) is copied into fonts/ and declared under the designed name,
// so that a label asking for "Arial" gets the very face the program draws with.

#include "ui/DesignFont.h"

#include <QDir>
#include <QString>

#include <set>
#include <string>
#include <tuple>

class SiteFonts {
 public:
  explicit SiteFonts(const QDir& siteFolder);

  // Notes a font a page uses.
  void use(const DesignFont& font);

  // Copies the files (WOFF2 where the compressor is installed, else the
  // font file as it is) and returns the @font-face rules; errors go to
  // `problems`.
  QString write(QStringList& problems);

  // The CSS font declarations of a design font: family, size, weight, style.
  static QString css(const DesignFont& font);

 private:
  QDir site_;
  // Design face, bold, italic.
  std::set<std::tuple<std::string, bool, bool>> used_;
};
