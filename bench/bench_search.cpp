// The book's search: the time to make its index (every screen loaded in a
// registry of its own and read into the reading model, as on the reader's
// first search), the heap the index keeps once made, and one query's time.
// The index is made on first use only, so none of this is paid before the
// first paint.

#include "app/BookIndex.h"
#include "bench/WidgetBenchmarkMain.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "screens/Screens.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace {

std::size_t heapInUse() { return mallinfo2().uordblks; }

void BM_BuildIndex(benchmark::State& state) {
  double keptBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto pictures = std::make_unique<EmbeddedPictureLibrary>(builtInItems());  // nothing decoded yet
    state.ResumeTiming();
    auto search = std::make_unique<reading::BookSearch>(readWholeBook(screenCatalogue(), *pictures));
    state.PauseTiming();
    // What the index keeps: the heap with it, less the heap once it goes
    // (the library keeps the pictures it decoded either way).
    const std::size_t withIndex = heapInUse();
    search.reset();
    keptBytes = static_cast<double>(withIndex - heapInUse());
    pictures.reset();
    state.ResumeTiming();
  }
  state.counters["index_kB"] = keptBytes / 1024;
}

void BM_Query(benchmark::State& state, const char* query) {
  const EmbeddedPictureLibrary pictures{builtInItems()};
  const reading::BookSearch search(readWholeBook(screenCatalogue(), pictures));
  std::size_t hits = 0;
  for (auto _ : state) {
    const auto found = search.find(QString::fromUtf8(query));
    hits = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["hits"] = static_cast<double>(hits);
}

}  // namespace

BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Query, one_word_everywhere, "olio")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Query, one_rare_word, "Hammurabi")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Query, two_words, "olio novello")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Query, plural_accented, "qualità vitamine")->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[]) { return runWidgetBenchmarks(argc, argv); }
