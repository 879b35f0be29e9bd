#pragma once
// What lets a browser keep the book as an app and read it offline: the
// icons drawn from the program's icon, the web app manifest, and the service
// worker that stores every file of the site.

#include <QDir>
#include <QString>
#include <QStringList>

// icons/icon-32.png (the favicon), icon-192.png and icon-512.png.
void writeSiteIcons(const QDir& site, QStringList& problems);

// olio.webmanifest, in the theme colour "#rrggbb".
void writeManifest(const QDir& site, const QString& themeColour, QStringList& problems);

// sw.js, naming every file the folder holds by then; written last.
void writeServiceWorker(const QDir& site, QStringList& problems);
