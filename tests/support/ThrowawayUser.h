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
    QProcess useradd;
    useradd.start(QStringLiteral("useradd"),
                  {QStringLiteral("--no-create-home"), QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"),
                   QStringLiteral("--user-group"), name_});
    if (!useradd.waitForFinished(30000) || useradd.exitCode() != 0) return;
    made_ = true;
    if (const passwd* entry = ::getpwnam(name_.toLocal8Bit().constData())) {
      uid_ = entry->pw_uid;
      gid_ = entry->pw_gid;
    }
  }
  ~ThrowawayUser() {
    if (!made_) return;
    QProcess::execute(QStringLiteral("userdel"), {name_});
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
  QString name_;
  bool made_ = false;
  uid_t uid_ = 0;
  gid_t gid_ = 0;
};
