#pragma once
// The lock file that one running copy holds: an advisory lock (flock) on a
// regular file of the user's own. The kernel drops the lock when its process
// ends, however it ends, so a crash leaves no stale lock to judge.
//
// Taking it never blocks and never follows a link: whatever else lies at the
// path (a pipe, a device, a link, another user's file) is not a lock.

#include <QByteArray>
#include <QString>

class InstanceLock {
 public:
  enum class Result {
    Taken,          // this process holds the lock now
    HeldElsewhere,  // a running process holds it
    Unusable,       // no lock can be had at the path
  };

  explicit InstanceLock(const QString& path);
  // Removes the file when this process holds it.
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  Result take();

 private:
  QByteArray path_;
  int fd_ = -1;
};
