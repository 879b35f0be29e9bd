#pragma once
// Writes the whole book as a static website into a folder: one page per
// screen, the print-all page, the style sheet and script, the pictures, the
// fonts and the anthem.

#include <QString>
#include <QStringList>

struct SiteOptions {
  QString folder;      // where the site goes
  QString anthemFile;  // the anthem rendered to Ogg/Opus at build time; empty: none
};

// Returns the problems met; the site is complete when there are none.
QStringList writeSite(const SiteOptions& options);
