#include "media/UnneededPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

void letPagesGo(std::span<const std::byte> bytes) {
  static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
  const std::uintptr_t first = (begin + pageSize - 1) / pageSize * pageSize;
  const std::uintptr_t end = (begin + bytes.size()) / pageSize * pageSize;
  if (end <= first) return;
  // On a private mapping of a file, pages never written are dropped and read
  // from the file again when next touched.
  madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}
