#pragma once
// The toolkit's own style for the program's menus and boxes, as it would be
// without this, except that the menu bar's overflow icons are made only when
// first drawn (see DeferredStyleIcon.h): every screen's menu bar asks for
// them as it is built, before the title screen's first paint, and the style
// would read them through every image-format plugin.

#include <QProxyStyle>

class ProgramStyle final : public QProxyStyle {
 public:
  ProgramStyle();

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;
};

// Gives the application the program's style. Call once the application
// object exists, before any window is made.
void useProgramStyle();
