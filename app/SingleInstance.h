#pragma once
// One running copy of the program per user. The first start holds a lock file
// and listens on a local socket beside it, both in a folder only the user can
// reach; a later start finds the lock taken, asks the running copy through the
// socket to come to the front, and ends. The kernel lets go of the lock of a
// copy that crashed, and the next start replaces the socket it left.
//
// Another user can neither stop nor hold up a start: the folder is private,
// the lock is never waited for, and the socket answers only this user.

#include "app/InstanceLock.h"
#include "app/LocalRequestServer.h"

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
  // Removes the socket and the lock file when this copy holds them.
  ~SingleInstance() override;

  Claim claim();

  // From a later start: asks the running copy to show itself. False when it
  // could not be reached within the time given.
  bool askRunningCopyToShow(int timeoutMs = 5000) const;

 signals:
  // A later start asked this copy to bring its window to the front.
  void showRequested();

 private:
  void answer(const QByteArray& request);

  QString socketPath_;
  InstanceLock lock_;
  LocalRequestServer server_;
};

// The folder for the lock and the socket: a private runtime folder, or empty
// when none can be had (the program then runs unguarded).
QString singleInstanceFolder();
inline constexpr char kSingleInstanceName[] = "it.valdessa.Olio";
