#include "media/midi/StandardMidiFile.h"

#include "media/bytes/ByteReader.h"
#include "media/bytes/ByteWriter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

// The longest piece: the largest delta four bytes can hold. Left-out events
// give their deltas to the next event written, so a cap on the piece's ticks
// is what keeps every delta of the clean file within four bytes, which is all
// a reader (this one included) takes.
constexpr std::uint32_t kMaxTicks = kMaxVariableLength;
constexpr std::size_t kMaxTracks = 256;

constexpr std::uint8_t kMetaStatus = 0xFF;
constexpr std::uint8_t kEndOfTrack = 0x2F;

bool fourCharacters(std::span<const std::byte> bytes, const char (&tag)[5]) {
  if (bytes.size() != 4) return false;
  for (int i = 0; i < 4; ++i) {
    if (static_cast<char>(bytes[static_cast<std::size_t>(i)]) != tag[i]) return false;
  }
  return true;
}

// What the piece may still hold: events written into the clean file, in all
// and at any one tick (over all tracks). A track stops at the first event the
// piece has no room for, as at a cut.
class EventBudget {
 public:
  bool take(std::uint32_t tick) {
    if (left_ == 0) return false;
    std::size_t& atTick = perTick_[tick];
    if (atTick == kMaxMidiEventsPerTick) return false;
    ++atTick;
    --left_;
    return true;
  }

 private:
  std::size_t left_ = kMaxMidiEvents;
  std::unordered_map<std::uint32_t, std::size_t> perTick_;
};

struct TrackResult {
  ByteWriter events;  // every event with its own status byte, ending with End of Track
  std::uint32_t endTick = 0;
  int notes = 0;
};

int dataBytesOf(std::uint8_t status) {
  const std::uint8_t kind = status & 0xF0u;
  return kind == 0xC0u || kind == 0xD0u ? 1 : 2;
}

// The data bytes of a system common or real-time status byte (F1 to F6, F8 to
// FE). Such bytes belong on a live MIDI cable, not in a file, but some files
// carry them; they are passed over with their data.
int dataBytesOfSystemStatus(std::uint8_t status) {
  switch (status) {
    case 0xF1:  // time code quarter frame
    case 0xF3:  // song select
      return 1;
    case 0xF2:  // song position
      return 2;
    default: return 0;
  }
}

// A channel message as read, its status filled in where running status left
// it out.
struct ChannelMessage {
  std::uint8_t status = 0;
  std::array<std::uint8_t, 2> data{};
  int dataCount = 0;
};

// One track's events, read one at a time into the clean track. Each reader
// of a kind of event answers whether reading goes on: it stops at the End of
// Track, at the first thing that cannot be read and at the first event beyond
// the budget; what was read before stays.
class TrackReader {
 public:
  TrackReader(ByteReader track, EventBudget& budget) : track_(track), budget_(budget) {}

  TrackResult read() {
    while (!track_.atEnd() && readEvent()) {
    }
    return finish();
  }

 private:
  bool readEvent() {
    const auto delta = track_.variableLength();
    if (!delta || tick_ + *delta > kMaxTicks) return false;
    const std::uint8_t status = track_.u8();
    if (!track_.ok()) return false;
    if (status == kMetaStatus) return readMetaEvent(*delta);
    if (status == 0xF0 || status == 0xF7) return skipSystemExclusive(*delta);
    if (status > 0xF0) return skipSystemByte(status, *delta);
    return readChannelMessage(status, *delta);
  }

  bool readMetaEvent(std::uint32_t delta) {
    const std::uint8_t type = track_.u8();
    const auto length = track_.variableLength();
    if (!length) return false;
    const auto data = track_.bytes(*length);
    if (!track_.ok()) return false;
    if (type == kEndOfTrack) {  // written by finish(), after its own delta
      leaveOut(delta);
      return false;
    }
    if (!budget_.take(tick_ + delta)) return false;
    writeDelta(delta);
    out().u8(kMetaStatus);
    out().u8(type);
    out().variableLength(*length);
    out().bytes(data);
    return true;
  }

  // System exclusive messages are kept out of the clean file.
  bool skipSystemExclusive(std::uint32_t delta) {
    const auto length = track_.variableLength();
    if (!length) return false;
    track_.skip(*length);
    if (!track_.ok()) return false;
    leaveOut(delta);
    return true;
  }

  // A stray system byte: skipped with its data, like a left-out event.
  // Running status is kept, so the notes after it still play.
  bool skipSystemByte(std::uint8_t status, std::uint32_t delta) {
    bool dataOk = true;
    for (int i = 0; i < dataBytesOfSystemStatus(status); ++i) dataOk = dataOk && track_.u8() < 0x80;
    if (!track_.ok() || !dataOk) return false;
    leaveOut(delta);
    return true;
  }

