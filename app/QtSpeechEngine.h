#pragma once
// The desktop's voice: Qt TextToSpeech on speech-dispatcher, in Italian
// whatever the desktop's language.

#include "app/SpeechEngine.h"

#include <memory>

class QTextToSpeech;

class QtSpeechEngine final : public SpeechEngine {
 public:
  QtSpeechEngine();
  ~QtSpeechEngine() override;

  bool isAvailable() const override;
  void say(const QString& text) override;
  void stop() override;
  void setRate(double rate) override;

 private:
  void stateChanged(int state);

  std::unique_ptr<QTextToSpeech> speech_;
  bool hasItalian_ = false;
  // Between say() and the end of what it said. The end is a Ready after
  // the voice has begun: the Ready of a text stopped just before comes
  // later than say() returns, and is no end of this one.
  bool saying_ = false;
  bool begun_ = false;
};
