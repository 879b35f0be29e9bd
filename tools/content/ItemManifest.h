#pragma once
// The item manifest (assets/items/manifest.tsv): every picture, icon and
// cursor item the screens are designed with, one tab-separated line each:
//
//   name  kind  size  control  image  source  subject  description
//
// name     "<screen>.<property>" or "<screen>.<control>.<property>"
// kind     bitmap | wmf | emf | icon | cursor
// size     the picture's own size: "425x281px", "9638x2622tw", "17780x11853mm100"
// control  the image control's W x H in twips ("6375x4215"), which the
//          picture's natural size rounded to whole pixels must equal; "-" where
//          the picture does not size a control (icons, cursors, picture boxes)
// image    a key naming the distinct image: names with one key share one image
// source   the editable source under assets/ the item is built from
// subject  what the picture shows, for whoever draws it
// description  the same in a few Italian words, for whoever cannot see it
//          (a screen reader names the picture with it); "-" where no screen
//          shows the item as a picture (icons of windows, cursors)
//
// Blank lines and lines starting with '#' are comments.

#include "media/MediaResult.h"

#include <QSize>
#include <QString>

#include <optional>
#include <vector>

enum class ManifestKind { Bitmap, PlaceableMetafile, EnhancedMetafile, Icon, Cursor };

// A size as the manifest states it, in the unit its suffix names.
struct ManifestSize {
  enum class Unit { Pixels, Twips, HundredthsOfMillimetre };
  Unit unit = Unit::Pixels;
  QSize size;
};

struct ManifestEntry {
  int line = 0;
  QString name;
  ManifestKind kind = ManifestKind::Bitmap;
  ManifestSize size;
  std::optional<QSize> controlTwips;  // nothing for "-"
  QString image;
  QString source;
  QString subject;
  QString description;  // Italian; empty for "-"
};

// Reads and checks the manifest text: eight columns, known kinds, a size and
// a source on every line, unique names, and one source per image key. Errors
// name the line.
MediaResult<std::vector<ManifestEntry>> parseManifest(const QString& text, const QString& fileName);

QString manifestKindName(ManifestKind kind);
