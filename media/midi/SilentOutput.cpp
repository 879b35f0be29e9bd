#include "media/midi/SilentOutput.h"

#include "media/midi/FluidSynthLibrary.h"

#include <pthread.h>

#include <chrono>
#include <vector>

namespace {
// About 90 ms a period: background music needs no shorter one, and long
// periods keep the cost of rendering low.
constexpr int kPeriodFrames = 4096;
}  // namespace

SilentOutput::SilentOutput(const FluidSynthLibrary& fluid, fluid_synth_t* synth, int sampleRate)
    : fluid_(fluid), synth_(synth), sampleRate_(sampleRate), thread_([this] { run(); }) {}

SilentOutput::~SilentOutput() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void SilentOutput::run() {
  // Named, so that a look at the program's threads from outside shows the
  // piece being rendered.
  pthread_setname_np(pthread_self(), kSilentOutputThreadName);
  std::vector<float> left(kPeriodFrames), right(kPeriodFrames);
  const auto period = std::chrono::nanoseconds(std::int64_t{kPeriodFrames} * 1'000'000'000 / sampleRate_);
  auto deadline = std::chrono::steady_clock::now();
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    lock.unlock();
    fluid_.synth_write_float(synth_, kPeriodFrames, left.data(), 0, 1, right.data(), 0, 1);
    lock.lock();
    deadline += period;
    wake_.wait_until(lock, deadline, [this] { return stopping_; });
  }
}
