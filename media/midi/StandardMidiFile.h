#pragma once
// Standard MIDI files as the anthem player takes them: read through the
// bounds-checked reader, as much as can be read, and written out again as a
// clean file that any player accepts. Tracks cut short keep their events up to
// the cut; unknown chunks are dropped; system common and real-time bytes
// inside a track are passed over with their data bytes; the header is made to
// match what was found.
//
// The clean file is one this reader accepts and reads to the same piece and
// the same bytes again. What the player is given is bounded: a piece lasts at
// most 2^28 - 1 ticks, and holds at most kMaxMidiEvents events in all and
// kMaxMidiEventsPerTick at any one tick over all its tracks; a track stops at
// the first event beyond these, keeping what it has.

#include "media/MediaResult.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A chord on every channel with its controllers fits many times over; a
// hand-made file with millions of notes at one instant does not.
inline constexpr std::size_t kMaxMidiEventsPerTick = 1024;
// Far more than a long piece for a full orchestra holds.
inline constexpr std::size_t kMaxMidiEvents = 250'000;

struct MidiPiece {
  std::vector<std::byte> cleanFile;  // format 1 (or 2), one MTrk per track found
  std::uint16_t format = 0;
  std::uint16_t division = 0;     // ticks per quarter note
  std::uint32_t lengthTicks = 0;  // the end of the longest track
  int trackCount = 0;
  int noteCount = 0;
};

// A piece with no playable length (nothing in it lasts a tick), a time
// division in SMPTE frames, or no readable track is an error.
MediaResult<MidiPiece> readStandardMidi(std::span<const std::byte> file);
