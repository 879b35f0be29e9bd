#pragma once
// The voice that reads the book aloud: one text at a time, told when it has
// been said to its end, so the reader can mark each block while it is heard.

#include <QString>

#include <functional>

class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  // Whether a speech service answers with an Italian voice; without one
  // nothing is said.
  virtual bool isAvailable() const = 0;
  // Starts saying `text`; onSaid runs once it has been said to its end (not
  // when it is stopped).
  virtual void say(const QString& text) = 0;
  virtual void stop() = 0;
  // From -1 (slowest) through 0 (the voice's own) to 1 (fastest).
  virtual void setRate(double rate) = 0;

  std::function<void()> onSaid;
};
