#include "media/midi/StandardMidiFile.h"

#include "media/ByteReader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace {

// The longest piece: the largest delta four bytes can hold. Left-out events
// give their deltas to the next event written, so a cap on the piece's ticks
// is what keeps every delta of the clean file within four bytes, which is all
// a reader (this one included) takes.
constexpr std::uint32_t kMaxTicks = 0x0FFFFFFF;
constexpr std::size_t kMaxTracks = 256;

// A variable-length quantity: at most four bytes.
std::optional<std::uint32_t> readVariableLength(ByteReader& reader) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    const std::uint8_t byte = reader.u8();
    if (!reader.ok()) return std::nullopt;
    value = (value << 7) | (byte & 0x7Fu);
    if ((byte & 0x80u) == 0) return value;
  }
  return std::nullopt;
}

bool fourCharacters(std::span<const std::byte> bytes, const char (&tag)[5]) {
  if (bytes.size() != 4) return false;
  for (int i = 0; i < 4; ++i) {
    if (static_cast<char>(bytes[static_cast<std::size_t>(i)]) != tag[i]) return false;
  }
  return true;
}

class Writer {
 public:
  void byte(std::uint8_t value) { out.push_back(static_cast<std::byte>(value)); }
  void bytes(std::span<const std::byte> values) { out.insert(out.end(), values.begin(), values.end()); }
  void u16be(std::uint16_t value) {
    byte(static_cast<std::uint8_t>(value >> 8));
    byte(static_cast<std::uint8_t>(value));
  }
  void u32be(std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) byte(static_cast<std::uint8_t>(value >> shift));
  }
  // At most four bytes: values up to kMaxTicks.
  void variableLength(std::uint32_t value) {
    std::array<std::uint8_t, 4> groups{};
    int count = 0;
    do {
      groups[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(value & 0x7Fu);
      value >>= 7;
    } while (value != 0 && count < 4);
    while (count-- > 0) byte(static_cast<std::uint8_t>(groups[static_cast<std::size_t>(count)] | (count > 0 ? 0x80u : 0u)));
  }
  std::vector<std::byte> out;
};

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
  Writer events;  // every event with its own status byte, ending with End of Track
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
    default:
      return 0;
  }
}

// Reads events until the End of Track, the first thing that cannot be read or
// the first event beyond the budget; what was read before stays.
TrackResult readTrack(ByteReader track, EventBudget& budget) {
  TrackResult result;
  std::uint32_t tick = 0;
  std::uint32_t pendingDelta = 0;  // of events left out
  std::uint8_t runningStatus = 0;
  while (!track.atEnd()) {
    const auto delta = readVariableLength(track);
    if (!delta || tick + *delta > kMaxTicks) break;
    std::uint8_t status = track.u8();
    if (!track.ok()) break;
    if (status == 0xFF) {  // meta event
      const std::uint8_t type = track.u8();
      const auto length = readVariableLength(track);
      if (!length) break;
      const auto data = track.bytes(*length);
      if (!track.ok()) break;
      if (type == 0x2F) {  // End of Track: written below, after its own delta
        tick += *delta;
        pendingDelta += *delta;
        break;
      }
      if (!budget.take(tick + *delta)) break;
      tick += *delta;
      result.events.variableLength(pendingDelta + *delta);
      pendingDelta = 0;
      result.events.byte(0xFF);
      result.events.byte(type);
      result.events.variableLength(*length);
      result.events.bytes(data);
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {  // system exclusive: kept out of the clean file
      const auto length = readVariableLength(track);
      if (!length) break;
      track.skip(*length);
      if (!track.ok()) break;
      tick += *delta;
      pendingDelta += *delta;
      continue;
    }
    std::array<std::uint8_t, 2> data{};
    int dataRead = 0;
    if (status < 0x80) {  // running status: this byte is the first data byte
      if (runningStatus == 0) break;
      data[0] = status;
      dataRead = 1;
      status = runningStatus;
    } else if (status >= 0xF0) {
      // A stray system byte: skipped with its data, like a left-out event.
      // Running status is kept, so the notes after it still play.
      bool dataOk = true;
      for (int i = 0; i < dataBytesOfSystemStatus(status); ++i) dataOk = dataOk && track.u8() < 0x80;
      if (!track.ok() || !dataOk) break;
      tick += *delta;
      pendingDelta += *delta;
      continue;
    }
    for (; dataRead < dataBytesOf(status); ++dataRead) data[static_cast<std::size_t>(dataRead)] = track.u8();
    if (!track.ok() || data[0] >= 0x80 || data[1] >= 0x80 || !budget.take(tick + *delta)) break;
    runningStatus = status;
    tick += *delta;
    result.events.variableLength(pendingDelta + *delta);
    pendingDelta = 0;
    result.events.byte(status);
    for (int i = 0; i < dataBytesOf(status); ++i) result.events.byte(data[static_cast<std::size_t>(i)]);
    if ((status & 0xF0u) == 0x90u && data[1] > 0) ++result.notes;
  }
  result.endTick = tick;
  result.events.variableLength(pendingDelta);
  result.events.bytes(std::as_bytes(std::span<const std::uint8_t>(std::array<std::uint8_t, 3>{0xFF, 0x2F, 0x00})));
  return result;
}

}  // namespace

MediaResult<MidiPiece> readStandardMidi(std::span<const std::byte> file) {
  ByteReader reader(file);
  if (!fourCharacters(reader.bytes(4), "MThd")) return MediaError{"MIDI: no MThd header"};
  // Chunk sizes and header fields are big-endian.
  const auto be16 = [&] { return static_cast<std::uint16_t>((reader.u8() << 8) | reader.u8()); };
  const auto be32 = [&] { return (std::uint32_t{be16()} << 16) | be16(); };
  const std::uint32_t headerLength = be32();
  if (!reader.ok() || headerLength < 6) return MediaError{"MIDI: header too short"};
  const std::uint16_t format = be16();
  be16();  // the track count the header claims; the chunks found count
  const std::uint16_t division = be16();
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
    const std::uint32_t length = be32();
    // A chunk that claims more than is left is read up to the end of the file.
    const std::size_t available = std::min<std::size_t>(length, reader.remaining());
    ByteReader chunk = reader.sub(available);
    if (!fourCharacters(tag, "MTrk")) continue;  // unknown chunks are skipped
    tracks.push_back(readTrack(chunk, budget));
  }
  if (tracks.empty()) return MediaError{"MIDI: no track"};

  piece.format = format == 2 ? 2 : (tracks.size() > 1 ? 1 : 0);
  piece.trackCount = static_cast<int>(tracks.size());
  Writer out;
  out.bytes(file.first(4));  // "MThd"
  out.u32be(6);
  out.u16be(piece.format);
  out.u16be(static_cast<std::uint16_t>(tracks.size()));
  out.u16be(division);
  for (const TrackResult& track : tracks) {
    piece.lengthTicks = std::max(piece.lengthTicks, track.endTick);
    piece.noteCount += track.notes;
    out.bytes(std::as_bytes(std::span<const char>("MTrk", 4)));
    out.u32be(static_cast<std::uint32_t>(track.events.out.size()));
    out.bytes(track.events.out);
  }
  if (piece.lengthTicks == 0) return MediaError{"MIDI: the piece lasts no time"};
  piece.cleanFile = std::move(out.out);
  return piece;
}
