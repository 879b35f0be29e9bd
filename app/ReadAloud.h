#pragma once
// Reading blocks aloud one after another through a speech engine, at a speed
// the reader can change, telling which block is being heard so it can be
// marked on the screen.

#include "app/SpeechEngine.h"
#include "app/SpokenBlocks.h"

#include <functional>
#include <vector>

class ReadAloud {
 public:
  explicit ReadAloud(SpeechEngine& engine);
  ~ReadAloud();
  ReadAloud(const ReadAloud&) = delete;
  ReadAloud& operator=(const ReadAloud&) = delete;

  // From the first block; whatever was being read stops.
  void read(std::vector<SpokenBlock> blocks);
  // Holds the reading, its block still marked, or goes on with that block.
  void pauseOrResume();
  void stop();
  void faster();
  void slower();

  bool isReading() const { return current_ < blocks_.size(); }
  bool isPaused() const { return paused_; }
  double rate() const { return rate_; }

  // The block now heard, or nullptr once reading has ended or stopped.
  std::function<void(const SpokenBlock*)> onBlock;

 private:
  void sayCurrent();
  void next();
  void changeRate(double step);

  SpeechEngine& engine_;
  std::vector<SpokenBlock> blocks_;
  std::size_t current_ = 0;
  bool paused_ = false;
  double rate_ = 0.0;
};
