#include "tools/midi/MidiFileWriter.h"

#include "media/bytes/ByteWriter.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace {

using Bytes = std::vector<std::byte>;

// At one tick a track first sets itself up, then ends notes, then starts
// notes, so a repeated key sounds again; the end-of-track event comes last.
enum class EventOrder { Setup, NoteOff, NoteOn, EndOfTrack };

struct TrackEvent {
  Ticks tick = 0;
  EventOrder order = EventOrder::Setup;
  Bytes bytes;
};

constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kControlChange = 0xB0;
constexpr std::uint8_t kProgramChange = 0xC0;
constexpr std::uint8_t kMeta = 0xFF;
constexpr std::uint8_t kMetaTrackName = 0x03;
constexpr std::uint8_t kMetaEndOfTrack = 0x2F;
constexpr std::uint8_t kMetaTempo = 0x51;
constexpr std::uint8_t kMetaTimeSignature = 0x58;
constexpr std::uint8_t kControllerVolume = 7;
constexpr std::uint8_t kControllerPan = 10;
constexpr std::uint8_t kReleaseVelocity = 64;

// The parser keeps names and pieces within what a variable-length quantity
// holds (kMaxPieceTicks), so every one of them is written.
Bytes metaEvent(std::uint8_t type, std::span<const std::byte> data) {
  ByteWriter event;
  event.u8(kMeta);
  event.u8(type);
  event.variableLength(static_cast<std::uint32_t>(data.size()));
  event.bytes(data);
  return event.take();
}

Bytes trackName(std::string_view name) { return metaEvent(kMetaTrackName, std::as_bytes(std::span(name))); }

TrackEvent endOfTrack(Ticks at) { return {at, EventOrder::EndOfTrack, metaEvent(kMetaEndOfTrack, {})}; }

Bytes timeSignature(const TimeSignature& time) {
  const auto unitExponent = static_cast<std::uint8_t>(std::countr_zero(static_cast<unsigned>(time.beatUnit)));
  const auto clocksPerClick = static_cast<std::uint8_t>(96 / time.beatUnit);  // 24 MIDI clocks per quarter note
  ByteWriter data;
  for (const std::uint8_t field :
       {static_cast<std::uint8_t>(time.beats), unitExponent, clocksPerClick, std::uint8_t{8}}) {
    data.u8(field);
  }
  return metaEvent(kMetaTimeSignature, data.data());
}

Bytes tempo(int quartersPerMinute) {
  const std::uint32_t microsecondsPerQuarter = (60'000'000u + quartersPerMinute / 2) / quartersPerMinute;
  ByteWriter data;
  data.u24be(microsecondsPerQuarter);
  return metaEvent(kMetaTempo, data.data());
}

std::vector<TrackEvent> conductorEvents(const Score& score) {
  std::vector<TrackEvent> events;
  if (!score.title.empty()) events.push_back({0, EventOrder::Setup, trackName(score.title)});
  events.push_back({0, EventOrder::Setup, timeSignature(score.time)});
  for (const TempoMark& mark : score.tempos) {
    events.push_back({mark.tick, EventOrder::Setup, tempo(mark.quartersPerMinute)});
  }
  events.push_back(endOfTrack(score.length));
  return events;
}

Bytes channelMessage(std::uint8_t status, const Voice& voice, std::uint8_t first, std::uint8_t second) {
  ByteWriter message;
  message.u8(static_cast<std::uint8_t>(status | voice.channel));
  message.u8(first);
  message.u8(second);
  return message.take();
}

Bytes programChange(const Voice& voice) {
  ByteWriter message;
  message.u8(static_cast<std::uint8_t>(kProgramChange | voice.channel));
  message.u8(static_cast<std::uint8_t>(voice.program));
  return message.take();
}

std::vector<TrackEvent> voiceEvents(const Voice& voice, Ticks pieceLength) {
  const auto volume = static_cast<std::uint8_t>(voice.volume);
  const auto pan = static_cast<std::uint8_t>(voice.pan);
  std::vector<TrackEvent> events{
      {0, EventOrder::Setup, trackName(voice.name)},
      {0, EventOrder::Setup, channelMessage(kControlChange, voice, kControllerVolume, volume)},
      {0, EventOrder::Setup, channelMessage(kControlChange, voice, kControllerPan, pan)},
      {0, EventOrder::Setup, programChange(voice)},
  };
  for (const ScoreNote& note : voice.notes) {
    const Ticks sounding = std::max<Ticks>(1, note.length * voice.gatePercent / 100);
    const auto key = static_cast<std::uint8_t>(note.key);
    const auto velocity = static_cast<std::uint8_t>(note.velocity);
    events.push_back({note.start, EventOrder::NoteOn, channelMessage(kNoteOn, voice, key, velocity)});
    const Bytes release = channelMessage(kNoteOff, voice, key, kReleaseVelocity);
    events.push_back({note.start + sounding, EventOrder::NoteOff, release});
  }
  events.push_back(endOfTrack(pieceLength));
  return events;
}

// An "MTrk" chunk: the events in time order, each after its delta time.
Bytes trackChunk(std::vector<TrackEvent> events) {
  std::stable_sort(events.begin(), events.end(), [](const TrackEvent& a, const TrackEvent& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  ByteWriter body;
  Ticks previous = 0;
  for (const TrackEvent& event : events) {
    body.variableLength(static_cast<std::uint32_t>(event.tick - previous));
    body.bytes(event.bytes);
    previous = event.tick;
  }
  ByteWriter chunk;
  chunk.bytes(std::as_bytes(std::span("MTrk", 4)));
  chunk.u32be(static_cast<std::uint32_t>(body.size()));
  chunk.bytes(body.data());
  return chunk.take();
}

// "MThd": format 1, the number of tracks, ticks per quarter note.
void writeHeaderChunk(ByteWriter& file, const Score& score) {
  file.bytes(std::as_bytes(std::span("MThd", 4)));
  file.u32be(6);
  file.u16be(1);
  file.u16be(static_cast<std::uint16_t>(score.voices.size() + 1));
  file.u16be(static_cast<std::uint16_t>(score.ticksPerQuarter));
}

}  // namespace

std::vector<std::byte> writeMidiFile(const Score& score) {
  ByteWriter file;
  writeHeaderChunk(file, score);
  file.bytes(trackChunk(conductorEvents(score)));
  for (const Voice& voice : score.voices) file.bytes(trackChunk(voiceEvents(voice, score.length)));
  return file.take();
}
