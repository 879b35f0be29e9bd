// Enhanced metafiles of the corpus: parsing each file into draw commands,
// and playing the commands at natural size (the screens' case) and
// stretched onto a 2400-pixel page (printing).

#include "media/emf/EmfDecoder.h"
#include "media/emf/EmfPicture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <span>

namespace {

std::span<const std::byte> bytesOf(const QByteArray& data) {
  return {reinterpret_cast<const std::byte*>(data.constData()), static_cast<std::size_t>(data.size())};
}

void parse(benchmark::State& state, const QByteArray& data) {
  for (auto _ : state) benchmark::DoNotOptimize(decodeEmfPicture(bytesOf(data)));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * data.size());
}

void play(benchmark::State& state, const QByteArray& data, int pageWidth) {
  const auto picture = decodeEmfPicture(bytesOf(data));
  if (!picture) {
    state.SkipWithError(picture.error().message.c_str());
    return;
  }
  const QSize natural = picture.value()->sizeInPixels();
  const QSize size =
      pageWidth > 0 ? QSize(pageWidth, pageWidth * natural.height() / std::max(1, natural.width())) : natural;
  if (size.isEmpty() || size.width() > 8000 || size.height() > 8000) {
    state.SkipWithError("picture too large for the benchmark image");
    return;
  }
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.value()->drawInto(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
}

void registerCorpus() {
  const QDir dir(QStringLiteral(OLIO_CORPUS_DIR "/emf"));
  for (const QString& name : dir.entryList({QStringLiteral("*.emf")}, QDir::Files, QDir::Name)) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray data = file.readAll();
    const std::string label = name.toStdString();
    benchmark::RegisterBenchmark(("parse/" + label).c_str(), parse, data);
    benchmark::RegisterBenchmark(("play_natural/" + label).c_str(), play, data, 0)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("play_page/" + label).c_str(), play, data, 2400)->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  registerCorpus();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
