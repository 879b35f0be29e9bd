#include "media/midi/SynthEngine.h"

#include "media/midi/FluidSynthLibrary.h"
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
  // The MIDI player keeps time with a timer thread of its own, not with a
  // timer run by the audio thread: FluidSynth adds and removes such sample
  // timers without a lock, so making a fresh player for each play while the
  // audio thread renders could free a timer under it.
  fluid->settings_setstr(engine->settings_, "player.timing-source", "system");
  // Only the instruments the piece selects have their samples read, not the
  // whole General MIDI set: a few hundred kilobytes instead of megabytes.
  fluid->settings_setint(engine->settings_, "synth.dynamic-sample-loading", 1);
  engine->synth_ = fluid->new_synth(engine->settings_);
  for (const std::string& soundFont : setup.soundFonts) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(soundFont, error)) continue;
    if (fluid->synth_sfload(engine->synth_, soundFont.c_str(), 1) != FLUID_FAILED) break;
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
  if (player_ != nullptr) fluid_.delete_player(player_);
  if (driver_ != nullptr) fluid_.delete_audio_driver(driver_);
  silentOutput_.reset();
  fluid_.delete_synth(synth_);
  fluid_.delete_settings(settings_);
}

void SynthEngine::playFrom(std::uint32_t tick) {
  stop();
  if (player_ != nullptr) fluid_.delete_player(player_);
  player_ = fluid_.new_player(synth_);
  if (player_ == nullptr) return;
  fluid_.player_add_mem(player_, piece_.cleanFile.data(), piece_.cleanFile.size());
  fluid_.player_play(player_);
  if (tick > 0) fluid_.player_seek(player_, static_cast<int>(tick));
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
  const int tick = fluid_.player_get_current_tick(player_);
  return tick > 0 ? static_cast<std::uint32_t>(tick) : 0;
}
