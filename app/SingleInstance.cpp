#include "app/SingleInstance.h"

#include "app/PeerUser.h"
#include "app/PrivateFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>

namespace {

constexpr char kShow[] = "show";
constexpr int kRetryMs = 50;

}  // namespace

SingleInstance::SingleInstance(const QString& folder, const QString& name)
    : socketPath_(folder.isEmpty() ? QString() : QDir(folder).filePath(name)),
      lock_(socketPath_ + QStringLiteral(".lock")) {
  connect(&server_, &LocalRequestServer::requestReceived, this, &SingleInstance::answer);
}

// The members go in reverse order: the socket before the lock, so that no
// later start finds the lock free and the old socket still there.
SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim() {
  if (socketPath_.isEmpty()) return Claim::Unavailable;  // no private folder
  switch (lock_.take()) {
    case InstanceLock::Result::HeldElsewhere: return Claim::AlreadyRuns;
    case InstanceLock::Result::Unusable: return Claim::Unavailable;
    case InstanceLock::Result::Taken: break;
  }
  // Holding the lock, any socket file left here belongs to a copy that died.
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
      if (!peerIsThisUser(int(socket.socketDescriptor()))) return false;
      socket.write(kShow);
      socket.write("\n");
      const bool sent = socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
      socket.disconnectFromServer();
      return sent;
    }
    QThread::msleep(kRetryMs);
  } while (!deadline.hasExpired());
  return false;
}

void SingleInstance::answer(const QByteArray& request) {
  if (request == kShow) emit showRequested();
}

QString singleInstanceFolder() { return privateRuntimeFolder(); }
