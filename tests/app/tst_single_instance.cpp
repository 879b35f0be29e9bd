// One running copy per user: who holds the lock, how a later start reaches
// the running copy, what a copy that died leaves for the next start, and what
// another local user cannot do to it: stop it, hold it up, or talk to it.

#include "app/InstanceLock.h"
#include "app/LocalRequestServer.h"
#include "app/SingleInstance.h"
#include "tests/support/ThrowawayUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kName = QStringLiteral("olio-test");
constexpr int kHung = -1;

QByteArray local(const QString& path) { return QFile::encodeName(path); }

sockaddr_un socketAddress(const QString& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = local(path);
  std::memcpy(address.sun_path, name.constData(), std::min<std::size_t>(name.size(), sizeof address.sun_path - 1));
  return address;
}

// A listening socket at `path`, as another program would leave it.
int listenAt(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const sockaddr_un address = socketAddress(path);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A connection to `path` from this process, non-blocking; -1 when refused.
int connectTo(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const sockaddr_un address = socketAddress(path);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool somebodyConnected(int listening) {
  pollfd waiting{listening, POLLIN, 0};
  return ::poll(&waiting, 1, 300) > 0;
}

// The peer has closed the connection: a read sees the end (or a reset).
bool closedByPeer(int fd) {
  char byte = 0;
  const ssize_t read = ::recv(fd, &byte, 1, MSG_DONTWAIT);
  return read == 0 || (read < 0 && errno == ECONNRESET);
}

// The claim made in a child process, which is killed when it has not
// answered within the time: a start that hangs is a finding, not a hung test.
int claimInChild(const QString& folder, int timeoutMs = 10000) {
  const pid_t child = ::fork();
  if (child == 0) {
    SingleInstance instance(folder, kName);
    ::_exit(static_cast<int>(instance.claim()));
  }
  for (int waited = 0; waited < timeoutMs; waited += 20) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : kHung;
    QTest::qSleep(20);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return kHung;
}

// An environment variable set for one test and put back after it.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const QByteArray& value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    if (value.isNull()) {
      qunsetenv(name);
    } else {
      qputenv(name, value);
    }
  }
  ~ScopedVariable() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

// A temporary folder shared by every user, as /tmp is, with a runtime folder
// beside it; TMPDIR points at the shared one.
struct Desk {
  QTemporaryDir base;
  QString shared = base.filePath(QStringLiteral("tmp"));
  QString runtime = base.filePath(QStringLiteral("run"));
  ScopedVariable temp{"TMPDIR", local(shared)};
  Desk() {
    QDir().mkdir(shared);
    QDir().mkdir(runtime);
    ::chmod(local(base.path()).constData(), 0755);
    ::chmod(local(shared).constData(), 01777);
    ::chmod(local(runtime).constData(), 0700);
  }
  QString ownFallback() const { return QDir(shared).filePath(QStringLiteral("olio-%1").arg(::geteuid())); }
};

