#pragma once
// How the program ends, and how it reports a platform failure before ending.

#include <QString>

class ProgramLifetime {
 public:
  virtual ~ProgramLifetime() = default;
  // Shows the platform's error message for an operation that failed inside a
  // handler.
  virtual void reportPlatformError(const QString& message) = 0;
  // Ends the program: the event loop stops as soon as the current handler
  // returns.
  virtual void endProgram() = 0;
};
