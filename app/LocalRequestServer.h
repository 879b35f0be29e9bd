#pragma once
// A local socket that takes one short line from each connection, from
// processes of this user only, a few connections at a time. It keeps
// listening through errors: when accepting fails (no file descriptors left,
// say) it tries again a moment later, and the socket file stays in place.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QLocalSocket;
class QSocketNotifier;

class LocalRequestServer final : public QObject {
  Q_OBJECT

 public:
  // Connections served at once; more are closed as they come.
  static constexpr int kMaxConnections = 4;
  // The longest request line, its newline included; a longer one drops the
  // connection.
  static constexpr qint64 kMaxRequestBytes = 64;
  // A connection that has not sent its line by then is closed.
  static constexpr int kRequestTimeoutMs = 2000;

  LocalRequestServer();
  // Stops listening and removes the socket file.
  ~LocalRequestServer() override;
  LocalRequestServer(const LocalRequestServer&) = delete;
  LocalRequestServer& operator=(const LocalRequestServer&) = delete;

  // Listens at `path`, replacing a socket file left there (not anything else).
  bool listen(const QString& path);

 signals:
  // One line, without its newline.
  void requestReceived(const QByteArray& line);

 private:
  void acceptPending();
  void resumeAccepting();
  void serve(int fd);
  void readRequest(QLocalSocket* connection);
  int connectionCount() const;

  QByteArray path_;
  int listening_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  QTimer retry_;
};
