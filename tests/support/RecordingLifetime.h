#pragma once
// A program lifetime for screen tests: counts the ends a handler asks for,
// so a test can tell that "Esci" quit without the test process ending.

#include "app/ProgramLifetime.h"

#include <QString>

struct RecordingLifetime final : ProgramLifetime {
  int ends = 0;
  void reportPlatformError(const QString&) override {}
  void endProgram() override { ++ends; }
};
