// The faults a desktop meets, on the real program under a real X server
// (Xvfb with a small window manager): it starts without HOME, without its
// runtime folder, without its font folders and without a soundfont; it
// ends, leaving no process behind, when the display goes away and when it
// ran without a D-Bus session bus. Waits are in
// wall-clock time: asking the X server for its windows takes a process each.

#include "media/midi/SilentOutput.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <signal.h>
#include <unistd.h>

namespace {

const QString kTitleCaption = QStringLiteral("Progetto Sorgenta");

// How long a step of starting may take on a machine busy with a parallel
// build: the waits end as soon as what they wait for happens.
constexpr int kPatience = 60000;

// Xvfb on a display of its own, with openbox managing its windows.
class VirtualDisplay {
 public:
  // Xvfb picks a free display number itself and writes it out once it
  // listens. The display is ready when a client is served and openbox has
  // claimed the screen, as run-on-x.sh waits for: a program started earlier
  // may find no server to talk to. Without -noreset the server would reset,
  // dropping whoever is connecting, whenever its last client leaves.
  bool start() {
    server_.start(QStringLiteral("Xvfb"),
                  {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"});
    if (!server_.waitForStarted()) return false;
    QByteArray number;
    if (!QTest::qWaitFor(
            [&] {
              number += server_.readAllStandardOutput();
              return number.contains('\n');
            },
            15000)) {
      return false;
    }
    name_ = QStringLiteral(":%1").arg(number.trimmed().toInt());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", name_);
    if (!QTest::qWaitFor([&] { return !rootProperty({}).isEmpty(); }, kPatience)) return false;
    windowManager_.setProcessEnvironment(environment);
    windowManager_.start(QStringLiteral("openbox"), {"--sm-disable", "--config-file", OLIO_OPENBOX_CONFIG});
    if (!windowManager_.waitForStarted()) return false;
    return QTest::qWaitFor(
        [&] { return rootProperty(QStringLiteral("_NET_SUPPORTING_WM_CHECK")).contains("window id"); }, kPatience);
  }
  void stop() {
    for (QProcess* process : {&windowManager_, &server_}) {
      if (process->state() == QProcess::NotRunning) continue;
      process->terminate();
      if (!process->waitForFinished(5000)) process->kill();
      process->waitForFinished();
    }
  }
  ~VirtualDisplay() { stop(); }

  const QString& name() const { return name_; }
  // What xprop says of the root window's `property` (all of them when
  // empty); empty when the display serves no client.
  QByteArray rootProperty(const QString& property) const {
    QProcess xprop;
    QStringList arguments{"-display", name_, "-root"};
    if (!property.isEmpty()) arguments << property;
    xprop.start(QStringLiteral("xprop"), arguments);
    if (!xprop.waitForFinished(5000) || xprop.exitStatus() != QProcess::NormalExit || xprop.exitCode() != 0) return {};
    return xprop.readAllStandardOutput();
  }
  // The names of the top-level windows on the display.
  QString windows() const {
    QProcess list;
    list.start(QStringLiteral("xwininfo"), {"-display", name_, "-root", "-tree"});
    list.waitForFinished(5000);
    return QString::fromUtf8(list.readAllStandardOutput());
  }

 private:
  QString name_;
  QProcess server_;
  QProcess windowManager_;
};

// The processes whose environment holds `marker`: the program and anything
// it started.
QStringList processesMarked(const QByteArray& marker) {
  QStringList found;
  for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    if (environ.open(QIODevice::ReadOnly) && environ.readAll().contains(marker)) found << pid;
  }
  return found;
}

// The thread that renders the anthem into the silence (these runs reach no
// sound server): the sign, seen from outside, that the program has opened
// the piece on its loader thread and its synthesizer runs.
bool anthemPlays(const QByteArray& marker) {
  for (const QString& pid : processesMarked(marker)) {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QFile name(tasks.filePath(task + QStringLiteral("/comm")));
      if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == kSilentOutputThreadName) return true;
    }
  }
  return false;
}

// A mark in the environment of one run of the program, inherited by all it
// starts.
QByteArray markRun(QProcessEnvironment& environment) {
  const QString mark = QUuid::createUuid().toString(QUuid::Id128);
  environment.insert("OLIO_FAULT_RUN", mark);
  // No sound server, whatever the machine runs: the anthem goes to the silence.
  environment.insert("PULSE_SERVER", "unix:/nonexistent/olio-fault-run");
  environment.insert("PIPEWIRE_REMOTE", "/nonexistent/olio-fault-run");
  return "OLIO_FAULT_RUN=" + mark.toLatin1();
}

// Runs `command` in a mount namespace of its own with an empty folder over
// each of `hidden`: to the program those folders hold nothing.
QStringList withFoldersHidden(const QStringList& hidden, const QStringList& command) {
  QString script;
  for (const QString& folder : hidden) script += QStringLiteral("mount -t tmpfs olio-hidden '%1' && ").arg(folder);
  return QStringList{"--mount", "sh", "-c", script + "exec \"$0\" \"$@\""} + command;
}

// Why no mount namespace with `hidden` can be made here (a container
// without the right to mount, for one), or empty when it can.
QString mountNamespaceRefusal(const QStringList& hidden) {
  QProcess probe;
  probe.setProcessChannelMode(QProcess::MergedChannels);
  probe.start(QStringLiteral("unshare"), withFoldersHidden(hidden, {QStringLiteral("true")}));
  if (!probe.waitForFinished(10000)) return QStringLiteral("unshare did not end: %1").arg(probe.errorString());
  if (probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0) return {};
  return QString::fromLocal8Bit(probe.readAll()).trimmed();
}