  bool readChannelMessage(std::uint8_t statusByte, std::uint32_t delta) {
    const auto message = readChannelBytes(statusByte);
    if (!message || !budget_.take(tick_ + delta)) return false;
    runningStatus_ = message->status;
    writeDelta(delta);
    out().u8(message->status);
    for (int i = 0; i < message->dataCount; ++i) out().u8(message->data[static_cast<std::size_t>(i)]);
    if ((message->status & 0xF0u) == 0x90u && message->data[1] > 0) ++result_.notes;
    return true;
  }

  // A status byte below 0x80 is running status: it is the first data byte,
  // of a message with the status before it.
  std::optional<ChannelMessage> readChannelBytes(std::uint8_t statusByte) {
    ChannelMessage message;
    int dataRead = 0;
    if (statusByte < 0x80) {
      if (runningStatus_ == 0) return std::nullopt;
      message.data[0] = statusByte;
      dataRead = 1;
      statusByte = runningStatus_;
    }
    message.status = statusByte;
    message.dataCount = dataBytesOf(statusByte);
    for (; dataRead < message.dataCount; ++dataRead) message.data[static_cast<std::size_t>(dataRead)] = track_.u8();
    if (!track_.ok() || message.data[0] >= 0x80 || message.data[1] >= 0x80) return std::nullopt;
    return message;
  }

  // A left-out event's delta goes to the next event written.
  void leaveOut(std::uint32_t delta) {
    tick_ += delta;
    pendingDelta_ += delta;
  }

  // Within kMaxTicks (readEvent's check), so the writer always takes it.
  void writeDelta(std::uint32_t delta) {
    tick_ += delta;
    out().variableLength(pendingDelta_ + delta);
    pendingDelta_ = 0;
  }

  TrackResult finish() {
    result_.endTick = tick_;
    out().variableLength(pendingDelta_);
    for (const std::uint8_t byte : {kMetaStatus, kEndOfTrack, std::uint8_t{0}}) out().u8(byte);
    return std::move(result_);
  }

  ByteWriter& out() { return result_.events; }

  ByteReader track_;
  EventBudget& budget_;
  TrackResult result_;
  std::uint32_t tick_ = 0;
  std::uint32_t pendingDelta_ = 0;  // of events left out
  std::uint8_t runningStatus_ = 0;
};

}  // namespace

MediaResult<MidiPiece> readStandardMidi(std::span<const std::byte> file) {
  ByteReader reader(file);
  if (!fourCharacters(reader.bytes(4), "MThd")) return MediaError{"MIDI: no MThd header"};
  // Chunk sizes and header fields are big-endian.
  const std::uint32_t headerLength = reader.u32be();
  if (!reader.ok() || headerLength < 6) return MediaError{"MIDI: header too short"};
  const std::uint16_t format = reader.u16be();
  reader.u16be();  // the track count the header claims; the chunks found count
  const std::uint16_t division = reader.u16be();
  reader.skip(headerLength - 6);
  if (!reader.ok()) return MediaError{"MIDI: header past the end of the file"};
  if (format > 2) return MediaError{"MIDI: unknown format"};
  if ((division & 0x8000u) != 0 || division == 0) return MediaError{"MIDI: unsupported time division"};

  MidiPiece piece;
  piece.division = division;
  std::vector<TrackResult> tracks;
  EventBudget budget;
  while (reader.remaining() >= 8 && tracks.size() < kMaxTracks) {
    const auto tag = reader.bytes(4);
    const std::uint32_t length = reader.u32be();
    // A chunk that claims more than is left is read up to the end of the file.
    const std::size_t available = std::min<std::size_t>(length, reader.remaining());
    ByteReader chunk = reader.sub(available);
    if (!fourCharacters(tag, "MTrk")) continue;  // unknown chunks are skipped
    tracks.push_back(TrackReader(chunk, budget).read());
  }
  if (tracks.empty()) return MediaError{"MIDI: no track"};

  piece.format = format == 2 ? 2 : (tracks.size() > 1 ? 1 : 0);
  piece.trackCount = static_cast<int>(tracks.size());
  ByteWriter out;
  out.bytes(file.first(4));  // "MThd"
  out.u32be(6);
  out.u16be(piece.format);
  out.u16be(static_cast<std::uint16_t>(tracks.size()));
  out.u16be(division);
  for (const TrackResult& track : tracks) {
    piece.lengthTicks = std::max(piece.lengthTicks, track.endTick);
    piece.noteCount += track.notes;
    out.bytes(std::as_bytes(std::span<const char>("MTrk", 4)));
    out.u32be(static_cast<std::uint32_t>(track.events.size()));
    out.bytes(track.events.data());
  }
  if (piece.lengthTicks == 0) return MediaError{"MIDI: the piece lasts no time"};
  piece.cleanFile = out.take();
  return piece;
}