enum class Runtime { Private, Unset, SharedTemporary, Relative, Mode0755, Mode0777, Symlink, OtherUsers0777 };
enum class Fallback { TakenByOtherUser, Symlink, OwnMode0777, RegularFile };
enum class AtLock { Fifo, SymlinkToDevZero, SymlinkToOwnFile, OtherUsersFile, Folder };

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

  // One second user for the whole suite, made once.
  std::unique_ptr<ThrowawayUser> other_;

 private slots:
  void initTestCase() { other_ = std::make_unique<ThrowawayUser>(); }
  void cleanupTestCase() { other_.reset(); }

  void aLaterStartReachesTheRunningCopy() {
    QTemporaryDir folder;
    SingleInstance first(folder.path(), kName);
    QCOMPARE(first.claim(), SingleInstance::Claim::First);
    QSignalSpy shows(&first, &SingleInstance::showRequested);

    SingleInstance second(folder.path(), kName);
    QCOMPARE(second.claim(), SingleInstance::Claim::AlreadyRuns);
    QVERIFY(second.askRunningCopyToShow(2000));
    QVERIFY(shows.wait(2000));

    // Another name is another program: it runs beside this one.
    SingleInstance other(folder.path(), kName + QStringLiteral("-other"));
    QCOMPARE(other.claim(), SingleInstance::Claim::First);
  }

  void aCopyThatEndedLeavesTheWayFree() {
    QTemporaryDir folder;
    {
      SingleInstance first(folder.path(), kName);
      QCOMPARE(first.claim(), SingleInstance::Claim::First);
    }
    QVERIFY(!QFileInfo::exists(folder.filePath(kName)));
    QVERIFY(!QFileInfo::exists(folder.filePath(kName + QStringLiteral(".lock"))));
    SingleInstance next(folder.path(), kName);
    QCOMPARE(next.claim(), SingleInstance::Claim::First);
  }

  // A crash leaves the lock file and the socket file behind.
  void aCopyThatDiedDoesNotStopTheNextStart() {
    QTemporaryDir folder;
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      SingleInstance crashing(folder.path(), kName);
      const bool claimed = crashing.claim() == SingleInstance::Claim::First;
      ::_exit(claimed ? 0 : 1);  // no destructors: nothing is cleaned up
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFileInfo::exists(folder.filePath(kName + QStringLiteral(".lock"))));
    QVERIFY(QFileInfo(folder.filePath(kName)).exists());

    SingleInstance next(folder.path(), kName);
    QCOMPARE(next.claim(), SingleInstance::Claim::First);
    QSignalSpy shows(&next, &SingleInstance::showRequested);
    SingleInstance later(folder.path(), kName);
    QCOMPARE(later.claim(), SingleInstance::Claim::AlreadyRuns);
    QVERIFY(later.askRunningCopyToShow(2000));
    QVERIFY(shows.wait(2000));
  }

  // A copy that holds the lock but does not answer must not keep a later
  // start waiting for ever: the caller then runs unguarded.
  void aSilentCopyIsGivenUpOn() {
    QTemporaryDir folder;
    InstanceLock held(folder.filePath(kName + QStringLiteral(".lock")));
    QCOMPARE(held.take(), InstanceLock::Result::Taken);
    SingleInstance later(folder.path(), kName);
    QCOMPARE(later.claim(), SingleInstance::Claim::AlreadyRuns);
    QVERIFY(!later.askRunningCopyToShow(300));
  }

  void aFolderThatCannotHoldTheLockLeavesTheProgramUnguarded() {
    QTemporaryDir folder;
    SingleInstance nowhere(folder.filePath(QStringLiteral("missing")), kName);
    QCOMPARE(nowhere.claim(), SingleInstance::Claim::Unavailable);
    SingleInstance noFolder(QString(), kName);
    QCOMPARE(noFolder.claim(), SingleInstance::Claim::Unavailable);
  }

  // The session's runtime folder serves only when it is the user's own,
  // mode 0700 and no link; else the user's own folder in the temporary
  // folder, made private.
  void theRuntimeFolderServesOnlyWhenPrivate_data() {
    QTest::addColumn<Runtime>("runtime");
    QTest::addColumn<bool>("used");
    QTest::newRow("private") << Runtime::Private << true;
    QTest::newRow("unset") << Runtime::Unset << false;
    QTest::newRow("the shared temporary folder, with a slash") << Runtime::SharedTemporary << false;
    QTest::newRow("relative") << Runtime::Relative << false;
    QTest::newRow("mode 0755") << Runtime::Mode0755 << false;
    QTest::newRow("mode 0777") << Runtime::Mode0777 << false;
    QTest::newRow("a link to a private folder") << Runtime::Symlink << false;
    QTest::newRow("another user's, mode 0777") << Runtime::OtherUsers0777 << false;
  }

  void theRuntimeFolderServesOnlyWhenPrivate() {
    QFETCH(Runtime, runtime);
    QFETCH(bool, used);
    Desk desk;
    const ThrowawayUser& other = *other_;
    const QString workingFolder = QDir::currentPath();
    const auto backHome = qScopeGuard([&] { QDir::setCurrent(workingFolder); });
    QByteArray value = local(desk.runtime);
    switch (runtime) {
      case Runtime::Private: break;
      case Runtime::Unset: value = QByteArray(); break;
      case Runtime::SharedTemporary: value = local(desk.shared) + '/'; break;
      case Runtime::Relative:
        QDir::setCurrent(desk.base.path());
        value = "run";
        break;
      case Runtime::Mode0755: ::chmod(value.constData(), 0755); break;
      case Runtime::Mode0777: ::chmod(value.constData(), 0777); break;
      case Runtime::Symlink:
        value = local(desk.base.filePath(QStringLiteral("link")));
        QVERIFY(::symlink(local(desk.runtime).constData(), value.constData()) == 0);
        break;
      case Runtime::OtherUsers0777:
        if (!other.exists()) QSKIP(ThrowawayUser::whyNone());
        QVERIFY(::chown(value.constData(), other.uid(), other.gid()) == 0);
        ::chmod(value.constData(), 0777);
        break;
    }
    ScopedVariable variable("XDG_RUNTIME_DIR", value);
    const QString folder = singleInstanceFolder();
    QCOMPARE(folder, used ? desk.runtime : desk.ownFallback());
    struct stat made {};
    QVERIFY(::lstat(local(folder).constData(), &made) == 0);
    QVERIFY(S_ISDIR(made.st_mode) && made.st_uid == ::geteuid());
    QCOMPARE(made.st_mode & 07777, mode_t(0700));
  }

  // Whoever took the fallback folder's name first, and however, it is not
  // the user's private folder: the program runs unguarded, at once.
  void aFallbackFolderNotPrivateLeavesTheProgramUnguarded_data() {
    QTest::addColumn<Fallback>("fallback");
    QTest::newRow("made by another user") << Fallback::TakenByOtherUser;
    QTest::newRow("a link to a private folder") << Fallback::Symlink;
    QTest::newRow("the user's own, mode 0777") << Fallback::OwnMode0777;
    QTest::newRow("a regular file") << Fallback::RegularFile;
  }

  void aFallbackFolderNotPrivateLeavesTheProgramUnguarded() {
    QFETCH(Fallback, fallback);
    Desk desk;
    const ThrowawayUser& other = *other_;
    const QByteArray path = local(desk.ownFallback());
    switch (fallback) {
      case Fallback::TakenByOtherUser:
        if (!other.exists()) QSKIP(ThrowawayUser::whyNone());
        QVERIFY(::mkdir(path.constData(), 0700) == 0);
        QVERIFY(::chown(path.constData(), other.uid(), other.gid()) == 0);
        break;
      case Fallback::Symlink: QVERIFY(::symlink(local(desk.runtime).constData(), path.constData()) == 0); break;
      case Fallback::OwnMode0777:
        QVERIFY(::mkdir(path.constData(), 0700) == 0);
        ::chmod(path.constData(), 0777);
        break;
      case Fallback::RegularFile: QVERIFY(QFile(desk.ownFallback()).open(QIODevice::WriteOnly)); break;
    }
    ScopedVariable variable("XDG_RUNTIME_DIR", QByteArray());
    QCOMPARE(singleInstanceFolder(), QString());
    SingleInstance unguarded(singleInstanceFolder(), kName);
    QCOMPARE(unguarded.claim(), SingleInstance::Claim::Unavailable);
  }

  // Another user plants a lock that looks held and a listening socket where
  // the shared temporary folder would hold them: the program neither takes
  // that for a running copy nor sends it anything.
  void aLockPlantedInTheSharedFolderStopsNothing_data() {
    QTest::addColumn<bool>("runtimeIsTheSharedFolder");
    QTest::addColumn<QString>("plantedName");
    QTest::newRow("no runtime folder") << false << QStringLiteral("it.valdessa.Olio-%1").arg(::geteuid());
    QTest::newRow("the runtime folder is the shared one") << true << QStringLiteral("it.valdessa.Olio");
  }

  void aLockPlantedInTheSharedFolderStopsNothing() {
    QFETCH(bool, runtimeIsTheSharedFolder);
    QFETCH(QString, plantedName);
    const ThrowawayUser& other = *other_;
    if (!other.exists()) QSKIP(ThrowawayUser::whyNone());
    Desk desk;
    const QString planted = QDir(desk.shared).filePath(plantedName);
    {
      QFile lock(planted + QStringLiteral(".lock"));
      QVERIFY(lock.open(QIODevice::WriteOnly));
      // As a live lock reads: a running process of the program's name (the
      // other user can run any program under that name), this host.
      lock.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                 QCoreApplication::applicationName().toUtf8() + '\n' + QHostInfo::localHostName().toUtf8() + '\n');
    }
    const int listening = listenAt(planted);
    QVERIFY(listening >= 0);
    for (const QString& path : {planted, planted + QStringLiteral(".lock")}) {
      QVERIFY(::chown(local(path).constData(), other.uid(), other.gid()) == 0);
    }
    ScopedVariable variable("XDG_RUNTIME_DIR", runtimeIsTheSharedFolder ? local(desk.shared) + '/' : QByteArray());
    SingleInstance victim(singleInstanceFolder(), QString::fromLatin1(kSingleInstanceName));
    const SingleInstance::Claim claim = victim.claim();
    if (claim == SingleInstance::Claim::AlreadyRuns) victim.askRunningCopyToShow(500);
    const bool reached = somebodyConnected(listening);
    ::close(listening);
    QCOMPARE(claim, SingleInstance::Claim::First);
    QVERIFY2(!reached, "the program talked to the other user's socket");
  }

  // Whatever lies at the lock's path that is not a regular file of the
  // user's own is no lock: the start goes on at once, unguarded, without
  // reading from it or following it.
  void whatIsNoLockIsNeitherWaitedForNorFollowed_data() {
    QTest::addColumn<AtLock>("atLock");
    QTest::newRow("a FIFO") << AtLock::Fifo;
    QTest::newRow("a link to /dev/zero") << AtLock::SymlinkToDevZero;
    QTest::newRow("a link to the user's own file") << AtLock::SymlinkToOwnFile;
    QTest::newRow("another user's file") << AtLock::OtherUsersFile;
    QTest::newRow("a folder") << AtLock::Folder;
  }

  void whatIsNoLockIsNeitherWaitedForNorFollowed() {
    QFETCH(AtLock, atLock);
    QTemporaryDir folder;
    const ThrowawayUser& other = *other_;
    const QByteArray lock = local(folder.filePath(kName + QStringLiteral(".lock")));
    const QString target = folder.filePath(QStringLiteral("target"));
    switch (atLock) {
      case AtLock::Fifo: QVERIFY(::mkfifo(lock.constData(), 0600) == 0); break;
      case AtLock::SymlinkToDevZero: QVERIFY(::symlink("/dev/zero", lock.constData()) == 0); break;
      case AtLock::SymlinkToOwnFile:
        QVERIFY(QFile(target).open(QIODevice::WriteOnly));
        QVERIFY(::symlink(local(target).constData(), lock.constData()) == 0);
        break;
      case AtLock::OtherUsersFile:
        if (!other.exists()) QSKIP(ThrowawayUser::whyNone());
        QVERIFY(QFile(folder.filePath(kName + QStringLiteral(".lock"))).open(QIODevice::WriteOnly));
        QVERIFY(::chown(lock.constData(), other.uid(), other.gid()) == 0);
        ::chmod(lock.constData(), 0666);
        break;
      case AtLock::Folder: QVERIFY(::mkdir(lock.constData(), 0700) == 0); break;
    }
    QCOMPARE(claimInChild(folder.path()), int(SingleInstance::Claim::Unavailable));
    if (atLock == AtLock::SymlinkToOwnFile) QCOMPARE(QFileInfo(target).size(), 0);
  }

  // The kernel says who connects; another user's request is dropped unread.
  void aRequestFromAnotherUserIsNotAnswered() {
    const ThrowawayUser& other = *other_;
    if (!other.exists()) QSKIP(ThrowawayUser::whyNone());
    QTemporaryDir folder;
    ::chmod(local(folder.path()).constData(), 0755);  // reachable, so that only the server can refuse
    SingleInstance first(folder.path(), kName);
    QCOMPARE(first.claim(), SingleInstance::Claim::First);
    ::chmod(local(folder.filePath(kName)).constData(), 0777);
    QSignalSpy shows(&first, &SingleInstance::showRequested);
    const pid_t child = ::fork();
    if (child == 0) {
      if (!other.becomeInChild()) ::_exit(2);
      const int fd = connectTo(folder.filePath(kName));
      if (fd < 0) ::_exit(3);
      const char request[] = "show\n";
      if (::write(fd, request, sizeof request - 1) != ssize_t(sizeof request - 1)) ::_exit(4);
      pollfd answer{fd, POLLIN, 0};
      ::poll(&answer, 1, 5000);
      ::_exit(closedByPeer(fd) ? 0 : 5);
    }
    int status = -1;
    QVERIFY(QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 10000));
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);  // connected, sent, and was dropped
    QTest::qWait(200);
    QCOMPARE(shows.count(), 0);
  }

  // A request is one short line: a longer one drops the connection, before
  // it can fill the program's memory; the next request is answered.
  void anOversizeRequestDropsTheConnection() {
    QTemporaryDir folder;
    SingleInstance first(folder.path(), kName);
    QCOMPARE(first.claim(), SingleInstance::Claim::First);
    QSignalSpy shows(&first, &SingleInstance::showRequested);
    const int fd = connectTo(folder.filePath(kName));
    QVERIFY(fd >= 0);
    const QByteArray chunk(64 * 1024, 's');
    qint64 sent = 0;
    bool dropped = false;
    constexpr qint64 kFlood = 32 << 20;
    while (sent < kFlood && !dropped) {
      const ssize_t written = ::send(fd, chunk.constData(), std::size_t(chunk.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
      if (written > 0) sent += written;
      dropped = written < 0 && (errno == EPIPE || errno == ECONNRESET);
      QCoreApplication::processEvents();
    }
    ::close(fd);
    QVERIFY2(dropped, qPrintable(QStringLiteral("%1 bytes taken without a newline").arg(sent)));
    QCOMPARE(shows.count(), 0);
    SingleInstance later(folder.path(), kName);
    QCOMPARE(later.claim(), SingleInstance::Claim::AlreadyRuns);
    QVERIFY(later.askRunningCopyToShow(2000));
    QVERIFY(shows.wait(2000));
  }

  // Connections that say nothing are few at a time, and closed after a while,
  // so that they cannot keep later starts out.
  void silentConnectionsAreCappedAndClosed() {
    QTemporaryDir folder;
    SingleInstance first(folder.path(), kName);
    QCOMPARE(first.claim(), SingleInstance::Claim::First);
    QSignalSpy shows(&first, &SingleInstance::showRequested);
    std::vector<int> silent;
    for (int i = 0; i < 3 * LocalRequestServer::kMaxConnections; ++i)
      silent.push_back(connectTo(folder.filePath(kName)));
    QVERIFY(std::find(silent.begin(), silent.end(), -1) == silent.end());
    const auto closedCount = [&] { return std::count_if(silent.begin(), silent.end(), closedByPeer); };
    QTRY_VERIFY_WITH_TIMEOUT(closedCount() >= std::ptrdiff_t(silent.size()) - LocalRequestServer::kMaxConnections,
                             2000);
    QTRY_COMPARE_WITH_TIMEOUT(closedCount(), std::ptrdiff_t(silent.size()),
                              LocalRequestServer::kRequestTimeoutMs + 3000);
    for (const int fd : silent) ::close(fd);
    SingleInstance later(folder.path(), kName);
    QVERIFY(later.askRunningCopyToShow(2000));
    QVERIFY(shows.wait(2000));
  }

  // With no file descriptor left to accept a connection with, the server
  // keeps its socket and answers once descriptors are free again.
  void theServerListensAgainAfterAnError() {
    QTemporaryDir folder;
    SingleInstance first(folder.path(), kName);
    QCOMPARE(first.claim(), SingleInstance::Claim::First);
    QSignalSpy shows(&first, &SingleInstance::showRequested);
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(client >= 0);
    rlimit saved{};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &saved) == 0);
    // No descriptor number above the highest open one, and every free one
    // below it taken: the process can open nothing more.
    int highest = 0;
    for (const QString& entry :
         QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
      highest = std::max(highest, entry.toInt());
    }
    rlimit tight = saved;
    tight.rlim_cur = rlim_t(highest + 1);
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &tight) == 0);
    std::vector<int> holes;
    for (int fd = ::dup(client); fd >= 0; fd = ::dup(client)) holes.push_back(fd);
    const sockaddr_un address = socketAddress(folder.filePath(kName));
    const bool connected = ::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    const char request[] = "show\n";
    const bool written = connected && ::write(client, request, sizeof request - 1) == ssize_t(sizeof request - 1);
    QTest::qWait(300);  // the server tries to accept, and cannot
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &saved) == 0);
    for (const int fd : holes) ::close(fd);
    QVERIFY(connected && written);
    QVERIFY(QFileInfo(folder.filePath(kName)).exists());
    QVERIFY(shows.wait(3000));
    ::close(client);
    SingleInstance later(folder.path(), kName);
    QCOMPARE(later.claim(), SingleInstance::Claim::AlreadyRuns);
    QVERIFY(later.askRunningCopyToShow(2000));
    QVERIFY(shows.wait(2000));
  }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
