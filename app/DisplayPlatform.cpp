#include "app/DisplayPlatform.h"

#include <QtGlobal>

#include <cstring>

namespace {

// The toolkit takes "-platform NAME" and "--platform NAME" alike.
bool hasPlatformArgument(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
  }
  return false;
}

}  // namespace

QByteArray displayPlatformFor(const DisplaySession& session) {
  if (!session.chosenPlatform.isEmpty() || session.platformArgument) return {};
  const bool wayland = !session.waylandDisplay.isEmpty() || session.sessionType == "wayland";
  if (!wayland || session.x11Display.isEmpty()) return {};
  return QByteArrayLiteral("xcb");
}

void chooseDisplayPlatform(int argc, char* argv[]) {
  const DisplaySession session{
      .chosenPlatform = qgetenv("QT_QPA_PLATFORM"),
      .platformArgument = hasPlatformArgument(argc, argv),
      .waylandDisplay = qgetenv("WAYLAND_DISPLAY"),
      .sessionType = qgetenv("XDG_SESSION_TYPE"),
      .x11Display = qgetenv("DISPLAY"),
  };
  const QByteArray platform = displayPlatformFor(session);
  if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}
