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
#include <string>
#include <utility>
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
    // Printing all pages goes to no printer of the machine's but, as where
    // there is none, into a PDF file in the documents folder of this run.
    environment.insert(QStringLiteral("HOME"), runtime_->path());
    environment.insert(QStringLiteral("CUPS_SERVER"), runtime_->filePath(QStringLiteral("no-cups")));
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

// Resident memory as a user meets it: the title screen, then after the first
// ten screens, after every screen, and after "Stampa tutte le pagine" from
// the title screen; each from a fresh start, beside the bare window.
void BM_ResidentMemory(benchmark::State& state) {
  const Probe bare(OLIO_PROBE_BARE);
  const Probe title(OLIO_PROBE_TITLE);
  const std::vector<std::pair<QString, std::string>> modes{{QStringLiteral("--memory"), "title"},
                                                           {QStringLiteral("--memory-ten"), "ten_screens"},
                                                           {QStringLiteral("--memory-all"), "all_40"},
                                                           {QStringLiteral("--memory-print"), "printed_all"}};
  std::vector<double> bareMb;
  std::vector<std::vector<double>> programMb(modes.size());
  for (auto _ : state) {
    const auto bareOnce = bare.residentMb(QStringLiteral("--memory"));
    if (!bareOnce) {
      state.SkipWithError("the bare window reported no memory");
      return;
    }
    bareMb.push_back(*bareOnce);
    for (std::size_t mode = 0; mode < modes.size(); ++mode) {
      const auto once = title.residentMb(modes[mode].first);
      if (!once) {
        state.SkipWithError("a probe reported no memory");
        return;
      }
      programMb[mode].push_back(*once);
    }
  }
  const double bareMedian = median(bareMb);
  state.counters["bare_mb"] = bareMedian;
  for (std::size_t mode = 0; mode < modes.size(); ++mode) {
    const double programMedian = median(programMb[mode]);
    state.counters[modes[mode].second + "_mb"] = programMedian;
    state.counters[modes[mode].second + "_over_bare_mb"] = programMedian - bareMedian;
  }
  state.counters["printed_all_over_title_mb"] = median(programMb[3]) - median(programMb[0]);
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
