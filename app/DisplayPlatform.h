#pragma once
// Which of the toolkit's display plugins the program runs on. On a Wayland
// desktop that also offers X through XWayland, the program runs on X, since
// Debian 12's toolkit (Qt 6.4) cannot do what the program needs on Wayland
// itself: an information box opens away from the middle of its screen
// (Wayland lets no program place its windows, and this toolkit offers a
// dialog no other way to be centred on its parent), Escape no longer closes
// the box once the user has clicked outside it, a second start cannot bring
// the window to the front (the toolkit passes no activation token on), and
// on some compositors leaving full screen ends the program with a protocol
// error. Through XWayland each of these behaves as on an X desktop. A
// platform the user chose (QT_QPA_PLATFORM, -platform) is kept, and a
// Wayland desktop without XWayland is left to the toolkit's own choice.

#include <QByteArray>

// What the program's start finds about its display.
struct DisplaySession {
  QByteArray chosenPlatform;      // QT_QPA_PLATFORM
  bool platformArgument = false;  // -platform on the command line
  QByteArray waylandDisplay;      // WAYLAND_DISPLAY
  QByteArray sessionType;         // XDG_SESSION_TYPE
  QByteArray x11Display;          // DISPLAY, XWayland's on a Wayland desktop
};

// "xcb" where the program is to run through XWayland; empty to leave the
// choice to the toolkit.
QByteArray displayPlatformFor(const DisplaySession& session);

// Reads the session from the environment and the arguments and asks the
// toolkit for the platform chosen; called before the toolkit starts.
void chooseDisplayPlatform(int argc, char* argv[]);
