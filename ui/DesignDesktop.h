#pragma once
// The desktop the screens were designed on.

#include <QSize>

// The display the screens are made for.
inline constexpr QSize kDesignDesktop{800, 600};
// What a maximised window leaves of it: the taskbar (28 pixels) and the title
// bar (19 pixels) of the desktop the screens were designed on.
inline constexpr int kDesignTaskbarHeight = 28;
inline constexpr int kDesignTitleBarHeight = 19;

// The client area a maximised window had there, below a menu bar of
// `menuBarHeight` pixels.
constexpr QSize designClientArea(int menuBarHeight) {
  return {kDesignDesktop.width(),
          kDesignDesktop.height() - kDesignTaskbarHeight - kDesignTitleBarHeight - menuBarHeight};
}
