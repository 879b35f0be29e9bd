#pragma once
// One opened piece on a FluidSynth synthesizer: the synthesizer with its
// soundfont and audio output (the speakers, the silence, or an output its
// owner renders), and a MIDI player that plays the piece from
// memory. Made on a worker thread (loading a soundfont and opening audio take
// time), then driven from the user-interface thread.

#include "media/midi/SoundSetup.h"
#include "media/midi/StandardMidiFile.h"

#include <atomic>
#include <cstdint>
#include <memory>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;
struct _fluid_player_t;
class RenderedOutput;
class SilentOutput;
struct FluidSynthLibrary;

class SynthEngine {
 public:
  // Without a soundfont or an audio device the piece plays in silence; fails
  // (nullptr) only where FluidSynth itself cannot be loaded.
  static std::unique_ptr<SynthEngine> create(MidiPiece piece, const SoundSetup& setup);
  ~SynthEngine();
  SynthEngine(const SynthEngine&) = delete;
  SynthEngine& operator=(const SynthEngine&) = delete;

  const MidiPiece& piece() const { return piece_; }

  // Starts the piece from `tick`, also after it has played to its end.
  void playFrom(std::uint32_t tick);
  // Stops the piece and silences the notes still sounding.
  void stop();
  // The play reached the end of the piece.
  bool finished() const;
  std::uint32_t currentTick() const;

 private:
  SynthEngine(MidiPiece piece, const FluidSynthLibrary& fluid);
  // Called by the player, on the output's thread, each time its position moves.
  static int tickReached(void* engine, int tick);

  MidiPiece piece_;
  const FluidSynthLibrary& fluid_;
  _fluid_hashtable_t* settings_ = nullptr;
  _fluid_synth_t* synth_ = nullptr;
  _fluid_audio_driver_t* driver_ = nullptr;
  std::unique_ptr<SilentOutput> silentOutput_;
  std::shared_ptr<RenderedOutput> renderedOutput_;
  _fluid_player_t* player_ = nullptr;
  // Where the last play started, reported until the player has moved there.
  std::atomic<std::uint32_t> startTick_ = 0;
  std::atomic<bool> starting_ = false;
};
