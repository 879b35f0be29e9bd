// Metafiles: parsing, and parsing plus playing, every corpus WMF (each drawn
// with its long side at 1024 pixels, as the reference pictures are), beside
// libwmf's wmf2gd converting the same files to PNG at the same size, one
// process per file. wmf2gd's figure includes process start and PNG encoding,
// so a run that also encodes our picture as PNG is given for a like-for-like
// comparison. The wmf2gd benchmark is skipped when the tool is absent
// (Debian package libwmf-bin).

#include "media/wmf/WmfDecoder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kLongSide = 1024;

struct CorpusFile {
  QString path;
  QByteArray bytes;
};

const std::vector<CorpusFile>& corpus() {
  static const std::vector<CorpusFile> files = [] {
    std::vector<CorpusFile> loaded;
    const QDir folder(QStringLiteral(OLIO_CORPUS_DIR "/wmf"));
    for (const QString& name : folder.entryList({QStringLiteral("*.wmf")}, QDir::Files, QDir::Name)) {
      QFile file(folder.filePath(name));
      if (file.open(QIODevice::ReadOnly)) loaded.push_back({file.fileName(), file.readAll()});
    }
    return loaded;
  }();
  return files;
}

std::span<const std::byte> bytesOf(const QByteArray& data) {
  return {reinterpret_cast<const std::byte*>(data.constData()), static_cast<std::size_t>(data.size())};
}

QImage playAtLongSide(const WmfPicture& picture) {
  const QSize size = QSizeF(picture.naturalSizeTwips()).scaled(kLongSide, kLongSide, Qt::KeepAspectRatio).toSize();
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  picture.drawInto(painter, QRectF(QPointF(0, 0), image.size()));
  return image;
}

void skipWithoutCorpus(benchmark::State& state) {
  if (corpus().empty()) state.SkipWithError("metafile corpus not found beside the repository");
}

void BM_WmfParse(benchmark::State& state) {
  skipWithoutCorpus(state);
  for (auto _ : state) {
    for (const CorpusFile& file : corpus()) benchmark::DoNotOptimize(decodeWmfFile(bytesOf(file.bytes)));
  }
  state.counters["files"] = static_cast<double>(corpus().size());
}
BENCHMARK(BM_WmfParse)->Unit(benchmark::kMillisecond);

void BM_WmfParseAndPlay(benchmark::State& state) {
  skipWithoutCorpus(state);
  for (auto _ : state) {
    for (const CorpusFile& file : corpus()) {
      if (auto picture = decodeWmfFile(bytesOf(file.bytes)); picture.ok()) {
        benchmark::DoNotOptimize(playAtLongSide(*picture.value()));
      }
    }
  }
}
BENCHMARK(BM_WmfParseAndPlay)->Unit(benchmark::kMillisecond);

void BM_WmfParsePlayAndEncodePng(benchmark::State& state) {
  skipWithoutCorpus(state);
  for (auto _ : state) {
    for (const CorpusFile& file : corpus()) {
      auto picture = decodeWmfFile(bytesOf(file.bytes));
      if (!picture.ok()) continue;
      QBuffer png;
      png.open(QIODevice::WriteOnly);
      // RGB without alpha, as wmf2gd writes it.
      playAtLongSide(*picture.value()).convertToFormat(QImage::Format_RGB888).save(&png, "PNG");
      benchmark::DoNotOptimize(png.data());
    }
  }
}
BENCHMARK(BM_WmfParsePlayAndEncodePng)->Unit(benchmark::kMillisecond);

// Runs `program` with `arguments`, its output discarded (wmf2gd reports
// progress on stderr), and waits for it; false when it cannot start.
bool runProcess(const std::string& program, std::vector<std::string> arguments) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (started != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return true;
}

// User and system time of all waited-for child processes so far.
double childrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_Wmf2gd(benchmark::State& state) {
  skipWithoutCorpus(state);
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("wmf2gd"));
  if (tool.isEmpty()) {
    state.SkipWithError("wmf2gd not installed (Debian package libwmf-bin)");
    return;
  }
  const std::string output = QDir::temp().filePath(QStringLiteral("olio-bench-wmf2gd.png")).toStdString();
  const std::string size = std::to_string(kLongSide);
  const double childCpuBefore = childrenCpuSeconds();
  for (auto _ : state) {
    for (const CorpusFile& file : corpus()) {
      runProcess(tool.toStdString(),
                 {"--maxwidth=" + size, "--maxheight=" + size, "--maxpect", "-o", output, file.path.toStdString()});
    }
  }
  // The work is done in the child processes: their CPU time per pass.
  state.counters["child_cpu_ms"] =
      benchmark::Counter((childrenCpuSeconds() - childCpuBefore) * 1000 / static_cast<double>(state.iterations()));
  QFile::remove(QString::fromStdString(output));
}
BENCHMARK(BM_Wmf2gd)->Unit(benchmark::kMillisecond);

// Loads the font database and the fonts the corpus uses once, before any
// timing: the first text a process draws pays for it.
void warmUp() {
  for (const CorpusFile& file : corpus()) {
    if (auto picture = decodeWmfFile(bytesOf(file.bytes)); picture.ok()) (void)playAtLongSide(*picture.value());
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  warmUp();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
