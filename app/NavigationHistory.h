#pragma once
// The screens the reader has gone through, kept as a browser keeps its
// pages: back and forward move along the list, and a new way taken from the
// middle of it drops the screens that lay ahead. It only records and moves;
// the registry shows and hides.

#include "ui/ScreenId.h"

#include <cstddef>
#include <optional>
#include <vector>

class NavigationHistory {
 public:
  explicit NavigationHistory(ScreenId start) : screens_{start} {}

  // A navigation reached `screen`.
  void visited(ScreenId screen);
  // One step back or forward, if there is one: the screen to show.
  std::optional<ScreenId> back();
  std::optional<ScreenId> forward();

  ScreenId current() const { return screens_[at_]; }

 private:
  std::vector<ScreenId> screens_;
  std::size_t at_ = 0;
};
