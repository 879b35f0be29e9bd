#pragma once
// A PulseAudio server of the test's own with one null sink, as a desktop's
// sound server is, but heard by no one: a program's real audio driver plays
// into it, the test sees whose streams are open on it and records what was
// played from the sink's monitor. Everything it runs lives in a temporary
// folder and ends with it.

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

class PrivateSoundServer {
 public:
  PrivateSoundServer() {
    QDir(folder_.path()).mkpath("home");
    QDir(folder_.path()).mkpath("run");
    QFile::setPermissions(folder_.filePath("run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", folder_.filePath("home"));
    environment.insert("XDG_RUNTIME_DIR", folder_.filePath("run"));
    environment.insert("PULSE_SERVER", address());
    for (QProcess* process : {&server_, &recorder_}) process->setProcessEnvironment(environment);
  }
  ~PrivateSoundServer() {
    for (QProcess* process : {&recorder_, &server_}) {
      if (process->state() == QProcess::NotRunning) continue;
      process->terminate();
      if (!process->waitForFinished(5000)) process->kill();
      process->waitForFinished();
    }
  }
  PrivateSoundServer(const PrivateSoundServer&) = delete;
  PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

  static bool installed() {
    return !QStandardPaths::findExecutable("pulseaudio").isEmpty() &&
           !QStandardPaths::findExecutable("pactl").isEmpty() && !QStandardPaths::findExecutable("parec").isEmpty();
  }

  // Starts the server and waits until it takes clients; what went wrong, or
  // empty when it runs.
  QString start() {
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.start("pulseaudio", {"--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--system=no", "-n",
                                 "--load=module-null-sink sink_name=" + QString(kSink),
                                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket()});
    if (!server_.waitForStarted()) return server_.errorString();
    // A start on a machine busy with a parallel build is slow, not impossible.
    if (!QTest::qWaitFor([this] { return server_.state() != QProcess::Running || answers(); }, 20000) ||
        server_.state() != QProcess::Running) {
      return QString::fromLocal8Bit(server_.readAll());
    }
    return {};
  }

  // What a client names to reach the server (PULSE_SERVER).
  QString address() const { return "unix:" + socket(); }

  // The ids of the processes with a stream open on the server.
  QStringList streamingProcesses() {
    QStringList pids;
    const QString list = pactl({"list", "sink-inputs"});
    for (const QString& line : list.split('\n')) {
      const QString field = line.trimmed();
      if (field.startsWith("application.process.id = ")) pids << field.section('"', 1, 1);
    }
    return pids;
  }

  // Records the sink's monitor from now on: what every stream plays.
  void startRecording() {
    recorder_.start("parec",
                    {"--device=" + QString(kSink) + ".monitor", "--format=s16le", "--rate=22050", "--channels=1"});
    recorder_.waitForStarted();
  }
  // The loudest sample recorded since startRecording, of 32767.
  int loudestRecorded() {
    recorded_ += recorder_.readAllStandardOutput();
    int loudest = 0;
    for (qsizetype at = 0; at + 1 < recorded_.size(); at += 2) {
      std::int16_t sample;
      std::memcpy(&sample, recorded_.constData() + at, sizeof sample);
      loudest = std::max(loudest, std::abs(int{sample}));
    }
    return loudest;
  }

 private:
  static constexpr char kSink[] = "olio_test";

  QString socket() const { return folder_.filePath("pulse.sock"); }
  bool answers() { return !pactl({"info"}).isEmpty(); }
  QString pactl(const QStringList& arguments) {
    QProcess tool;
    tool.setProcessEnvironment(server_.processEnvironment());
    tool.start("pactl", arguments);
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0) return {};
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
  }

  QTemporaryDir folder_;
  QProcess server_;
  QProcess recorder_;
  QByteArray recorded_;
};
