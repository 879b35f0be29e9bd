#pragma once
// Where the anthem's sound goes and which instruments it plays with.

#include <memory>
#include <string>
#include <vector>

class RenderedOutput;

struct SoundSetup {
  enum class Output {
    Speakers,  // the desktop's audio (PipeWire, PulseAudio or ALSA), else silence
    Silent,    // always silence, still in real time
  };
  Output output = Output::Speakers;
  // General MIDI soundfonts, first found wins; without one the piece plays silently.
  std::vector<std::string> soundFonts{
      "/usr/share/sounds/sf2/default-GM.sf2",
      "/usr/share/sounds/sf2/FluidR3_GM.sf2",
      "/usr/share/sounds/sf2/TimGM6mb.sf2",
  };
  // When given, the sound goes here instead, and the piece plays only as far
  // as its owner renders it (media/midi/RenderedOutput.h): `output` is not
  // looked at.
  std::shared_ptr<RenderedOutput> rendered = nullptr;
};
