#include "app/SessionBus.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user's bus socket where libdbus itself looks for it: in the runtime
// folder, or in the system's usual runtime folder of the user.
QByteArray userBusPath() {
  QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
  if (folder.isEmpty()) folder = "/run/user/" + QByteArray::number(::getuid());
  return folder + "/bus";
}

bool isSocket(const QByteArray& path) {
  struct stat status {};
  return ::stat(path.constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// A value in a D-Bus address: bytes outside the always-allowed set are
// written %XX.
QByteArray addressValue(const QByteArray& value) { return value.toPercentEncoding("/.*-_"); }

}  // namespace

void doWithoutAutolaunchedSessionBus() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  const QByteArray userBus = userBusPath();
  if (isSocket(userBus)) return;  // libdbus finds it by itself and starts nothing
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + addressValue(userBus));
}
