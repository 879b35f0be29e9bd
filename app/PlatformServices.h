#pragma once
// The platform's services that screens use, each behind a small interface so
// that a test can put a recording double in its place.

#include "app/SpeechEngine.h"
#include "media/MediaPlayer.h"

#include <QString>

#include <functional>
#include <memory>

class InformationBox;
class PictureLibrary;
class PrinterService;
class ProgramLifetime;

struct PlatformServices {
  const PictureLibrary& pictures;
  InformationBox& information;
  ProgramLifetime& lifetime;
  // Makes the device behind a screen's media-player control.
  std::function<std::unique_ptr<MediaPlayer>()> makeMediaPlayer = [] { return std::make_unique<AbsentMediaPlayer>(); };
  // The folder of the running program, as the platform reports it.
  std::function<QString()> programFolder = [] { return QString(); };
  // The printer the print commands use; none where nothing prints.
  PrinterService* printer = nullptr;
  // The voice that reads aloud, made when the reader first asks; none where
  // nothing speaks.
  std::function<std::unique_ptr<SpeechEngine>()> makeSpeech = [] { return std::unique_ptr<SpeechEngine>(); };
};
