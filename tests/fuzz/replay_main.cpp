// Feeds every file below a folder to LLVMFuzzerTestOneInput, once each: a
// fuzz target's kept regression cases or the shared corpus, run as an
// ordinary test, each input played onto the raster canvas as well as the
// null device.
//
//   fuzz_x FOLDER               the folder must be there and hold files
//   fuzz_x --if-present FOLDER  a missing folder skips (exit 77) with a message
//
// The regression folders live in the tree: a missing or empty one would let
// the test pass without replaying anything. The corpus lies beside the
// repository and may be absent on a developer's machine.

#include "FuzzCanvas.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int kSkipped = 77;  // ctest's SKIP_RETURN_CODE for these tests

int replayFolder(const std::filesystem::path& folder) {
  int replayed = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++replayed;
  }
  return replayed;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool optional = argc == 3 && std::strcmp(argv[1], "--if-present") == 0;
  if (argc != 2 && !optional) {
    std::fprintf(stderr, "usage: %s [--if-present] FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder(argv[argc - 1]);
  if (!std::filesystem::is_directory(folder)) {
    if (optional) {
      std::printf("skipped: %s is not there (the shared corpus lies beside the repository)\n", folder.c_str());
      return kSkipped;
    }
    std::fprintf(stderr, "FAIL: %s is not there\n", folder.c_str());
    return 1;
  }
  // Text, pixmaps and cursors need a GUI application; the offscreen platform
  // needs no display. It ends with main(), releasing what it holds.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  rasteriseEveryInput() = true;
  const int replayed = replayFolder(folder);
  std::printf("replayed %d inputs from %s\n", replayed, folder.c_str());
  if (replayed == 0) {
    std::fprintf(stderr, "FAIL: %s holds no inputs\n", folder.c_str());
    return 1;
  }
  return 0;
}
