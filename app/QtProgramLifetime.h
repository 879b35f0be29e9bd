#pragma once
// The program's lifetime on Qt: errors in a message box, the end through the
// application's event loop.

#include "app/ProgramLifetime.h"

class QtProgramLifetime final : public ProgramLifetime {
 public:
  void reportPlatformError(const QString& message) override;
  void endProgram() override;
};
