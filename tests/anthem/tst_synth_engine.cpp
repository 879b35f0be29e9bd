// The synthesizer engine, its time driven by rendering: where a play starts
// and how it ends, with no wait for real time; and under the use that once
// freed a playing piece's tracks under FluidSynth's own timer: starting again
// and ending while another thread renders the piece, many times over (the
// sanitizer build sees any use after free).

#include "MidiBuilder.h"
#include "media/midi/RenderedOutput.h"
#include "media/midi/SynthEngine.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>

using namespace std::chrono_literals;

namespace {

MidiPiece tune() {
  const QByteArray file = shortTune(8);
  auto piece = readStandardMidi(std::as_bytes(std::span(file.constData(), static_cast<std::size_t>(file.size()))));
  if (!piece.ok()) qFatal("the test tune does not read");
  return std::move(piece.value());
}

// The test tune lasts four seconds: more than that of rendering and a piece
// that has not got somewhere never will.
constexpr auto kLongerThanTheTune = 10s;

// Renders the piece a little at a time until `reached`; false when it has
// not after kLongerThanTheTune of the piece's time.
template <typename Condition>
bool renderUntil(RenderedOutput& output, Condition reached) {
  constexpr auto kStep = 10ms;
  for (auto rendered = 0ms; rendered < kLongerThanTheTune; rendered += kStep) {
    if (reached()) return true;
    if (!output.render(kStep)) return false;
  }
  return reached();
}

// A thread that renders the piece as fast as it can, as an audio driver's
// thread renders it in real time, until it is destroyed.
class RenderingThread {
 public:
  explicit RenderingThread(RenderedOutput& output)
      : thread_([this, &output] {
          while (!stopping_) output.render(1ms);
        }) {}
  ~RenderingThread() {
    stopping_ = true;
    thread_.join();
  }
  RenderingThread(const RenderingThread&) = delete;
  RenderingThread& operator=(const RenderingThread&) = delete;

 private:
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

// Waits until the other thread's rendering has moved the piece past `tick`;
// false after ten seconds, which only a hung renderer takes.
bool movesPast(const SynthEngine& engine, std::uint32_t tick) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (engine.currentTick() <= tick) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

}  // namespace

class SynthEngineTest : public QObject {
  Q_OBJECT

 private slots:
  // Where a play starts is where the engine says it is, at once, and the
  // piece goes on from there: also after it has played to its end.
  void playsFromWhereItIsToldAlsoAfterTheEnd() {
    const auto output = std::make_shared<RenderedOutput>();
    const auto engine = SynthEngine::create(tune(), {.rendered = output});
    QVERIFY(engine);
    engine->playFrom(960);
    QCOMPARE(engine->currentTick(), 960u);
    QVERIFY(renderUntil(*output, [&] { return engine->currentTick() > 960; }));
    engine->playFrom(8 * 480 - 60);
    QVERIFY(renderUntil(*output, [&] { return engine->finished(); }));
    engine->playFrom(0);
    QVERIFY(!engine->finished());
    QCOMPARE(engine->currentTick(), 0u);
    QVERIFY(renderUntil(*output, [&] { return engine->currentTick() > 0; }));
  }

  // Stopped, the piece stays where it is however long the output renders.
  void staysWhereItStopped() {
    const auto output = std::make_shared<RenderedOutput>();
    const auto engine = SynthEngine::create(tune(), {.rendered = output});
    QVERIFY(engine);
    engine->playFrom(0);
    QVERIFY(renderUntil(*output, [&] { return engine->currentTick() > 480; }));
    engine->stop();
    const std::uint32_t stoppedAt = engine->currentTick();
    QVERIFY(output->render(2s));
    QCOMPARE(engine->currentTick(), stoppedAt);
  }

  // Restarted and then destroyed while sounding, again and again.
  void restartsAndEndsWhileSounding() {
    const auto output = std::make_shared<RenderedOutput>();
    const RenderingThread rendering(*output);
    for (int round = 0; round < 20; ++round) {
      const auto engine = SynthEngine::create(tune(), {.rendered = output});
      QVERIFY(engine);
      engine->playFrom(0);
      QVERIFY(movesPast(*engine, 0));
      engine->playFrom(480);
      engine->playFrom(round % 8 * 480);
      QVERIFY(movesPast(*engine, static_cast<std::uint32_t>(round % 8 * 480)));
    }
  }
};

QTEST_GUILESS_MAIN(SynthEngineTest)
#include "tst_synth_engine.moc"
