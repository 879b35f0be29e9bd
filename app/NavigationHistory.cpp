#include "app/NavigationHistory.h"

void NavigationHistory::visited(ScreenId screen) {
  if (screen == current()) return;
  screens_.resize(at_ + 1);
  screens_.push_back(screen);
  ++at_;
}

std::optional<ScreenId> NavigationHistory::back() {
  if (at_ == 0) return std::nullopt;
  return screens_[--at_];
}

std::optional<ScreenId> NavigationHistory::forward() {
  if (at_ + 1 >= screens_.size()) return std::nullopt;
  return screens_[++at_];
}
