#include "media/midi/FluidSynthLibrary.h"

#include <QLibrary>

namespace {

// The shared object of the FluidSynth 2.2 and later interface this program is
// compiled against.
static_assert(FLUIDSYNTH_VERSION_MAJOR == 2 && FLUIDSYNTH_VERSION_MINOR >= 2);
constexpr int kSharedObjectVersion = 3;

template <typename Function>
bool resolve(QLibrary& library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(library.resolve(name));
  return function != nullptr;
}

bool resolveAll(QLibrary& library, FluidSynthLibrary& fluid) {
  return resolve(library, "fluid_set_log_function", fluid.set_log_function) &&
         resolve(library, "new_fluid_settings", fluid.new_settings) &&
         resolve(library, "delete_fluid_settings", fluid.delete_settings) &&
         resolve(library, "fluid_settings_setint", fluid.settings_setint) &&
         resolve(library, "fluid_settings_setnum", fluid.settings_setnum) &&
         resolve(library, "fluid_settings_setstr", fluid.settings_setstr) &&
         resolve(library, "new_fluid_synth", fluid.new_synth) &&
         resolve(library, "delete_fluid_synth", fluid.delete_synth) &&
         resolve(library, "fluid_synth_sfload", fluid.synth_sfload) &&
         resolve(library, "fluid_synth_all_notes_off", fluid.synth_all_notes_off) &&
         resolve(library, "fluid_synth_write_float", fluid.synth_write_float) &&
         resolve(library, "new_fluid_audio_driver", fluid.new_audio_driver) &&
         resolve(library, "delete_fluid_audio_driver", fluid.delete_audio_driver) &&
         resolve(library, "new_fluid_player", fluid.new_player) &&
         resolve(library, "delete_fluid_player", fluid.delete_player) &&
         resolve(library, "fluid_player_add_mem", fluid.player_add_mem) &&
         resolve(library, "fluid_player_play", fluid.player_play) &&
         resolve(library, "fluid_player_seek", fluid.player_seek) &&
         resolve(library, "fluid_player_stop", fluid.player_stop) &&
         resolve(library, "fluid_player_get_status", fluid.player_get_status) &&
         resolve(library, "fluid_player_get_current_tick", fluid.player_get_current_tick) &&
         resolve(library, "fluid_player_set_tick_callback", fluid.player_set_tick_callback);
}

const FluidSynthLibrary* load() {
  // Never unloaded: its threads and handlers may outlive any one player.
  static QLibrary library(QStringLiteral("fluidsynth"), kSharedObjectVersion);
  static FluidSynthLibrary fluid{};
  if (!library.load() || !resolveAll(library, fluid)) return nullptr;
  return &fluid;
}

}  // namespace

const FluidSynthLibrary* fluidSynth() {
  static const FluidSynthLibrary* const loaded = load();
  return loaded;
}