// Starts the program with `environment` and waits until its title screen
// shows on `display` and its anthem plays, the last step of starting. A
// failure is the test's: the caller asks QTest::currentTestFailed().
void startUntilTheAnthemPlays(QProcess& program, const QProcessEnvironment& environment, const VirtualDisplay& display,
                              const QByteArray& marker) {
  program.setProcessEnvironment(environment);
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  program.start(QStringLiteral(OLIO_PROGRAM), {});
  QVERIFY(program.waitForStarted());
  QVERIFY(QTest::qWaitFor([&] { return display.windows().contains(kTitleCaption); }, kPatience));
  QVERIFY2(QTest::qWaitFor([&] { return anthemPlays(marker); }, kPatience), "the anthem does not play");
}

}  // namespace

class DesktopFaultsTest : public QObject {
  Q_OBJECT

 private slots:
  void theProgramStarts_data() {
    QTest::addColumn<QStringList>("unset");
    QTest::addColumn<QStringList>("set");  // NAME=VALUE
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("HOME unset") << QStringList{"HOME"} << QStringList{} << QStringList{};
    QTest::newRow("XDG_RUNTIME_DIR unset") << QStringList{"XDG_RUNTIME_DIR"} << QStringList{} << QStringList{};
    QTest::newRow("XDG_RUNTIME_DIR missing")
        << QStringList{} << QStringList{"XDG_RUNTIME_DIR=/nonexistent/olio-runtime"} << QStringList{};
    QTest::newRow("font folders missing")
        << QStringList{} << QStringList{}
        << QStringList{"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/opentype/urw-base35",
                       "/usr/share/fonts/opentype/comic-neue", "/usr/share/fonts/opentype/dancingscript",
                       "/usr/share/fonts/truetype/dejavu"};
    QTest::newRow("no soundfont") << QStringList{} << QStringList{} << QStringList{"/usr/share/sounds/sf2"};
  }

  // The title screen shows, no message box with it, and the program goes on.
  void theProgramStarts() {
    QFETCH(QStringList, unset);
    QFETCH(QStringList, set);
    QFETCH(QStringList, hidden);
    if (!hidden.isEmpty() && ::geteuid() != 0) QSKIP("hiding system folders from the program needs root");
    if (!hidden.isEmpty()) {
      const QString refusal = mountNamespaceRefusal(hidden);
      if (!refusal.isEmpty()) QSKIP(qPrintable("no mount namespace can hide the folders here: " + refusal));
    }
    VirtualDisplay display;
    QVERIFY(display.start());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display.name());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    for (const QString& name : unset) environment.remove(name);
    for (const QString& pair : set) environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
    const QByteArray marker = markRun(environment);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    if (hidden.isEmpty()) {
      program.start(QStringLiteral(OLIO_PROGRAM), {});
    } else {
      for (const QString& folder : hidden) QVERIFY2(QDir(folder).exists(), qPrintable(folder));
      program.start(QStringLiteral("unshare"), withFoldersHidden(hidden, {QStringLiteral(OLIO_PROGRAM)}));
    }
    QVERIFY(program.waitForStarted());
    // A program that has ended shows no window: no need to wait for one.
    (void)QTest::qWaitFor(
        [&] { return program.state() == QProcess::NotRunning || display.windows().contains(kTitleCaption); },
        kPatience);
    QVERIFY2(program.state() == QProcess::Running,
             qPrintable(QStringLiteral("the program ended at start with status %1").arg(program.exitCode())));
    QVERIFY(display.windows().contains(kTitleCaption));
    // The anthem playing is the last step of starting; a box about a fault
    // would show before it.
    QVERIFY2(QTest::qWaitFor([&] { return anthemPlays(marker); }, kPatience), "the anthem does not play");
    QCOMPARE(program.state(), QProcess::Running);
    // A message box of the program is a window of its class titled "Olio".
    QVERIFY2(!display.windows().contains(QStringLiteral("\"Olio\": (\"olio\" \"Olio\")")),
             qPrintable(display.windows()));
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
  }

  // Started where the desktop gives no D-Bus session bus, the program ends
  // and leaves nothing running: no bus daemon started for it outlives it on
  // the display.
  void noSessionBusLeavesNothingBehind() {
    VirtualDisplay display;
    QVERIFY(display.start());
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display.name());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());  // no bus socket in it
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    environment.remove("AT_SPI_BUS_ADDRESS");
    const QByteArray marker = markRun(environment);
    QProcess program;
    startUntilTheAnthemPlays(program, environment, display, marker);
    if (QTest::currentTestFailed()) return;
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    // The display lives on, as a desktop does after the program ends.
    (void)QTest::qWaitFor([&] { return processesMarked(marker).isEmpty(); }, 5000);
    QStringList left;
    for (const QString& pid : processesMarked(marker)) {
      QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
      if (commandLine.open(QIODevice::ReadOnly))
        left << QString::fromLocal8Bit(commandLine.readAll()).replace('\0', ' ');
    }
    QVERIFY2(left.isEmpty(), qPrintable("left running: " + left.join(QStringLiteral("; "))));
  }

  // The X server ends under the program: it ends too, and nothing it started
  // (a sound server, a helper) is left running.
  void theDisplayGoesAway() {
    VirtualDisplay display;
    QVERIFY(display.start());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display.name());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    const QByteArray marker = markRun(environment);
    QProcess program;
    startUntilTheAnthemPlays(program, environment, display, marker);
    if (QTest::currentTestFailed()) return;
    display.stop();
    QVERIFY2(program.waitForFinished(20000), "the program hangs without its display");
    QVERIFY(QTest::qWaitFor([&] { return processesMarked(marker).isEmpty(); }, 10000));
  }
};

QTEST_GUILESS_MAIN(DesktopFaultsTest)
#include "tst_desktop_faults.moc"
