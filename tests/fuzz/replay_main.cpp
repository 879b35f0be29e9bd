// Feeds every file below the folders named on the command line to
// LLVMFuzzerTestOneInput, once each: the fuzz targets' seeds and kept
// regression cases, run as an ordinary test, each played onto the raster
// canvas as well as the null device. Folders that do not exist are
// skipped with a message.

#include "FuzzCanvas.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char* argv[]) {
  namespace fs = std::filesystem;
  // Text, pixmaps and cursors need a GUI application; the offscreen platform
  // needs no display. It ends with main(), releasing what it holds.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  rasteriseEveryInput() = true;
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    const fs::path folder(argv[i]);
    if (!fs::is_directory(folder)) {
      std::printf("skipped: %s is not there\n", argv[i]);
      continue;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      ++replayed;
    }
  }
  std::printf("replayed %d inputs\n", replayed);
  return 0;
}
