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
  void pause() override;
  void resume() override;
  void stop() override;
  void setRate(double rate) override;

 private:
  void stateChanged(int state);

  std::unique_ptr<QTextToSpeech> speech_;
  bool hasItalian_ = false;
  // Between say() and the end of what it said: the Ready that follows a
  // stop() is no end of a text.
  bool saying_ = false;
};
