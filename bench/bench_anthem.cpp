// The anthem and the flag: the cost of one tick of the flag (and that it
// allocates nothing), and the share of a core the program takes while the
// anthem plays on the title screen with its real pictures and nothing else
// happens: into the silent output, and into the desktop's sound server
// (bench/measure-as-user.sh starts PulseAudio with a null sink for it; the
// figure says whether a stream of this process reached the server).

#include "app/ProgramLifetime.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "bench/WidgetBenchmarkMain.h"
#include "media/PictureLibrary.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "media/midi/FluidSynthSequencer.h"
#include "screens/Screens.h"
#include "ui/InformationBox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <new>

#include <unistd.h>

namespace {

std::atomic<long> allocations{0};

struct Quiet final : ProgramLifetime {
  void reportPlatformError(const QString&) override {}
  void endProgram() override {}
};

class Flat final : public Picture {
 public:
  explicit Flat(QSize twips) : twips_(twips) {}
  QSize naturalSizeTwips() const override { return twips_; }
  void draw(QPainter& painter, QPoint at) const override { painter.fillRect(QRect(at, sizeInPixels()), Qt::red); }

 private:
  QSize twips_;
};

class FlagPictures final : public PictureLibrary {
 public:
  SharedPicture picture(std::string_view name) const override {
    if (name == "frmTitolo.imgBandiera01.Picture") return first_;
    if (name == "frmTitolo.imgBandiera02.Picture") return second_;
    if (name == "frmTitolo.imgCartina.Picture") return map_;
    return nullptr;
  }
  std::optional<QCursor> cursor(std::string_view) const override { return std::nullopt; }
  QIcon icon(std::string_view) const override { return {}; }

 private:
  SharedPicture first_ = std::make_shared<Flat>(QSize(1485, 1275));
  SharedPicture second_ = std::make_shared<Flat>(QSize(1545, 1080));
  SharedPicture map_ = std::make_shared<Flat>(QSize(480, 480));
};

const ControlDef& titleControl(std::string_view name) {
  for (const ControlDef& control : screens::frmTitolo.controls) {
    if (control.name == name) return control;
  }
  std::abort();
}

QString anthemFolder() { return QStringLiteral(OLIO_ANTHEM_FOLDER); }

// Whether the sound server has a playback stream from this process.
bool streamOnTheSoundServer() {
  QProcess pactl;
  pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
  if (!pactl.waitForFinished(5000)) return false;
  const QByteArray ours = QByteArray("application.process.id = \"") + QByteArray::number(::getpid()) + '"';
  return pactl.readAllStandardOutput().contains(ours);
}

void BM_FlagTick(benchmark::State& state) {
  FlagPictures pictures;
  MessageBoxInformation information;
  Quiet lifetime;
  ScreenRegistry registry(screenCatalogue(), {pictures, information, lifetime});
  Screen& title = registry.screen(ScreenId::frmTitolo);
  const EventHandler tick = titleControl("Timer1").handler;
  tick(title, 0);
  tick(title, 0);  // both frames handed over once
  const long before = allocations.load();
  for (auto _ : state) tick(title, 0);
  state.counters["allocations_per_tick"] =
      benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
}

// Runs the program's title screen with the anthem playing for a few seconds
// and reports the process's CPU time as a share of one core.
void BM_CpuWhilePlaying(benchmark::State& state) {
  const EmbeddedPictureLibrary pictures(builtInItems());
  MessageBoxInformation information;
  Quiet lifetime;
  const auto output = state.range(0) == 0 ? SoundSetup::Output::Silent : SoundSetup::Output::Speakers;
  const PlatformServices services{
      .pictures = pictures,
      .information = information,
      .lifetime = lifetime,
      .makeMediaPlayer = [output] { return std::make_unique<FluidSynthSequencer>(SoundSetup{.output = output}); },
      .programFolder = anthemFolder,
  };
  state.SetLabel(output == SoundSetup::Output::Silent ? "silent output" : "speakers");
  for (auto _ : state) {
    ScreenRegistry registry(screenCatalogue(), services);
    registry.start();
    QTest::qWait(1000);  // opened and playing
    timespec cpuStart{}, cpuEnd{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(5000);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
    const double cpu = double(cpuEnd.tv_sec - cpuStart.tv_sec) + double(cpuEnd.tv_nsec - cpuStart.tv_nsec) / 1e9;
    state.counters["core_percent"] = 100.0 * cpu / (double(wall.nsecsElapsed()) / 1e9);
    state.counters["mode"] = registry.screen(ScreenId::frmTitolo).mediaPlayer(MediaPlayerControl{"Multimedia"}).mode();
    if (output == SoundSetup::Output::Speakers) state.counters["sound_server_stream"] = streamOnTheSoundServer();
  }
}

// An extreme but valid ITALIA.MID: a note held for a bar, and beside it, in a
// second track, 2.79 million notes at tick 0 (8 MB, the player's size cap).
QByteArray extremeAnthem() {
  const auto bigEndian = [](std::uint32_t value, int bytes) {
    QByteArray out;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out += char((value >> shift) & 0xFF);
    return out;
  };
  const QByteArray melody = QByteArray::fromHex(
      "00904860"
      "8f00"
      "804800"
      "00ff2f00");
  QByteArray crowd = QByteArray::fromHex("00903c40");
  crowd.reserve(8 << 20);
  for (int i = 1; i < 2'790'000; ++i) crowd += QByteArray::fromHex("003c40");
  crowd += QByteArray::fromHex("00ff2f00");
  const auto track = [&](const QByteArray& events) { return "MTrk" + bigEndian(events.size(), 4) + events; };
  return "MThd" + bigEndian(6, 4) + bigEndian(1, 2) + bigEndian(2, 2) + bigEndian(480, 2) + track(melody) +
         track(crowd);
}

// The player's work on that file: the share of a core over its first
// seconds, from Open, into the silent output, and the notes it kept.
void BM_CpuPlayingAnExtremeAnthem(benchmark::State& state) {
  QTemporaryDir folder;
  QFile file(folder.filePath(QStringLiteral("ITALIA.MID")));
  const QByteArray bytes = extremeAnthem();
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    state.SkipWithError("cannot write the file");
  file.close();
  for (auto _ : state) {
    FluidSynthSequencer player(SoundSetup{.output = SoundSetup::Output::Silent});
    player.setDeviceType(QStringLiteral("Sequencer"));
    player.setFileName(file.fileName());
    timespec cpuStart{}, cpuEnd{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
    QElapsedTimer wall;
    wall.start();
    player.command(MediaCommand::Open);
    player.setFrom(3);
    player.command(MediaCommand::Play);
    QTest::qWait(5000);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
    const double cpu = double(cpuEnd.tv_sec - cpuStart.tv_sec) + double(cpuEnd.tv_nsec - cpuStart.tv_nsec) / 1e9;
    state.counters["core_percent"] = 100.0 * cpu / (double(wall.nsecsElapsed()) / 1e9);
    state.counters["length_ticks"] = player.length();
  }
  state.counters["file_bytes"] = double(bytes.size());
}

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

BENCHMARK(BM_FlagTick)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_CpuWhilePlaying)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_CpuPlayingAnExtremeAnthem)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char* argv[]) { return runWidgetBenchmarks(argc, argv); }
