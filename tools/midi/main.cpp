// olio-midi: compiles a note list into a Standard MIDI File at build time.
//
//   olio-midi INPUT.notes OUTPUT.mid
//
// On a fault it prints "INPUT:LINE: message" (the form editors and IDEs jump
// to), leaves OUTPUT untouched and exits with 1. The output is written beside
// OUTPUT first and then renamed, so a failed or interrupted run never leaves
// half a file for the build to install.

#include "tools/midi/MidiFileWriter.h"
#include "tools/midi/NoteListParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

// A note list is a page or two of text; anything this big is the wrong file.
constexpr std::uintmax_t kMaxNoteListBytes = 4 * 1024 * 1024;

std::optional<std::string> readText(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxNoteListBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

bool writeFileAtomically(const std::filesystem::path& path, const std::vector<std::byte>& bytes) {
  std::filesystem::path partial = path;
  partial += ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) std::filesystem::remove(partial, error);
  return !error;
}

void reportFault(const std::string& input, const CompileError& error) {
  if (error.line > 0) {
    std::fprintf(stderr, "%s:%d: %s\n", input.c_str(), error.line, error.message.c_str());
  } else {
    std::fprintf(stderr, "%s: %s\n", input.c_str(), error.message.c_str());
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: olio-midi INPUT.notes OUTPUT.mid\n");
    return 2;
  }
  const std::string input = argv[1];
  const auto text = readText(input);
  if (!text) {
    std::fprintf(stderr, "%s: cannot read the note list (missing, unreadable or over 4 MB)\n", input.c_str());
    return 1;
  }
  const auto score = parseNoteList(*text);
  if (!score) {
    reportFault(input, score.error());
    return 1;
  }
  if (!writeFileAtomically(argv[2], writeMidiFile(score.value()))) {
    std::fprintf(stderr, "%s: cannot write the MIDI file\n", argv[2]);
    return 1;
  }
  return 0;
}
