#pragma once
// A program lifetime for tests: writes down the platform errors reported and
// counts the ends a handler asks for, so a test can tell that "Esci" quit
// without the test process ending.

#include "app/ProgramLifetime.h"

#include <QString>

#include <vector>

struct RecordingLifetime final : ProgramLifetime {
  std::vector<QString> errors;
  int ends = 0;
  void reportPlatformError(const QString& message) override { errors.push_back(message); }
  void endProgram() override { ++ends; }
};
