#pragma once
// An audio output that throws the samples away, at the pace real speakers
// would take them: with no audio device the piece still takes its real time,
// so position, mode and the end of the piece behave as with sound.

#include <condition_variable>
#include <mutex>
#include <thread>

struct _fluid_synth_t;
struct FluidSynthLibrary;

// The name of the thread that renders into the silence.
inline constexpr char kSilentOutputThreadName[] = "olio-silence";

class SilentOutput {
 public:
  SilentOutput(const FluidSynthLibrary& fluid, _fluid_synth_t* synth, int sampleRate);
  ~SilentOutput();
  SilentOutput(const SilentOutput&) = delete;
  SilentOutput& operator=(const SilentOutput&) = delete;

 private:
  void run();

  const FluidSynthLibrary& fluid_;
  _fluid_synth_t* synth_;
  int sampleRate_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};
