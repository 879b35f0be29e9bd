// Fuzz target: arbitrary bytes as ITALIA.MID, read as the anthem player reads
// it: refused beyond the player's size cap, then through the MIDI reader. A
// piece that reads must give a clean file that reads again to the same piece
// and the same bytes: what FluidSynth is handed is always a file this reader
// accepts, and nothing is lost or added by reading it twice.

#include "media/midi/FluidSynthSequencer.h"
#include "media/midi/StandardMidiFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz_midi: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > FluidSynthSequencer::kMaxFileBytes) return 0;
  const auto piece = readStandardMidi(std::span(reinterpret_cast<const std::byte*>(data), size));
  if (!piece.ok()) return 0;
  require(piece->lengthTicks > 0 && piece->lengthTicks <= 0x0FFFFFFF, "a piece's length out of range");
  require(std::size_t(piece->noteCount) <= kMaxMidiEvents, "more notes than events allowed");
  const auto again = readStandardMidi(piece->cleanFile);
  require(again.ok(), "the clean file does not read");
  require(again->lengthTicks == piece->lengthTicks, "the clean file lasts another length");
  require(again->noteCount == piece->noteCount, "the clean file holds other notes");
  require(again->trackCount == piece->trackCount, "the clean file holds other tracks");
  require(again->format == piece->format && again->division == piece->division, "the clean file's header differs");
  require(again->cleanFile == piece->cleanFile, "the clean file changes when read again");
  return 0;
}
