#pragma once
// A voice that only writes down what it was asked to say, and says it to its
// end when the test tells it to, so a test can follow reading aloud block by
// block without a speech service.

#include "app/SpeechEngine.h"

#include <QStringList>

struct RecordingSpeech final : SpeechEngine {
  bool available = true;
  QStringList said;
  int stops = 0;
  double rate = 0.0;

  bool isAvailable() const override { return available; }
  void say(const QString& text) override { said << text; }
  void stop() override { ++stops; }
  void setRate(double newRate) override { rate = newRate; }

  // The text being said comes to its end.
  void finishOne() {
    if (onSaid) onSaid();
  }
};
