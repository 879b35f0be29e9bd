#include "app/LocalRequestServer.h"

#include "app/PeerUser.h"

#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// After a failed accept: long enough not to spin while descriptors are short,
// short enough that a later start does not notice.
constexpr int kRetryMs = 100;
constexpr int kBacklog = 16;

bool nothingMoreToAccept(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

LocalRequestServer::LocalRequestServer() {
  retry_.setSingleShot(true);
  retry_.setInterval(kRetryMs);
  connect(&retry_, &QTimer::timeout, this, &LocalRequestServer::resumeAccepting);
}

LocalRequestServer::~LocalRequestServer() {
  if (listening_ < 0) return;
  delete notifier_;
  ::close(listening_);
  ::unlink(path_.constData());
}

bool LocalRequestServer::listen(const QString& path) {
  if (listening_ >= 0) return false;
  path_ = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path_.size() >= qsizetype(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, path_.constData(), std::size_t(path_.size()));
  struct stat existing {};
  if (::lstat(path_.constData(), &existing) == 0) {
    if (!S_ISSOCK(existing.st_mode) || ::unlink(path_.constData()) != 0) return false;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, kBacklog) != 0) {
    ::close(fd);
    return false;
  }
  listening_ = fd;
  notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &LocalRequestServer::acceptPending);
  return true;
}

void LocalRequestServer::acceptPending() {
  for (;;) {
    const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) {
      serve(fd);
      continue;
    }
    if (errno == EINTR || errno == ECONNABORTED) continue;
    if (nothingMoreToAccept(errno)) return;
    // The connection waits in the backlog meanwhile; the socket stays.
    notifier_->setEnabled(false);
    retry_.start();
    return;
  }
}

void LocalRequestServer::resumeAccepting() {
  notifier_->setEnabled(true);
  acceptPending();
}

void LocalRequestServer::serve(int fd) {
  if (!peerIsThisUser(fd) || connectionCount() >= kMaxConnections) {
    ::close(fd);
    return;
  }
  auto* connection = new QLocalSocket(this);
  // Qt reads no more than this ahead, so a flood cannot grow the buffer.
  connection->setReadBufferSize(kMaxRequestBytes);
  if (!connection->setSocketDescriptor(fd)) {
    ::close(fd);
    delete connection;
    return;
  }
  connect(connection, &QLocalSocket::readyRead, this, [this, connection] { readRequest(connection); });
  connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
  QTimer::singleShot(kRequestTimeoutMs, connection, [connection] {
    connection->abort();
    connection->deleteLater();
  });
  readRequest(connection);
}

void LocalRequestServer::readRequest(QLocalSocket* connection) {
  if (connection->canReadLine()) {
    QByteArray line = connection->readLine(kMaxRequestBytes + 1);
    line.chop(1);
    connection->disconnectFromServer();
    connection->deleteLater();
    emit requestReceived(line);
    return;
  }
  if (connection->bytesAvailable() >= kMaxRequestBytes) {
    connection->abort();
    connection->deleteLater();
  }
}

int LocalRequestServer::connectionCount() const {
  return int(findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly).size());
}
