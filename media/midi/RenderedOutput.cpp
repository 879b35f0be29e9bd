#include "media/midi/RenderedOutput.h"

#include "media/midi/FluidSynthLibrary.h"

#include <algorithm>
#include <cstdint>

namespace {
// The synthesizer renders in blocks of 64 frames; a period of many blocks
// keeps the calls few.
constexpr int kPeriodFrames = 4096;
}  // namespace

bool RenderedOutput::render(std::chrono::milliseconds time) {
  {
    const std::lock_guard lock(mutex_);
    if (synth_ == nullptr) return false;
    left_.resize(kPeriodFrames);
    right_.resize(kPeriodFrames);
    for (std::int64_t frames = time.count() * sampleRate_ / 1000; frames > 0; frames -= kPeriodFrames) {
      const int period = static_cast<int>(std::min<std::int64_t>(frames, kPeriodFrames));
      fluid_->synth_write_float(synth_, period, left_.data(), 0, 1, right_.data(), 0, 1);
    }
  }
  emit rendered();
  return true;
}

void RenderedOutput::attach(const FluidSynthLibrary& fluid, _fluid_synth_t* synth, int sampleRate) {
  const std::lock_guard lock(mutex_);
  fluid_ = &fluid;
  synth_ = synth;
  sampleRate_ = sampleRate;
}

void RenderedOutput::detach(const _fluid_synth_t* synth) {
  const std::lock_guard lock(mutex_);
  if (synth_ != synth) return;  // a later engine took its place
  synth_ = nullptr;
}
