// One running copy per user: who holds the lock, how a later start reaches
// the running copy, and what a copy that died leaves for the next start.

#include "app/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kName = QStringLiteral("olio-test");

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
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
    SingleInstance next(folder.path(), kName);
    QCOMPARE(next.claim(), SingleInstance::Claim::First);
  }

  // A crash leaves the lock file and the socket file behind, and the dead
  // copy's process id in the lock.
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
    QLockFile held(folder.filePath(kName + QStringLiteral(".lock")));
    QVERIFY(held.tryLock(0));
    SingleInstance later(folder.path(), kName);
    QCOMPARE(later.claim(), SingleInstance::Claim::AlreadyRuns);
    QVERIFY(!later.askRunningCopyToShow(300));
  }

  void aFolderThatCannotHoldTheLockLeavesTheProgramUnguarded() {
    QTemporaryDir folder;
    SingleInstance nowhere(folder.filePath(QStringLiteral("missing")), kName);
    QCOMPARE(nowhere.claim(), SingleInstance::Claim::Unavailable);
  }

  // The session's runtime folder is the user's own; in the shared temporary
  // folder the name carries the user's id.
  void theFolderAndNameArePerUser() {
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QCOMPARE(singleInstanceFolder(), runtime.path());
    QCOMPARE(singleInstanceName(runtime.path()), QStringLiteral("it.valdessa.Olio"));
    qunsetenv("XDG_RUNTIME_DIR");
    QCOMPARE(singleInstanceFolder(), QDir::tempPath());
    QCOMPARE(singleInstanceName(QDir::tempPath()), QStringLiteral("it.valdessa.Olio-%1").arg(::getuid()));
  }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
