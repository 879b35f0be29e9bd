#include "app/ControlPlace.h"

#include "ui/ScreenWindow.h"

QRect controlPlace(const ScreenWindow& window, const QString& pageId) {
  // The page id names an array member as "Label3_2"; the window knows the
  // array by its name alone.
  QString control = pageId;
  const qsizetype underscore = control.lastIndexOf(u'_');
  bool isIndex = false;
  if (underscore > 0) control.mid(underscore + 1).toInt(&isIndex);
  if (isIndex) control.truncate(underscore);
  return window.controlDesignRect(control.toStdString());
}
