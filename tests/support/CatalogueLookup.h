#pragma once
// Screens and controls of the program's catalogue found by the names tests
// write them with.

#include "screens/Screens.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <string_view>

inline QString nameOf(ScreenId id) {
  const std::string_view name = screenName(id);
  return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// A misspelt name is a fault in the test itself: it stops at once.
inline ScreenId screenNamed(const QString& name) {
  for (std::size_t slot = 0; slot < kScreenCount; ++slot) {
    if (nameOf(ScreenId(slot)) == name) return ScreenId(slot);
  }
  qFatal("no screen named %s", qPrintable(name));
}

// The control of that name in the screen's table, or null.
inline const ControlDef* controlOf(ScreenId screen, std::string_view name) {
  const auto controls = screenCatalogue()[slotOf(screen)]->controls;
  const auto found =
      std::find_if(controls.begin(), controls.end(), [&](const ControlDef& c) { return c.name == name; });
  return found == controls.end() ? nullptr : &*found;
}
