#pragma once
// The 40 screens, in the order of the screen registry's slots.

#include "ui/ScreenList.h"

#include <array>
#include <cstddef>
#include <string_view>

enum class ScreenId {
#define OLIO_SCREEN_ID(identifier, name) identifier,
  OLIO_FOR_EACH_SCREEN(OLIO_SCREEN_ID)
#undef OLIO_SCREEN_ID
};

#define OLIO_COUNT_SCREEN(identifier, name) +1
inline constexpr std::size_t kScreenCount = 0 OLIO_FOR_EACH_SCREEN(OLIO_COUNT_SCREEN);
#undef OLIO_COUNT_SCREEN

inline constexpr std::size_t slotOf(ScreenId id) { return static_cast<std::size_t>(id); }

// The screen's name as handlers, items and tools know it (UTF-8).
constexpr std::string_view screenName(ScreenId id) {
  constexpr std::array<std::string_view, kScreenCount> kNames{
#define OLIO_SCREEN_NAME(identifier, name) name,
      OLIO_FOR_EACH_SCREEN(OLIO_SCREEN_NAME)
#undef OLIO_SCREEN_NAME
  };
  return kNames[slotOf(id)];
}
