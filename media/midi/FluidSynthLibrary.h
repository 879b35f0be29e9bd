#pragma once
// FluidSynth, opened the first time the anthem is opened instead of with the
// program: the library and the sound systems it links (PulseAudio, JACK,
// SDL, ALSA, libsndfile, GLib and theirs, some forty shared objects) would
// otherwise be loaded and relocated before the first screen could be drawn,
// and take longer than everything else the program does until then. The
// functions keep FluidSynth's own signatures, checked against its header.

#include <fluidsynth.h>

struct FluidSynthLibrary {
  decltype(&::fluid_set_log_function) set_log_function;
  decltype(&::new_fluid_settings) new_settings;
  decltype(&::delete_fluid_settings) delete_settings;
  decltype(&::fluid_settings_setint) settings_setint;
  decltype(&::fluid_settings_setnum) settings_setnum;
  decltype(&::fluid_settings_setstr) settings_setstr;
  decltype(&::new_fluid_synth) new_synth;
  decltype(&::delete_fluid_synth) delete_synth;
  decltype(&::fluid_synth_sfload) synth_sfload;
  decltype(&::fluid_synth_all_notes_off) synth_all_notes_off;
  decltype(&::fluid_synth_write_float) synth_write_float;
  decltype(&::new_fluid_audio_driver) new_audio_driver;
  decltype(&::delete_fluid_audio_driver) delete_audio_driver;
  decltype(&::new_fluid_player) new_player;
  decltype(&::delete_fluid_player) delete_player;
  decltype(&::fluid_player_add_mem) player_add_mem;
  decltype(&::fluid_player_play) player_play;
  decltype(&::fluid_player_seek) player_seek;
  decltype(&::fluid_player_stop) player_stop;
  decltype(&::fluid_player_get_status) player_get_status;
  decltype(&::fluid_player_get_current_tick) player_get_current_tick;
  decltype(&::fluid_player_set_tick_callback) player_set_tick_callback;
};

// The library, loaded by the first call (from any thread) and kept to the end
// of the program; nullptr when it or one of its functions cannot be found, and
// the anthem then cannot be opened.
const FluidSynthLibrary* fluidSynth();
