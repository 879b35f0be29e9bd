// The anthem and the flag on the title screen, with the real FluidSynth
// playing into a silent output in real time: the loop, the check box, the
// flag's pictures, and every kind of bad anthem file.

#include "MidiBuilder.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "media/midi/FluidSynthSequencer.h"
#include "screens/Screens.h"
#include "tests/support/InputHelpers.h"
#include "tests/support/OnScreen.h"
#include "tests/support/RecordingLifetime.h"
#include "tests/support/TestPictures.h"
#include "ui/InformationBox.h"
#include "ui/PaintedLayer.h"
#include "ui/ScreenWindow.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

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

// Every wait below is for an event of the real player or the flag's timer,
// never a fixed time; this bounds it for a machine slowed by a parallel build:
// opening loads a whole soundfont on a busy core.
constexpr int kPatience = 60000;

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
    QTimer* timer = title().findChild<QTimer*>();
    QVERIFY(timer != nullptr);
    connect(timer, &QTimer::timeout, this, [this] {
      flagSizes_.push_back(title().controlDesignRect("imgCorrente").size());
      flagPictures_.push_back(picture("imgCorrente"));
    });
  }

  void clickCheckBox() { clickAt(&title().clientArea(), title().controlRect("chk1").center()); }

 private slots:
  void initTestCase() {
    pictures_.pictures["frmTitolo.imgBandiera01.Picture"] = std::make_shared<SolidPicture>(QSize(1485, 1275), Qt::red);
    pictures_.pictures["frmTitolo.imgBandiera02.Picture"] = std::make_shared<SolidPicture>(QSize(1545, 1080), Qt::green);
    pictures_.pictures["frmTitolo.imgCartina.Picture"] = std::make_shared<SolidPicture>(QSize(480, 480), Qt::blue);
  }

  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    programFolder_ = folder_->path();
    sound_ = SoundSetup{.output = SoundSetup::Output::Silent};
    lifetime_ = {};
    flagSizes_.clear();
    flagPictures_.clear();
  }

  void cleanup() {
    registry_.reset();
    folder_.reset();
  }

  void playsAtStartAndLoopsAtTheEnd() {
    writeFile(programFolder_ + "/ITALIA.MID", shortTune(2, 240));  // half a second
    startProgram();
    QCOMPARE(player_->fileName, programFolder_ + "/ITALIA.MID");
    QCOMPARE(player_->commands, (std::vector{MediaCommand::Open, MediaCommand::Play}));
    QTRY_VERIFY_WITH_TIMEOUT(player_->opened(), kPatience);
    QCOMPARE(player_->length(), 480);
    QCOMPARE(player_->mode(), MediaPlayer::kModePlaying);
    // At the end the Done handler goes back to the beginning and plays again.
    QTRY_VERIFY_WITH_TIMEOUT(player_->plays() >= 3, kPatience);
    QVERIFY(std::count(player_->dones.begin(), player_->dones.end(), MediaPlayer::kNotifySuccessful) >= 2);
    QCOMPARE(player_->commands[2], MediaCommand::Prev);
    QCOMPARE(player_->mode(), MediaPlayer::kModePlaying);
    QVERIFY(lifetime_.errors.empty());
  }

  void theFlagWavesWhilePlayingAndTheMapShowsWhenStopped() {
    writeFile(programFolder_ + "/ITALIA.MID", shortTune(40));  // 20 seconds
    startProgram();
    QTRY_VERIFY_WITH_TIMEOUT(player_->sounding(), kPatience);
    flagPictures_.clear();
    flagSizes_.clear();
    QTRY_VERIFY_WITH_TIMEOUT(flagPictures_.size() >= 4, kPatience);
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
    const std::int32_t stoppedAt = player_->position();  // four ticks of 300 ms or more in
    flagPictures_.clear();
    QTRY_VERIFY_WITH_TIMEOUT(flagPictures_.size() >= 2, kPatience);
    QCOMPARE(flagPictures_[0], map);
    QCOMPARE(flagPictures_[1], map);
    QCOMPARE(title().controlDesignRect("imgCorrente").size(), QSize(32, 32));
    QCOMPARE(registry_->screen(ScreenId::frmTitolo).keptValue("flag"), toggleWhenStopped);
    // Ticking again plays from the beginning; the flag goes on from the toggle.
    const auto playsBefore = player_->plays();
    clickCheckBox();
    QCOMPARE(player_->plays(), playsBefore + 1);
    QVERIFY(player_->sounding());
    QVERIFY2(player_->position() < stoppedAt, qPrintable(QStringLiteral("at tick %1, stopped at %2")
                                                            .arg(player_->position())
                                                            .arg(stoppedAt)));
    flagPictures_.clear();
    QTRY_VERIFY_WITH_TIMEOUT(!flagPictures_.empty(), kPatience);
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
      // Three ticks of the flag and two more plays of the piece, box open.
      wentOnUnderBox = QTest::qWaitFor(
          [&] { return flagPictures_.size() >= ticks + 3 && player_->plays() >= plays + 2; }, kPatience);
      QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
    });
    clickAt(&title().clientArea(), title().controlRect("Label3").center());
    QVERIFY(wentOnUnderBox);

    clickAt(&title().clientArea(), title().controlRect("Label5").center());  // to the concept map
    QVERIFY(!title().isVisible());
    const std::size_t ticks = flagPictures_.size();
    const long plays = player_->plays();
    QTRY_VERIFY_WITH_TIMEOUT(flagPictures_.size() >= ticks + 3 && player_->plays() >= plays + 2, kPatience);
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
    } else {
      QTRY_COMPARE_WITH_TIMEOUT(player_->mode(), MediaPlayer::kModeNotReady, kPatience);
    }
    // The flag moves (the mode is not "stopped"), and the links work.
    QTRY_VERIFY_WITH_TIMEOUT(flagPictures_.size() >= 2, kPatience);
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
    QTRY_VERIFY_WITH_TIMEOUT(!flagPictures_.empty(), kPatience);
    QCOMPARE(title().controlDesignRect("imgCorrente"), QRect(8, 8, 32, 32));
    clickAt(&title().clientArea(), onScreen(title(), QPoint(60, 50)));
    QVERIFY(registry_->isShown(ScreenId::frmItalia));
  }
};

QTEST_MAIN(AnthemTest)
#include "tst_anthem.moc"
