#pragma once
// The warnings Qt's picture readers print while the content compiler builds
// an item. Qt's SVG renderer draws on past a drawing it cannot read, dropping
// the part it failed on, and only says so on the console: a build that went
// on would embed the picture with that part missing.

#include <QString>
#include <QStringList>

// While one exists, the warnings of Qt's SVG and image readers are kept
// instead of printed; other messages go on as before. One at a time.
class PictureToolWarnings {
 public:
  PictureToolWarnings();
  ~PictureToolWarnings();
  PictureToolWarnings(const PictureToolWarnings&) = delete;
  PictureToolWarnings& operator=(const PictureToolWarnings&) = delete;

  // The warnings since the last call, oldest first, then forgotten.
  QStringList take();
};
