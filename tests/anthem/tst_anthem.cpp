// The anthem and the flag on the title screen, with the real FluidSynth: the
// loop, the check box, the flag's pictures, and every kind of bad anthem
// file. The piece plays as far as the test renders it, as fast as the
// machine goes and the same on every run; one test plays it in real time
// through the real audio driver into a sound server of its own, as on a
// desktop.

#include "MidiBuilder.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "media/midi/FluidSynthSequencer.h"
#include "media/midi/RenderedOutput.h"
#include "screens/Screens.h"
#include "tests/support/InputHelpers.h"
#include "tests/support/OnScreen.h"
#include "tests/support/PrivateSoundServer.h"
#include "tests/support/RecordingLifetime.h"
#include "tests/support/TestPictures.h"
#include "ui/InformationBox.h"
#include "ui/PaintedLayer.h"
#include "ui/ScreenWindow.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <utility>

using namespace std::chrono_literals;

namespace {

// The real sequencer, with every command and completion written down.
class RecordingPlayer final : public MediaPlayer {
 public:
  explicit RecordingPlayer(SoundSetup setup) : real_(std::move(setup)) {
    real_.onDone = [this](int code) {
      dones.push_back(code);
      if (onDone) onDone(code);
    };
  }
  void setDeviceType(const QString& type) override { real_.setDeviceType(type); }
  void setFileName(const QString& name) override {
    fileName = name;
    real_.setFileName(name);
  }
  void setFrom(std::int32_t position) override { real_.setFrom(position); }
  void command(MediaCommand command) override {
    commands.push_back(command);
    real_.command(command);
  }
  std::int32_t mode() const override { return real_.mode(); }
  std::int32_t position() const override { return real_.position(); }
  std::int32_t length() const override { return real_.length(); }

  QString fileName;
  std::vector<MediaCommand> commands;
  std::vector<int> dones;

  long plays() const { return std::count(commands.begin(), commands.end(), MediaCommand::Play); }
  // The piece is read and the synthesizer ready: until then a player asked
  // to play reports "playing" while it is still opening.
  bool opened() const { return length() > 0; }
  bool sounding() const { return opened() && mode() == kModePlaying; }

