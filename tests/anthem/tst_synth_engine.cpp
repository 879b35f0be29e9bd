// The synthesizer engine under the use that once freed a playing piece's
// tracks under FluidSynth's own timer: starting again and ending while the
// piece sounds, many times over (the sanitizer build sees any use after free).

#include "MidiBuilder.h"
#include "media/midi/SynthEngine.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstddef>

namespace {

MidiPiece tune() {
  const QByteArray file = shortTune(8);
  auto piece = readStandardMidi(std::as_bytes(std::span(file.constData(), static_cast<std::size_t>(file.size()))));
  if (!piece.ok()) qFatal("the test tune does not read");
  return std::move(piece.value());
}

// Waits until the piece has moved past `tick`; false after ten seconds.
bool movesPast(const SynthEngine& engine, std::uint32_t tick) {
  return QTest::qWaitFor([&] { return engine.currentTick() > tick; }, 10000);
}

}  // namespace

class SynthEngineTest : public QObject {
  Q_OBJECT

 private slots:
  // Where a play starts is where the engine says it is, at once, and the
  // piece goes on from there: also after it has played to its end.
  void playsFromWhereItIsToldAlsoAfterTheEnd() {
    const auto engine = SynthEngine::create(tune(), {SoundSetup::Output::Silent});
    QVERIFY(engine);
    engine->playFrom(960);
    QCOMPARE(engine->currentTick(), 960u);
    QVERIFY(movesPast(*engine, 960));
    engine->playFrom(8 * 480 - 60);
    QVERIFY(QTest::qWaitFor([&] { return engine->finished(); }, 10000));
    engine->playFrom(0);
    QVERIFY(!engine->finished());
    QCOMPARE(engine->currentTick(), 0u);
    QVERIFY(movesPast(*engine, 0));
  }

  // Restarted and then destroyed while sounding, again and again.
  void restartsAndEndsWhileSounding() {
    for (int round = 0; round < 20; ++round) {
      const auto engine = SynthEngine::create(tune(), {SoundSetup::Output::Silent});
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
