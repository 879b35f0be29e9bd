#include "media/midi/SynthEngine.h"

#include "media/midi/FluidSynthLibrary.h"
#include "media/midi/RenderedOutput.h"
#include "media/midi/SilentOutput.h"

#include <filesystem>
#include <string_view>

namespace {

constexpr int kSampleRate = 44100;

// The synthesizer's messages would go to the terminal; the program reports
// nothing about its music.
void silenceLogging(const FluidSynthLibrary& fluid) {
  static const bool silenced = [&fluid] {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid.set_log_function(level, nullptr, nullptr);
    return true;
  }();
  (void)silenced;
}

fluid_audio_driver_t* openSpeakers(const FluidSynthLibrary& fluid, fluid_settings_t* settings, fluid_synth_t* synth) {
  // Long periods: a background tune needs no low latency, and short ones cost
  // a steady share of a core in system calls.
  fluid.settings_setint(settings, "audio.period-size", 2048);
  fluid.settings_setint(settings, "audio.periods", 4);
  for (const std::string_view driver : {"pipewire", "pulseaudio", "alsa"}) {
    // Without a sound card the ALSA library writes its complaints to the
    // terminal; there is nothing for it to open anyway.
    std::error_code error;
    if (driver == "alsa" && !std::filesystem::exists("/dev/snd", error)) continue;
    if (fluid.settings_setstr(settings, "audio.driver", driver.data()) != FLUID_OK) continue;
    if (fluid_audio_driver_t* opened = fluid.new_audio_driver(settings, synth)) return opened;
  }
  return nullptr;
}

}  // namespace

SynthEngine::SynthEngine(MidiPiece piece, const FluidSynthLibrary& fluid) : piece_(std::move(piece)), fluid_(fluid) {}

std::unique_ptr<SynthEngine> SynthEngine::create(MidiPiece piece, const SoundSetup& setup) {
  const FluidSynthLibrary* fluid = fluidSynth();
  if (fluid == nullptr) return nullptr;
  silenceLogging(*fluid);
  std::unique_ptr<SynthEngine> engine(new SynthEngine(std::move(piece), *fluid));
  engine->settings_ = fluid->new_settings();
  fluid->settings_setnum(engine->settings_, "synth.sample-rate", kSampleRate);
  fluid->settings_setint(engine->settings_, "synth.reverb.active", 0);
  fluid->settings_setint(engine->settings_, "synth.chorus.active", 0);
  // The MIDI player keeps time by the samples the output renders, and is made
  // once, before any output runs, and deleted only after the output has
  // stopped. FluidSynth adds and removes such sample timers without a lock,
  // and deleting a player whose own timer thread is still inside a callback
  // frees the tracks under it: so no player is ever made or deleted while
  // the synthesizer renders.
  fluid->settings_setstr(engine->settings_, "player.timing-source", "sample");
  // Only the instruments the piece selects have their samples read, not the
  // whole General MIDI set: a few hundred kilobytes instead of megabytes.
  fluid->settings_setint(engine->settings_, "synth.dynamic-sample-loading", 1);
  engine->synth_ = fluid->new_synth(engine->settings_);
  for (const std::string& soundFont : setup.soundFonts) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(soundFont, error)) continue;
    if (fluid->synth_sfload(engine->synth_, soundFont.c_str(), 1) != FLUID_FAILED) break;
  }
  engine->player_ = fluid->new_player(engine->synth_);
  if (engine->player_ != nullptr) {
    fluid->player_add_mem(engine->player_, engine->piece_.cleanFile.data(), engine->piece_.cleanFile.size());
    fluid->player_set_tick_callback(engine->player_, &SynthEngine::tickReached, engine.get());
  }
  if (setup.rendered) {
    engine->renderedOutput_ = setup.rendered;
    engine->renderedOutput_->attach(*fluid, engine->synth_, kSampleRate);
    return engine;
  }
  if (setup.output == SoundSetup::Output::Speakers) {
    engine->driver_ = openSpeakers(*fluid, engine->settings_, engine->synth_);
  }
  if (engine->driver_ == nullptr) {
    engine->silentOutput_ = std::make_unique<SilentOutput>(*fluid, engine->synth_, kSampleRate);
  }
  return engine;
}

SynthEngine::~SynthEngine() {
  // The output first: once it has stopped, nothing calls the player.
  if (driver_ != nullptr) fluid_.delete_audio_driver(driver_);
  silentOutput_.reset();
  if (renderedOutput_) renderedOutput_->detach(synth_);
  if (player_ != nullptr) fluid_.delete_player(player_);
  fluid_.delete_synth(synth_);
  fluid_.delete_settings(settings_);
}

void SynthEngine::playFrom(std::uint32_t tick) {
  if (player_ == nullptr) return;
  stop();
  // The player moves to `tick` when the output next renders; until then its
  // own position is where it was.
  startTick_ = tick;
  starting_ = true;
  // A player that reached the end loads the piece again when played.
  fluid_.player_seek(player_, static_cast<int>(tick));
  fluid_.player_play(player_);
}

int SynthEngine::tickReached(void* engine, int /*tick*/) {
  static_cast<SynthEngine*>(engine)->starting_ = false;
  return FLUID_OK;
}

void SynthEngine::stop() {
  if (player_ == nullptr) return;
  fluid_.player_stop(player_);
  fluid_.synth_all_notes_off(synth_, -1);
}

bool SynthEngine::finished() const {
  return player_ != nullptr && fluid_.player_get_status(player_) == FLUID_PLAYER_DONE;
}

std::uint32_t SynthEngine::currentTick() const {
  if (player_ == nullptr) return 0;
  if (starting_) return startTick_;
  const int tick = fluid_.player_get_current_tick(player_);
  return tick > 0 ? static_cast<std::uint32_t>(tick) : 0;
}
