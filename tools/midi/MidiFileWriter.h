#pragma once
// Writes a Score as a Standard MIDI File, format 1: a conductor track with the
// title, the time signature and the tempo changes, then one track per voice
// with its name, volume, pan, program and notes. Every track ends where the
// piece ends, so a player that loops sees one length. Equal scores give equal
// bytes: nothing depends on the clock, the machine or the order of a hash.

#include "tools/midi/Score.h"

#include <cstddef>
#include <vector>

std::vector<std::byte> writeMidiFile(const Score& score);
