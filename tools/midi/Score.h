#pragma once
// A compiled note list: every voice's notes on one tick time line, ready to be
// written as a MIDI file. Ticks count from the start of the piece.

#include <cstdint>
#include <string>
#include <vector>

using Ticks = std::int64_t;

// Standard MIDI files store a delta time in at most four 7-bit bytes.
inline constexpr Ticks kMaxPieceTicks = 0x0FFFFFFF;

struct TimeSignature {
  int beats = 4;     // numerator: beats in a bar
  int beatUnit = 4;  // denominator: 4 = quarter note, a power of two
};

struct TempoMark {
  Ticks tick = 0;
  int quartersPerMinute = 120;
};

struct ScoreNote {
  Ticks start = 0;
  Ticks length = 0;
  int key = 60;  // MIDI key number, 60 = C4
  int velocity = 85;
};

struct Voice {
  std::string name;
  int channel = 0;        // 0-15 as stored in the file; the note list counts 1-16
  int program = 0;        // 0-127 as stored; the note list uses the General MIDI numbers 1-128
  int volume = 100;       // controller 7
  int pan = 64;           // controller 10, 64 = centre
  int gatePercent = 100;  // how much of each written length sounds
  std::vector<ScoreNote> notes;
};

struct Score {
  std::string title;
  int ticksPerQuarter = 480;
  TimeSignature time;
  std::vector<TempoMark> tempos;  // ordered by tick; the first is at tick 0
  std::vector<Voice> voices;
  Ticks length = 0;  // where every track ends
};
