#pragma once
// The web fonts: for each designed face the screens name, the installed free
// face that stands in for it on the desktop (the same substitution the
// program makes) is written into fonts/, holding the characters the site
// uses, and declared under the designed name,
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

  // Notes text the site shows: the fonts keep its characters only.
  void useText(const QString& text);

  // Writes the files (cut to the text's characters where fontTools is
  // installed, WOFF2 where a compressor is, else the font file as it is) and
  // returns the @font-face rules; errors go to `problems`.
  QString write(QStringList& problems);

  // The CSS font declarations of a design font: family, size, weight, style.
  static QString css(const DesignFont& font);

 private:
  QString characters() const;

  QDir site_;
  // Design face, bold, italic.
  std::set<std::tuple<std::string, bool, bool>> used_;
  std::set<char32_t> characters_;
};
