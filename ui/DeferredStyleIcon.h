#pragma once
// A style's standard icon that is made only when something first draws it or
// asks its size. The toolkit's styles read their standard icons from image
// files whose format the image reader guesses by asking every image-format
// plugin, which loads each plugin: for an icon that may never be seen (the
// menu bar's overflow button, shown only when the menus do not fit), that
// work is put off until the icon is needed, and then done once.

#include <QIcon>
#include <QStyle>

// The icon `base` gives for `which` in layout `direction`, made when first used.
QIcon deferredStyleIcon(const QStyle& base, QStyle::StandardPixmap which, Qt::LayoutDirection direction);