 private:
  FluidSynthSequencer real_;
};

// Every wait below is for an event, never a fixed time: the player's worker
// having opened the piece, the flag's own timer, and in the one real-time
// test the sound server and the piece's end. This bounds it for a machine
// slowed by a parallel build: opening loads a soundfont on a busy core.
constexpr int kPatience = 60000;

// How much of the piece is rendered at a time when the test plays it on; the
// program's events run between two renderings.
constexpr auto kRenderPeriod = 20ms;
// The flag's timer (frmTitolo's Timer1).
constexpr auto kFlagTick = 300ms;

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class AnthemTest : public QObject {
  Q_OBJECT

 private:
  TestPictureLibrary pictures_;
  MessageBoxInformation information_;
  RecordingLifetime lifetime_;
  std::unique_ptr<QTemporaryDir> folder_;
  QString programFolder_;
  RecordingPlayer* player_ = nullptr;
  SoundSetup sound_;
  std::unique_ptr<ScreenRegistry> registry_;
  std::vector<QSize> flagSizes_;  // imgCorrente's designed size after each tick
  std::vector<const Picture*> flagPictures_;
  QTimer* flagTimer_ = nullptr;
  std::shared_ptr<RenderedOutput> output_;           // where the anthem sounds, but in the real-time test
  std::unique_ptr<PrivateSoundServer> soundServer_;  // the real-time test's
  std::vector<std::pair<const char*, std::optional<QByteArray>>> environmentBefore_;

  ScreenWindow& title() { return registry_->screen(ScreenId::frmTitolo).window(); }
  const Picture* picture(const char* image) { return title().imagePicture(ImageControl{image}).get(); }

  void startProgram() {
    const PlatformServices services{
        .pictures = pictures_,
        .information = information_,
        .lifetime = lifetime_,
        .makeMediaPlayer =
            [this] {
              auto player = std::make_unique<RecordingPlayer>(sound_);
              player_ = player.get();
              return player;
            },
        .programFolder = [this] { return programFolder_; },
    };
    registry_ = std::make_unique<ScreenRegistry>(screenCatalogue(), services);
    registry_->start();
    QVERIFY(QTest::qWaitForWindowExposed(&title()));
    // Watch imgCorrente after each tick of the flag's timer.
    flagTimer_ = title().findChild<QTimer*>();
    QVERIFY(flagTimer_ != nullptr);
    connect(flagTimer_, &QTimer::timeout, this, [this] {
      flagSizes_.push_back(title().controlDesignRect("imgCorrente").size());
      flagPictures_.push_back(picture("imgCorrente"));
    });
  }

  // Sets a variable of this process's environment until the test ends.
  void setEnvironment(const char* name, const QByteArray& value) {
    environmentBefore_.emplace_back(name,
                                    qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    qputenv(name, value);
  }

  void clickCheckBox() { clickAt(&title().clientArea(), title().controlRect("chk1").center()); }

  // Plays the anthem on: renders it a period at a time and lets the
  // program's events run between periods (the report of the end, the loop's
  // next play), until `reached`; false when it has not within `limit` of the
  // piece's time. No real time passes for the sound.
  template <typename Condition>
  bool playUntil(Condition reached, std::chrono::milliseconds limit) {
    for (auto played = 0ms; played < limit; played += kRenderPeriod) {
      QCoreApplication::processEvents();
      if (reached()) return true;
      output_->render(kRenderPeriod);
    }
    QCoreApplication::processEvents();
    return reached();
  }
  void playFor(std::chrono::milliseconds time) {
    playUntil([] { return false; }, time);
  }

  // Waits for `reached` while the event loop runs, with the flag's own timer
  // in real time, the anthem rendered on meanwhile.
  template <typename Condition>
  bool waitPlaying(Condition reached) {
    return QTest::qWaitFor(
        [&] {
          output_->render(kRenderPeriod);
          return reached();
        },
        kPatience);
  }

  // One tick of the flag's timer, now, as the timer itself delivers it: what
  // a tick shows hangs on the player's mode, not on when the tick comes.
  void tickTheFlag() {
    QVERIFY(flagTimer_->isActive());
    QTimerEvent tick(flagTimer_->timerId());
    QCoreApplication::sendEvent(flagTimer_, &tick);
  }

 private slots:
  void initTestCase() {
    pictures_.pictures["frmTitolo.imgBandiera01.Picture"] = std::make_shared<SolidPicture>(QSize(1485, 1275), Qt::red);
    pictures_.pictures["frmTitolo.imgBandiera02.Picture"] =
        std::make_shared<SolidPicture>(QSize(1545, 1080), Qt::green);
    pictures_.pictures["frmTitolo.imgCartina.Picture"] = std::make_shared<SolidPicture>(QSize(480, 480), Qt::blue);
  }

  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    programFolder_ = folder_->path();
    output_ = std::make_shared<RenderedOutput>();
    sound_ = SoundSetup{.rendered = output_};
    lifetime_ = {};
    flagSizes_.clear();
    flagPictures_.clear();
  }

  void cleanup() {
    registry_.reset();
    folder_.reset();
    soundServer_.reset();  // after the player, whose driver plays into it
    for (const auto& [name, value] : environmentBefore_) {
      if (value) {
        qputenv(name, *value);
      } else {
        qunsetenv(name);
      }
    }
    environmentBefore_.clear();
  }

  void playsAtStartAndLoopsAtTheEnd() {
    writeFile(programFolder_ + "/ITALIA.MID", shortTune(2, 240));  // half a second
    startProgram();
    QCOMPARE(player_->fileName, programFolder_ + "/ITALIA.MID");
    QCOMPARE(player_->commands, (std::vector{MediaCommand::Open, MediaCommand::Play}));
    QTRY_VERIFY_WITH_TIMEOUT(player_->opened(), kPatience);
    QCOMPARE(player_->length(), 480);
    QCOMPARE(player_->mode(), MediaPlayer::kModePlaying);
    QCOMPARE(player_->position(), 3);  // where the title screen starts it; nothing rendered yet
    // At the end the Done handler goes back to the beginning and plays again:
    // two ends in a second and a half of the piece's time.
    QVERIFY(playUntil([&] { return player_->plays() >= 3; }, 1500ms));
    QVERIFY(std::count(player_->dones.begin(), player_->dones.end(), MediaPlayer::kNotifySuccessful) >= 2);
    QCOMPARE(player_->commands[2], MediaCommand::Prev);
    QCOMPARE(player_->mode(), MediaPlayer::kModePlaying);
    QVERIFY(lifetime_.errors.empty());
  }

  // The one play in real time: the program's own audio driver, into a sound
  // server of the test's own as on a desktop. The piece is heard on the
  // server, and at its end it starts again.
  void soundsOnTheDesktopAndLoopsInRealTime() {
    if (!PrivateSoundServer::installed()) QSKIP("no PulseAudio here: run tools/install-deps.sh test");
    soundServer_ = std::make_unique<PrivateSoundServer>();
    const QString refusal = soundServer_->start();
    QVERIFY2(refusal.isEmpty(), qPrintable("the sound server did not start: " + refusal));
    setEnvironment("PULSE_SERVER", soundServer_->address().toLocal8Bit());
    setEnvironment("PIPEWIRE_REMOTE", "/nonexistent/olio-anthem-test");  // a desktop's own server stays out of it
    sound_ = SoundSetup{};
    soundServer_->startRecording();
    writeFile(programFolder_ + "/ITALIA.MID", shortTune(2, 240));  // half a second
    startProgram();
    QTRY_VERIFY_WITH_TIMEOUT(player_->opened(), kPatience);
    QVERIFY2(soundServer_->streamingProcesses().contains(QString::number(::getpid())),
             "the anthem has no stream on the sound server");
    QTRY_VERIFY_WITH_TIMEOUT(player_->plays() >= 3, kPatience);
    QVERIFY(std::count(player_->dones.begin(), player_->dones.end(), MediaPlayer::kNotifySuccessful) >= 2);
    QCOMPARE(player_->commands[2], MediaCommand::Prev);
    QCOMPARE(player_->mode(), MediaPlayer::kModePlaying);
    // The sink's monitor records the stream's samples: silence comes back as
    // zeros, the trumpet at FluidSynth's own gain peaks above a thousand.
    QTRY_VERIFY_WITH_TIMEOUT(soundServer_->loudestRecorded() > 250, kPatience);
    QVERIFY(lifetime_.errors.empty());
  }

  void theFlagWavesWhilePlayingAndTheMapShowsWhenStopped() {
    writeFile(programFolder_ + "/ITALIA.MID", shortTune(40));  // 20 seconds
    startProgram();
    QTRY_VERIFY_WITH_TIMEOUT(player_->sounding(), kPatience);
    flagPictures_.clear();
    flagSizes_.clear();
    // Four ticks of the flag, the anthem playing on between them.
    for (int tick = 0; tick < 4; ++tick) {
      playFor(kFlagTick);
      tickTheFlag();
    }
    QVERIFY(flagPictures_.size() >= 4);
    const Picture* first = picture("imgBandiera01");
    const Picture* second = picture("imgBandiera02");
    const Picture* map = picture("imgCartina");
    const std::size_t start = flagPictures_[0] == first ? 0 : 1;
    for (std::size_t i = start; i + 1 < flagPictures_.size(); i += 2) {
      QCOMPARE(flagPictures_[i], first);
      QCOMPARE(flagSizes_[i], QSize(99, 85));
      QCOMPARE(flagPictures_[i + 1], second);
      QCOMPARE(flagSizes_[i + 1], QSize(103, 72));
    }
    // Unticking stops the music; the next tick shows the map, and it stays.
    const int toggleWhenStopped = registry_->screen(ScreenId::frmTitolo).keptValue("flag");
    clickCheckBox();
    QCOMPARE(player_->mode(), MediaPlayer::kModeStopped);
    QCOMPARE(player_->commands.back(), MediaCommand::Stop);
    // Four ticks of 300 ms in: more than a second (960 ticks) of the piece.
    const std::int32_t stoppedAt = player_->position();
    QVERIFY2(stoppedAt > 960, qPrintable(QStringLiteral("stopped at tick %1").arg(stoppedAt)));
    flagPictures_.clear();
    for (int tick = 0; tick < 2; ++tick) {
      playFor(kFlagTick);
      tickTheFlag();
    }
    QVERIFY(flagPictures_.size() >= 2);
    QCOMPARE(flagPictures_[0], map);
    QCOMPARE(flagPictures_[1], map);
    QCOMPARE(player_->position(), stoppedAt);  // stopped, the piece stays where it was
    QCOMPARE(title().controlDesignRect("imgCorrente").size(), QSize(32, 32));
    QCOMPARE(registry_->screen(ScreenId::frmTitolo).keptValue("flag"), toggleWhenStopped);
    // Ticking again plays from the beginning; the flag goes on from the toggle.
    const auto playsBefore = player_->plays();
    clickCheckBox();
    QCOMPARE(player_->plays(), playsBefore + 1);
    QVERIFY(player_->sounding());
    QVERIFY2(player_->position() < stoppedAt,
             qPrintable(QStringLiteral("at tick %1, stopped at %2").arg(player_->position()).arg(stoppedAt)));
    flagPictures_.clear();
    tickTheFlag();
    QVERIFY(!flagPictures_.empty());
    QCOMPARE(flagPictures_[0], toggleWhenStopped == 0 ? first : second);
  }

  void goesOnUnderAnInformationBoxAndWhileHidden() {
    writeFile(programFolder_ + "/ITALIA.MID", shortTune(1, 240));  // a quarter of a second
    startProgram();
    QTRY_VERIFY_WITH_TIMEOUT(player_->sounding(), kPatience);
    bool wentOnUnderBox = false;
    QTimer::singleShot(0, this, [&] {
      const std::size_t ticks = flagPictures_.size();
      const long plays = player_->plays();
      // Three ticks of the flag's own timer and two more plays of the piece,
      // box open.
      wentOnUnderBox = waitPlaying([&] { return flagPictures_.size() >= ticks + 3 && player_->plays() >= plays + 2; });
      QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
    });
    clickAt(&title().clientArea(), title().controlRect("Label3").center());
    QVERIFY(wentOnUnderBox);

    clickAt(&title().clientArea(), title().controlRect("Label5").center());  // to the concept map
    QVERIFY(!title().isVisible());
    const std::size_t ticks = flagPictures_.size();
    const long plays = player_->plays();
    QVERIFY(waitPlaying([&] { return flagPictures_.size() >= ticks + 3 && player_->plays() >= plays + 2; }));
  }

  void aFolderEndingInASeparatorGetsNoSecondOne() {
    programFolder_ += "/";
    writeFile(programFolder_ + "ITALIA.MID", shortTune(1));
    startProgram();
    QCOMPARE(player_->fileName, programFolder_ + "ITALIA.MID");
    QVERIFY(!player_->fileName.contains("//"));
  }

  void badAnthemFilesLeaveTheProgramWorking_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("plays");
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("empty") << "empty" << false;
    QTest::newRow("truncated") << "truncated" << true;
    QTest::newRow("not a MIDI file") << "text" << false;
    QTest::newRow("directory") << "directory" << false;
    QTest::newRow("200 MB") << "huge" << false;
    QTest::newRow("named pipe") << "pipe" << false;
    QTest::newRow("link to /dev/zero") << "zero" << false;
    QTest::newRow("unreadable") << "unreadable" << false;
    // No soundfont on the system: the piece plays on in silence.
    QTest::newRow("no soundfont") << "no soundfont" << true;
  }

