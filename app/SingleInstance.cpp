#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

namespace {

constexpr char kRequest[] = "show\n";
constexpr int kRetryMs = 50;

}  // namespace

SingleInstance::SingleInstance(const QString& folder, const QString& name)
    : socketPath_(QDir(folder).filePath(name)), lock_(socketPath_ + QStringLiteral(".lock")) {
  // Only a lock whose process is gone is stale, however old it is.
  lock_.setStaleLockTime(0);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::Claim SingleInstance::claim() {
  if (!lock_.tryLock(0)) {
    return lock_.error() == QLockFile::LockFailedError ? Claim::AlreadyRuns : Claim::Unavailable;
  }
  // Holding the lock, any socket file left here belongs to a copy that died.
  QLocalServer::removeServer(socketPath_);
  return server_.listen(socketPath_) ? Claim::First : Claim::Unavailable;
}

bool SingleInstance::askRunningCopyToShow(int timeoutMs) const {
  // The running copy may have taken the lock a moment ago and not yet be
  // listening: try again until the time is up.
  const QDeadlineTimer deadline(timeoutMs);
  do {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
      socket.write(kRequest);
      const bool sent = socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
      socket.disconnectFromServer();
      return sent;
    }
    QThread::msleep(kRetryMs);
  } while (!deadline.hasExpired());
  return false;
}

void SingleInstance::answer() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Whatever a later start says, it wants the window: there is only one request.
    emit showRequested();
  }
}

QString singleInstanceFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable()) return runtime;
  return QDir::tempPath();
}

QString singleInstanceName(const QString& folder) {
  const QString name = QStringLiteral("it.valdessa.Olio");
  // The runtime folder is the user's own; the temporary folder is shared.
  if (folder != QDir::tempPath()) return name;
  return name + QStringLiteral("-%1").arg(::getuid());
}
