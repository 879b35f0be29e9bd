// Going between screens with the built-in pictures, as a user does: from one
// loaded screen to another until the new one is painted, and the first load
// and paint of the heaviest screens (their pictures decoded on the way). Each
// is measured beside a reference in the same run: a bare maximised main
// window shown until painted, the least any screen change can cost here.

#include "PaintWait.h"

#include "app/ProgramLifetime.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "bench/WidgetBenchmarkMain.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "screens/Screens.h"
#include "ui/ClientArea.h"
#include "ui/InformationBox.h"
#include "ui/ScreenWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

struct Quiet final : ProgramLifetime {
  void reportPlatformError(const QString&) override {}
  void endProgram() override {}
};

// The program's services with a fresh picture library: nothing decoded yet.
struct Services {
  EmbeddedPictureLibrary pictures{builtInItems()};
  MessageBoxInformation information;
  Quiet lifetime;
  PlatformServices platform{pictures, information, lifetime};
};

double median(std::vector<double> values) {
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double elapsedMs(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// The reference: a bare maximised main window shown and painted, then hidden.
class BareWindow {
 public:
  BareWindow() { window_.setCentralWidget(central_); }

  double showUntilPaintedMs() {
    PaintWait paint(*central_);
    QElapsedTimer clock;
    clock.start();
    window_.showMaximized();
    if (!paint.wait()) std::abort();
    const double ms = elapsedMs(clock);
    window_.hide();
    QApplication::processEvents();
    return ms;
  }

 private:
  QMainWindow window_;
  QWidget* central_ = new QWidget(&window_);
};

// Shows `to` in place of `from` and waits for its paint.
double goUntilPaintedMs(ScreenRegistry& registry, ScreenId from, ScreenId to) {
  PaintWait paint(registry.screen(to).window().clientArea());
  QElapsedTimer clock;
  clock.start();
  registry.goFromTo(from, to);
  if (!paint.wait()) std::abort();
  return elapsedMs(clock);
}

// Loads `screen` and shows it in place of the title screen, until painted.
double loadUntilPaintedMs(ScreenRegistry& registry, ScreenId screen) {
  QElapsedTimer clock;
  clock.start();
  Screen& loaded = registry.screen(screen);
  PaintWait paint(loaded.window().clientArea());
  registry.goFromTo(ScreenId::frmTitolo, screen);
  if (!paint.wait()) std::abort();
  return elapsedMs(clock);
}

void report(benchmark::State& state, const std::vector<double>& ms, const std::vector<double>& bareMs) {
  state.counters["median_ms"] = median(ms);
  state.counters["max_ms"] = *std::ranges::max_element(ms);
  state.counters["bare_ms"] = median(bareMs);
  state.counters["bare_max_ms"] = *std::ranges::max_element(bareMs);
  state.counters["ratio"] = median(ms) / median(bareMs);
}

// Between two loaded screens, back and forth; every step waits for the paint.
void BM_GoFromTo(benchmark::State& state) {
  const auto first = static_cast<ScreenId>(state.range(0));
  const auto second = static_cast<ScreenId>(state.range(1));
  state.SetLabel(std::string(screenName(first)) + " <-> " + std::string(screenName(second)));
  Services services;
  ScreenRegistry registry(screenCatalogue(), services.platform);
  BareWindow bare;
  registry.show(first);
  QApplication::processEvents();
  goUntilPaintedMs(registry, first, second);
  goUntilPaintedMs(registry, second, first);
  std::vector<double> ms, bareMs;
  bool forth = true;
  for (auto _ : state) {
    const double once = forth ? goUntilPaintedMs(registry, first, second) : goUntilPaintedMs(registry, second, first);
    forth = !forth;
    state.SetIterationTime(once / 1e3);
    ms.push_back(once);
    state.PauseTiming();
    bareMs.push_back(bare.showUntilPaintedMs());
    state.ResumeTiming();
  }
  report(state, ms, bareMs);
}

// A screen's first load and paint in a run where the title screen is shown:
// window and controls built, pictures decoded, load step run, painted.
void BM_FirstLoad(benchmark::State& state) {
  const auto screen = static_cast<ScreenId>(state.range(0));
  state.SetLabel(std::string(screenName(screen)));
  BareWindow bare;
  std::vector<double> ms, bareMs;
  for (auto _ : state) {
    state.PauseTiming();
    auto services = std::make_unique<Services>();
    auto registry = std::make_unique<ScreenRegistry>(screenCatalogue(), services->platform);
    registry->start();
    QApplication::processEvents();
    state.ResumeTiming();
    const double once = loadUntilPaintedMs(*registry, screen);
    state.SetIterationTime(once / 1e3);
    ms.push_back(once);
    state.PauseTiming();
    bareMs.push_back(bare.showUntilPaintedMs());
    registry.reset();
    services.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  report(state, ms, bareMs);
}

void goFromToPairs(benchmark::internal::Benchmark* benchmark) {
  benchmark->Args({int(ScreenId::frmTitolo), int(ScreenId::frmProgetto)});
  benchmark->Args({int(ScreenId::frmRicettario), int(ScreenId::frmRicettario1)});
  benchmark->Args({int(ScreenId::frmEuropa), int(ScreenId::frmConsumoMondiale)});
  benchmark->Args({int(ScreenId::frmCooperativaFiorente), int(ScreenId::frmCooperativaFiorente2)});
}

void heaviestScreens(benchmark::internal::Benchmark* benchmark) {
  for (const ScreenId screen : {ScreenId::frmRicettario1, ScreenId::frmEuropa, ScreenId::frmConsumoMondiale,
                                ScreenId::frmCooperativaFiorente, ScreenId::frmProgetto}) {
    benchmark->Arg(int(screen));
  }
}

}  // namespace

BENCHMARK(BM_GoFromTo)->Apply(goFromToPairs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_FirstLoad)->Apply(heaviestScreens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char* argv[]) { return runWidgetBenchmarks(argc, argv); }
