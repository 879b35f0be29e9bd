#pragma once
// One running copy of the program per user. The first start holds a lock file
// and listens on a local socket beside it; a later start finds the lock taken,
// asks the running copy through the socket to come to the front, and ends.
// A copy that crashed leaves both files behind: the lock records its process,
// so the next start sees it is gone, takes the lock and replaces the socket.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

class SingleInstance final : public QObject {
  Q_OBJECT

 public:
  enum class Claim {
    First,        // no other copy runs; this one now answers later starts
    AlreadyRuns,  // another copy holds the lock
    Unavailable,  // the lock or the socket cannot be made here; run unguarded
  };

  // `folder` holds `name`.lock and the socket `name`.
  SingleInstance(const QString& folder, const QString& name);

  Claim claim();

  // From a later start: asks the running copy to show itself. False when it
  // could not be reached within the time given.
  bool askRunningCopyToShow(int timeoutMs = 5000) const;

  QString socketPath() const { return socketPath_; }

 signals:
  // A later start asked this copy to bring its window to the front.
  void showRequested();

 private:
  void answer();

  QString socketPath_;
  QLockFile lock_;
  QLocalServer server_;
};

// The per-user folder for the lock and the socket: the session's runtime
// folder, else the temporary folder (where the name carries the user's id).
QString singleInstanceFolder();
QString singleInstanceName(const QString& folder);
