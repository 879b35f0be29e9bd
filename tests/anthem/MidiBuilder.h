#pragma once
// Small standard MIDI files for tests, written byte by byte.

#include <QByteArray>

#include <cstdint>
#include <initializer_list>

inline QByteArray bigEndian(std::uint32_t value, int bytes) {
  QByteArray out;
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out += char((value >> shift) & 0xFF);
  return out;
}

inline QByteArray midiHeader(int format, int tracks, int division) {
  return QByteArray("MThd") + bigEndian(6, 4) + bigEndian(format, 2) + bigEndian(tracks, 2) + bigEndian(division, 2);
}

inline QByteArray midiTrack(const QByteArray& events, int claimedLength = -1) {
  return QByteArray("MTrk") + bigEndian(claimedLength < 0 ? events.size() : claimedLength, 4) + events;
}

inline QByteArray bytes(std::initializer_list<int> values) {
  QByteArray out;
  for (int value : values) out += char(value);
  return out;
}

// `notes` quarter notes of C5 at 480 ticks a quarter and 120 beats a
// minute, each lasting `quarterTicks` ticks (a quarter is 500 ms).
inline QByteArray shortTune(int notes, int quarterTicks = 480) {
  QByteArray events = bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});  // tempo 500000 us a quarter
  events += bytes({0x00, 0xC0, 0x38});                                    // trumpet
  for (int i = 0; i < notes; ++i) {
    events += bytes({0x00, 0x90, 0x48, 0x60});
    // delta as a two-byte variable-length quantity
    events += char(0x80 | ((quarterTicks >> 7) & 0x7F));
    events += char(quarterTicks & 0x7F);
    events += bytes({0x80, 0x48, 0x00});
  }
  events += bytes({0x00, 0xFF, 0x2F, 0x00});
  return midiHeader(0, 1, 480) + midiTrack(events);
}
