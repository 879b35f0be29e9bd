#pragma once
// An audio output with no clock of its own: the synthesizer renders only when
// its owner calls render(), as fast as the machine goes, and the samples are
// thrown away. The MIDI player keeps time by the samples rendered, so the
// caller decides how far the piece has played: a test plays a whole piece in
// a few milliseconds, and the same way on every run and on any machine.

#include <QObject>

#include <chrono>
#include <mutex>
#include <vector>

struct _fluid_synth_t;
struct FluidSynthLibrary;

class RenderedOutput final : public QObject {
  Q_OBJECT

 public:
  // Renders `time` of the piece (rounded down to whole samples); false, and
  // nothing rendered, while no synthesizer is attached. Safe from any thread.
  bool render(std::chrono::milliseconds time);

 signals:
  // After each render() that rendered: the piece's time has moved on.
  void rendered();

 private:
  friend class SynthEngine;
  // The engine attaches its synthesizer once its player is made and detaches
  // it before the player is deleted, as it starts and stops an audio driver:
  // no player is made or deleted while its synthesizer renders.
  void attach(const FluidSynthLibrary& fluid, _fluid_synth_t* synth, int sampleRate);
  void detach(const _fluid_synth_t* synth);

  std::mutex mutex_;
  const FluidSynthLibrary* fluid_ = nullptr;
  _fluid_synth_t* synth_ = nullptr;
  int sampleRate_ = 0;
  std::vector<float> left_, right_;
};
