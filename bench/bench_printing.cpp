// Printing: "Stampa tutte le pagine" into a PDF file with every built-in
// picture, from a program just started (the screens not yet loaded load and
// decode their pictures on the way). Reported: the time, beside a reference
// in the same run (a PDF of as many pages holding one line of text each), the
// size of the file, and whether the text is still text: pdftotext must find
// each page's opening words, the first words at the top of the page, whether
// a label or a word-processor page holds them.

#include "app/ProgramLifetime.h"
#include "app/Screen.h"
#include "app/ScreenRegistry.h"
#include "bench/WidgetBenchmarkMain.h"
#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "print/QtPrinterService.h"
#include "screens/Screens.h"
#include "ui/InformationBox.h"
#include "ui/PictureWords.h"
#include "ui/ScreenWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Quiet final : ProgramLifetime {
  void reportPlatformError(const QString&) override {}
  void endProgram() override {}
};

struct NoBox final : InformationBox {
  void show(QWidget*, const QString&, const QString&) override {}
};

// The printer the program uses, writing into a PDF file, and the screens it
// was given, page by page.
class RecordingPrinter final : public PrinterService {
 public:
  explicit RecordingPrinter(const QString& pdf) : printer_(pdf) {}
  void addPage(std::string_view name, QSize size, const std::function<void(QPainter&)>& paint) override {
    pages_.emplace_back(name);
    printer_.addPage(name, size, paint);
  }
  PrintOutcome endDocument() override { return printer_.endDocument(); }
  const std::vector<std::string>& pages() const { return pages_; }

 private:
  QtPrinterService printer_;
  std::vector<std::string> pages_;
};

double median(std::vector<double> values) {
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::optional<ScreenId> screenNamed(std::string_view name) {
  for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
    const auto id = static_cast<ScreenId>(slot);
    if (screenName(id) == name) return id;
  }
  return std::nullopt;
}

QString singleSpaced(const QString& text) { return text.simplified(); }

// The first three words of the text that lies highest on the screen: a
// visible label's caption or the words of a word-processor page.
QString openingWords(ScreenWindow& window) {
  int top = std::numeric_limits<int>::max();
  QString words;
  const auto consider = [&](const ControlDef& control, const QString& text) {
    const QString simple = singleSpaced(text);
    if (simple.isEmpty()) return;
    const int y = window.controlDesignRect(control.name).top();
    if (y < top) {
      top = y;
      words = simple.section(u' ', 0, 2);
    }
  };
  std::vector<const ControlDef*> controls;
  const auto gather = [&](auto&& self, std::span<const ControlDef> list) -> void {
    for (const ControlDef& control : list) {
      if (!control.visible) continue;
      controls.push_back(&control);
      self(self, control.children);
    }
  };
  gather(gather, window.definition().controls);
  for (const ControlDef* control : controls) {
    if (control->kind == ControlKind::Label) consider(*control, window.labelCaption(control->name));
    if (control->kind == ControlKind::Image) {
      const PictureWords read = readPicture(window.imagePicture(ImageControl{control->name}).get());
      if (read.role != QAccessible::Graphic) consider(*control, read.text);
    }
  }
  return words;
}

QString pageText(const QString& pdf, int page) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {"-f", QString::number(page), "-l", QString::number(page), pdf, QStringLiteral("-")});
  pdftotext.waitForFinished(30000);
  return singleSpaced(QString::fromUtf8(pdftotext.readAllStandardOutput()));
}

// How many pages show their opening words as text; the others are named.
int pagesWithTheirWords(const QString& pdf, ScreenRegistry& registry, const std::vector<std::string>& pages) {
  int found = 0;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const auto id = screenNamed(pages[page]);
    const QString expected = id ? openingWords(registry.screen(*id).window()) : QString();
    const QString text = pageText(pdf, static_cast<int>(page) + 1);
    // Word by word: a chart's labels on one line come out of pdftotext in
    // an order of their own.
    const QStringList words = expected.split(u' ', Qt::SkipEmptyParts);
    const bool allThere =
        !words.isEmpty() && std::ranges::all_of(words, [&text](const QString& word) { return text.contains(word); });
    if (allThere) {
      ++found;
    } else {
      std::fprintf(stderr, "page %zu (%s): \"%s\" not found as text\n", page + 1, pages[page].c_str(),
                   qPrintable(expected));
    }
  }
  return found;
}

// The reference: a PDF of `pages` pages with one line of text each.
double referencePdfMs(const QString& file, std::size_t pages) {
  QElapsedTimer clock;
  clock.start();
  QPdfWriter writer(file);
  QPainter painter(&writer);
  for (std::size_t page = 0; page < pages; ++page) {
    if (page > 0) writer.newPage();
    painter.drawText(QPointF(100, 100), QStringLiteral("Pagina %1").arg(page + 1));
  }
  painter.end();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void BM_PrintAllToPdf(benchmark::State& state) {
  QTemporaryDir folder;
  const QString pdf = folder.filePath("pagine.pdf");
  NoBox information;
  Quiet lifetime;
  std::vector<double> ms, referenceMs;
  std::unique_ptr<EmbeddedPictureLibrary> pictures;
  std::unique_ptr<RecordingPrinter> printer;
  std::unique_ptr<ScreenRegistry> registry;
  for (auto _ : state) {
    state.PauseTiming();
    registry.reset();
    printer = std::make_unique<RecordingPrinter>(pdf);
    pictures = std::make_unique<EmbeddedPictureLibrary>(builtInItems());
    PlatformServices services{*pictures, information, lifetime};
    services.printer = printer.get();
    registry = std::make_unique<ScreenRegistry>(screenCatalogue(), services);
    registry->start();
    QApplication::processEvents();
    QAction* printAll = registry->screen(ScreenId::frmTitolo).window().findChild<QAction*>("stm");
    state.ResumeTiming();
    QElapsedTimer clock;
    clock.start();
    printAll->trigger();
    const double once = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    state.SetIterationTime(once / 1e3);
    ms.push_back(once);
    state.PauseTiming();
    referenceMs.push_back(referencePdfMs(folder.filePath("riferimento.pdf"), printer->pages().size()));
    state.ResumeTiming();
  }
  state.counters["median_ms"] = median(ms);
  state.counters["reference_ms"] = median(referenceMs);
  state.counters["ratio"] = median(ms) / median(referenceMs);
  state.counters["pdf_mb"] = double(QFileInfo(pdf).size()) / (1024.0 * 1024.0);
  state.counters["pages"] = double(printer->pages().size());
  // OLIO_BENCH_KEEP_PDF=FILE keeps the document for a look (pdfimages -list).
  if (const QString keep = qEnvironmentVariable("OLIO_BENCH_KEEP_PDF"); !keep.isEmpty()) {
    QFile::remove(keep);
    QFile::copy(pdf, keep);
  }
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
    state.SetLabel("pdftotext missing: text not checked (tools/install-deps.sh test)");
  } else {
    state.counters["pages_with_text"] = pagesWithTheirWords(pdf, *registry, printer->pages());
  }
}

}  // namespace

BENCHMARK(BM_PrintAllToPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char* argv[]) { return runWidgetBenchmarks(argc, argv); }
