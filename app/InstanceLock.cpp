#include "app/InstanceLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A copy that ends removes the file; one that opened it just before may then
// lock a file nobody else finds. Such a lock is let go and taken again.
constexpr int kAttempts = 3;

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

InstanceLock::InstanceLock(const QString& path) : path_(QFile::encodeName(path)) {}

InstanceLock::~InstanceLock() {
  if (fd_ < 0) return;
  ::unlink(path_.constData());
  ::close(fd_);
}

InstanceLock::Result InstanceLock::take() {
  if (fd_ >= 0) return Result::Taken;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int fd = ::open(path_.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return Result::Unusable;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
      ::close(fd);
      return Result::Unusable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      return error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Unusable;
    }
    struct stat atPath {};
    if (::lstat(path_.constData(), &atPath) == 0 && sameFile(atPath, opened)) {
      fd_ = fd;
      return Result::Taken;
    }
    ::close(fd);
  }
  return Result::Unusable;
}
