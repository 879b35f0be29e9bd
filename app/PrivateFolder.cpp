#include "app/PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

bool isPrivateFolder(const QString& path) {
  if (!QDir::isAbsolutePath(path)) return false;
  QByteArray name = QFile::encodeName(path);
  // A trailing slash would make lstat follow a link at the last step.
  while (name.size() > 1 && name.endsWith('/')) name.chop(1);
  struct stat status {};
  if (::lstat(name.constData(), &status) != 0) return false;
  return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & 07777) == 0700;
}

QString privateRuntimeFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (isPrivateFolder(runtime)) return runtime;
  const QString own = QDir(QDir::tempPath()).filePath(QStringLiteral("olio-%1").arg(::geteuid()));
  // Already there is no error: whoever made it, it is checked like any other.
  ::mkdir(QFile::encodeName(own).constData(), 0700);
  return isPrivateFolder(own) ? own : QString();
}
