#pragma once
// A second local user for tests of what one user can do to another: made as
// root with useradd for the test alone, with no home and no login, and
// removed with userdel when the test ends. Where the test does not run as
// root, or useradd is missing, there is none and the test skips.

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

class ThrowawayUser {
 public:
  ThrowawayUser() : name_(QStringLiteral("olio-t%1").arg(QCoreApplication::applicationPid())) {
    if (::geteuid() != 0) return;
    // Another useradd or userdel at the same moment holds the password
    // file's lock: useradd then fails at once, and a moment later succeeds.
    for (int attempt = 0; attempt < kAttempts && !made_; ++attempt) {
      if (attempt > 0) ::usleep(200'000);
      QProcess useradd;
      useradd.start(QStringLiteral("useradd"),
                    {QStringLiteral("--no-create-home"), QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"),
                     QStringLiteral("--user-group"), name_});
      made_ = useradd.waitForFinished(30000) && useradd.exitStatus() == QProcess::NormalExit && useradd.exitCode() == 0;
    }
    if (!made_) return;
    if (const passwd* entry = ::getpwnam(name_.toLocal8Bit().constData())) {
      uid_ = entry->pw_uid;
      gid_ = entry->pw_gid;
    }
  }
  ~ThrowawayUser() {
    if (!made_) return;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      if (attempt > 0) ::usleep(200'000);
      if (QProcess::execute(QStringLiteral("userdel"), {name_}) == 0) return;
    }
  }
  ThrowawayUser(const ThrowawayUser&) = delete;
  ThrowawayUser& operator=(const ThrowawayUser&) = delete;

  bool exists() const { return made_ && uid_ != 0; }
  uid_t uid() const { return uid_; }
  gid_t gid() const { return gid_; }
  // Why there is none, for QSKIP.
  static const char* whyNone() { return "no throw-away second user: the test must run as root, with useradd"; }

  // In a forked child: become this user for good.
  bool becomeInChild() const { return ::setgroups(0, nullptr) == 0 && ::setgid(gid_) == 0 && ::setuid(uid_) == 0; }

 private:
  static constexpr int kAttempts = 10;

  QString name_;
  bool made_ = false;
  uid_t uid_ = 0;
  gid_t gid_ = 0;
};
