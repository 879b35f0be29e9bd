// Reading a file outside hands may have put in place: only a regular file, only
// up to a limit, never blocking.

#include "media/bytes/BoundedFileRead.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Fills a temporary folder once, in initTestCase, with several kinds of entry a path may lead to,
// then asks readRegularFile for them by name and checks whether each was read and how many bytes
// came back. Qt runs initTestCase before the test slots, so they can rely on what it made.
class BoundedFileReadTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;

  std::string path(const char* name) const { return folder_.filePath(name).toStdString(); }

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    QFile small(folder_.filePath("small.mid"));
    QVERIFY(small.open(QIODevice::WriteOnly));
    small.write("MThd");
    small.close();
    // Opening for writing creates the file; the temporary object closes it at once with nothing in
    // it.
    QFile(folder_.filePath("empty.mid")).open(QIODevice::WriteOnly);
    QFile huge(folder_.filePath("huge.mid"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(200LL << 20));  // sparse: 200 MB that take no disk
    huge.close();
    // A plain blocking open for reading would wait here until a writer came.
    QVERIFY(::mkfifo(path("pipe.mid").c_str(), 0600) == 0);
    // The link leads to a device that never runs out of bytes, so reading to its end would not
    // finish.
    QVERIFY(::symlink("/dev/zero", path("zero.mid").c_str()) == 0);
    QVERIFY(QDir(folder_.path()).mkdir("folder.mid"));
  }

  void readsOnlyRegularFilesWithinTheLimit_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");  // -1: refused
    QTest::newRow("small file") << "small.mid" << 4;
    QTest::newRow("empty file") << "empty.mid" << 0;
    QTest::newRow("missing") << "missing.mid" << -1;
    QTest::newRow("200 MB") << "huge.mid" << -1;
    QTest::newRow("named pipe with no writer") << "pipe.mid" << -1;
    QTest::newRow("link to /dev/zero") << "zero.mid" << -1;
    QTest::newRow("directory") << "folder.mid" << -1;
  }

  void readsOnlyRegularFilesWithinTheLimit() {
    QFETCH(QString, name);
    QFETCH(int, size);
    // The limit is 8 MiB, which the sparse file's 200 MiB of length exceeds.
    const auto read = readRegularFile(path(name.toUtf8().constData()), 8u << 20);
    QCOMPARE(read.ok(), size >= 0);
    if (read.ok()) QCOMPARE(int(read->size()), size);
  }

  void unreadableFile() {
    if (::geteuid() == 0) QSKIP("root reads every file; unreadable files cannot be made");
    QFile locked(folder_.filePath("locked.mid"));
    QVERIFY(locked.open(QIODevice::WriteOnly));
    locked.close();
    QVERIFY(::chmod(path("locked.mid").c_str(), 0) == 0);
    QVERIFY(!readRegularFile(path("locked.mid"), 1024).ok());
  }
};

QTEST_MAIN(BoundedFileReadTest)
#include "tst_bounded_file_read.moc"
