#pragma once
// The probe's resident memory, as the kernel counts it, reported on standard
// output ("rss_kb N") for the benchmark that started the probe; the probe then
// ends at once.

#include <cstdio>
#include <cstdlib>
#include <cstring>

inline long residentKilobytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  char line[256];
  long kilobytes = -1;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "VmRSS:", 6) == 0) {
      kilobytes = std::strtol(line + 6, nullptr, 10);
      break;
    }
  }
  std::fclose(status);
  return kilobytes;
}

// With OLIO_PROBE_SMAPS=FILE set, the probe's memory map with each mapping's
// share is copied there first, to see where the memory goes.
inline void copyMemoryMap() {
  const char* target = std::getenv("OLIO_PROBE_SMAPS");
  if (target == nullptr || *target == '\0') return;
  std::FILE* from = std::fopen("/proc/self/smaps", "r");
  std::FILE* to = std::fopen(target, "w");
  char buffer[4096];
  std::size_t read = 0;
  while (from != nullptr && to != nullptr && (read = std::fread(buffer, 1, sizeof buffer, from)) > 0) {
    std::fwrite(buffer, 1, read, to);
  }
  if (from != nullptr) std::fclose(from);
  if (to != nullptr) std::fclose(to);
}

[[noreturn]] inline void reportResidentMemoryAndEnd() {
  copyMemoryMap();
  std::printf("rss_kb %ld\n", residentKilobytes());
  std::fflush(stdout);
  std::_Exit(0);
}