  void badAnthemFilesLeaveTheProgramWorking() {
    QFETCH(QString, kind);
    QFETCH(bool, plays);
    const QString path = programFolder_ + "/ITALIA.MID";
    if (kind == "empty") writeFile(path, {});
    if (kind == "truncated") writeFile(path, shortTune(8).left(60));
    if (kind == "text") writeFile(path, "Fratelli d'Italia, l'Italia s'è desta");
    if (kind == "directory") QVERIFY(QDir().mkdir(path));
    if (kind == "huge") {
      QFile huge(path);
      QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(200LL << 20));
    }
    if (kind == "pipe") QVERIFY(::mkfifo(path.toUtf8().constData(), 0600) == 0);
    if (kind == "zero") QVERIFY(::symlink("/dev/zero", path.toUtf8().constData()) == 0);
    if (kind == "no soundfont") {
      writeFile(path, shortTune(8));
      sound_.soundFonts = {"/nonexistent/default-GM.sf2"};
    }
    if (kind == "unreadable") {
      if (::geteuid() == 0) QSKIP("root reads every file; unreadable files cannot be made");
      writeFile(path, shortTune(4));
      QVERIFY(::chmod(path.toUtf8().constData(), 0) == 0);
    }
    startProgram();
    QVERIFY(registry_->isShown(ScreenId::frmTitolo));
    if (plays) {
      QTRY_VERIFY_WITH_TIMEOUT(player_->sounding(), kPatience);
      QVERIFY(playUntil([&] { return player_->position() > 3; }, 1s));  // and goes on from the start
    } else {
      QTRY_COMPARE_WITH_TIMEOUT(player_->mode(), MediaPlayer::kModeNotReady, kPatience);
    }
    // The flag moves (the mode is not "stopped"), and the links work.
    tickTheFlag();
    tickTheFlag();
    QVERIFY(flagPictures_.size() >= 2);
    QVERIFY(flagPictures_.back() != picture("imgCartina"));
    clickAt(&title().clientArea(), title().controlRect("Label5").center());
    QVERIFY(registry_->isShown(ScreenId::frmProgetto));
    QVERIFY(lifetime_.errors.empty());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void corpusFilesPlayWhatTheyCan() {
    const QDir corpus(QStringLiteral(OLIO_CORPUS_DIR "/midi"));
    if (!corpus.exists()) QSKIP("no MIDI corpus beside the repository (../shared/corpus/midi)");
    for (const QFileInfo& entry : corpus.entryInfoList({"*.mid"}, QDir::Files)) {
      QFile::remove(programFolder_ + "/ITALIA.MID");
      QVERIFY(QFile::copy(entry.filePath(), programFolder_ + "/ITALIA.MID"));
      startProgram();
      if (entry.fileName().contains("SMTPE")) {
        QTRY_COMPARE_WITH_TIMEOUT(player_->mode(), MediaPlayer::kModeNotReady, kPatience);
      } else {
        QTRY_VERIFY2_WITH_TIMEOUT(player_->sounding(), qPrintable(entry.fileName()), kPatience);
      }
      QVERIFY2(lifetime_.errors.empty(), qPrintable(entry.fileName()));
      registry_.reset();
    }
  }

  void theFlagCornerTakesClicksWhereImgCorrenteLeavesItUncovered() {
    writeFile(programFolder_ + "/ITALIA.MID", shortTune(40));
    startProgram();
    // While the map shows (music stopped), most of the first frame is free.
    clickCheckBox();
    flagPictures_.clear();
    tickTheFlag();
    QVERIFY(!flagPictures_.empty());
    QCOMPARE(title().controlDesignRect("imgCorrente"), QRect(8, 8, 32, 32));
    clickAt(&title().clientArea(), onScreen(title(), QPoint(60, 50)));
    QVERIFY(registry_->isShown(ScreenId::frmItalia));
  }
};

QTEST_MAIN(AnthemTest)
#include "tst_anthem.moc"
