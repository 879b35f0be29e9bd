#include "app/ReadAloud.h"

#include <algorithm>

ReadAloud::ReadAloud(SpeechEngine& engine) : engine_(engine) {
  engine_.onSaid = [this] { next(); };
}

ReadAloud::~ReadAloud() { engine_.onSaid = nullptr; }

void ReadAloud::read(std::vector<SpokenBlock> blocks) {
  engine_.stop();
  blocks_ = std::move(blocks);
  current_ = 0;
  paused_ = false;
  sayCurrent();
}

void ReadAloud::sayCurrent() {
  if (onBlock) onBlock(isReading() ? &blocks_[current_] : nullptr);
  if (isReading()) engine_.say(blocks_[current_].text);
}

void ReadAloud::next() {
  if (!isReading() || paused_) return;
  ++current_;
  sayCurrent();
}

// A pause silences the voice at once and holds the place; going on starts
// the block again. speech-dispatcher would hold the voice only at the end of
// the text it is saying, a whole paragraph later.
void ReadAloud::pauseOrResume() {
  if (!isReading()) return;
  paused_ = !paused_;
  if (paused_) {
    engine_.stop();
  } else {
    engine_.say(blocks_[current_].text);
  }
}

void ReadAloud::stop() {
  if (!isReading()) return;
  engine_.stop();
  blocks_.clear();
  current_ = 0;
  paused_ = false;
  if (onBlock) onBlock(nullptr);
}

// Five steps each way: the slowest still follows a line with a finger, the
// fastest is for reading again what was heard once.
void ReadAloud::faster() { changeRate(0.2); }

void ReadAloud::slower() { changeRate(-0.2); }

void ReadAloud::changeRate(double step) {
  rate_ = std::clamp(rate_ + step, -1.0, 1.0);
  engine_.setRate(rate_);
}
