#include "ui/TransientSurface.h"

#include <sys/mman.h>

#include <cstddef>

namespace {

struct Mapping {
  void* address;
  std::size_t bytes;
};

void unmap(void* info) {
  const auto* mapping = static_cast<Mapping*>(info);
  munmap(mapping->address, mapping->bytes);
  delete mapping;
}

}  // namespace

QImage transientSurface(QSize pixels, qreal ratio) {
  const qsizetype bytesPerLine = qsizetype(pixels.width()) * 4;
  const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(pixels.height());
  // Populated at once: every pixel is painted straight away anyway, and one
  // call maps the pages faster than a fault for each.
  void* address = bytes == 0
                      ? MAP_FAILED
                      : mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  QImage image;
  if (address == MAP_FAILED) {
    image = QImage(pixels, QImage::Format_RGB32);  // from the heap, as any image
  } else {
    image = QImage(static_cast<uchar*>(address), pixels.width(), pixels.height(), bytesPerLine, QImage::Format_RGB32,
                   &unmap, new Mapping{address, bytes});
  }
  image.setDevicePixelRatio(ratio);
  return image;
}
