// Start-up as a user meets it, beside a bare maximised Qt main window started
// the same way in the same run: the time from process start to the title
// screen's first paint (with its pictures, the anthem opening, the program's
// fonts), and resident memory with the title screen shown and with every
// screen loaded. Runs alternate between the program and the bare window and
// the figures are medians, so that a busy machine weighs on both alike.
//
// The probes run on whatever platform this benchmark is given: offscreen by
// default, a real X server with QT_QPA_PLATFORM=xcb and DISPLAY set (see
// bench/measure-as-user.sh, which starts one).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Each run gets a fresh runtime folder: the program's one-copy lock lives
// there, and a probe ends without removing it, where a program that ended
// would have.
class Probe {
 public:
  explicit Probe(const char* program) : program_(QString::fromUtf8(program)) {}

  // Wall time from starting the probe until it reports its first paint, in
  // milliseconds; nothing if it did not paint.
  std::optional<double> firstPaintMs() const {
    QProcess process;
    prepare(process);
    QElapsedTimer clock;
    clock.start();
    process.start(program_, {});
    if (!process.waitForReadyRead(20000)) return std::nullopt;
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    process.waitForFinished(10000);
    return elapsed;
  }

  // The resident memory the probe reports in `mode`, in megabytes.
  std::optional<double> residentMb(const QString& mode) const {
    QProcess process;
    prepare(process);
    process.start(program_, {mode});
    if (!process.waitForFinished(60000)) {
      process.kill();
      process.waitForFinished();
      return std::nullopt;
    }
    const QByteArray report = process.readAllStandardOutput().trimmed();
    if (!report.startsWith("rss_kb ")) return std::nullopt;
    return report.mid(7).toDouble() / 1024.0;
  }

 private:
  void prepare(QProcess& process) const {
    runtime_ = std::make_unique<QTemporaryDir>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_->path());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  }

  QString program_;
  mutable std::unique_ptr<QTemporaryDir> runtime_;
};

void BM_StartToTitlePainted(benchmark::State& state) {
  const Probe bare(OLIO_PROBE_BARE);
  const Probe title(OLIO_PROBE_TITLE);
  // Once each untimed: the files they read come into the page cache.
  if (!bare.firstPaintMs() || !title.firstPaintMs()) {
    state.SkipWithError("a probe did not paint");
    return;
  }
  std::vector<double> bareMs, titleMs;
  for (auto _ : state) {
    const auto bareOnce = bare.firstPaintMs();
    const auto titleOnce = title.firstPaintMs();
    if (!bareOnce || !titleOnce) {
      state.SkipWithError("a probe did not paint");
      return;
    }
    bareMs.push_back(*bareOnce);
    titleMs.push_back(*titleOnce);
    state.SetIterationTime(*titleOnce / 1e3);
  }
  state.counters["bare_ms"] = median(bareMs);
  state.counters["title_ms"] = median(titleMs);
  state.counters["ratio"] = median(titleMs) / median(bareMs);
  state.counters["title_max_ms"] = *std::ranges::max_element(titleMs);
}

void BM_ResidentMemory(benchmark::State& state) {
  const Probe bare(OLIO_PROBE_BARE);
  const Probe title(OLIO_PROBE_TITLE);
  std::vector<double> bareMb, titleMb, allMb;
  for (auto _ : state) {
    const auto bareOnce = bare.residentMb(QStringLiteral("--memory"));
    const auto titleOnce = title.residentMb(QStringLiteral("--memory"));
    const auto allOnce = title.residentMb(QStringLiteral("--memory-all"));
    if (!bareOnce || !titleOnce || !allOnce) {
      state.SkipWithError("a probe reported no memory");
      return;
    }
    bareMb.push_back(*bareOnce);
    titleMb.push_back(*titleOnce);
    allMb.push_back(*allOnce);
  }
  state.counters["bare_mb"] = median(bareMb);
  state.counters["title_mb"] = median(titleMb);
  state.counters["all_40_mb"] = median(allMb);
  state.counters["title_over_bare_mb"] = median(titleMb) - median(bareMb);
  state.counters["all_40_over_bare_mb"] = median(allMb) - median(bareMb);
}

}  // namespace

BENCHMARK(BM_StartToTitlePainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ResidentMemory)->Unit(benchmark::kSecond)->Iterations(3);

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
