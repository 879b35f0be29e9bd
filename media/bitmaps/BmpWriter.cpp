#include "media/bitmaps/BmpWriter.h"

#include "media/bitmaps/BitmapHeaders.h"
#include "media/bitmaps/ImageLimits.h"
#include "media/bytes/ByteWriter.h"
#include "media/gdi/DibWriter.h"

MediaResult<std::vector<std::byte>> writeBmp24(const QImage& image) {
  if (auto error = checkImageDimensions(image.width(), image.height())) return MediaError{"BMP: " + error->message};
  BitmapFileHeader file;
  file.bfSize = BitmapFileHeader::kSize + gdi::dib24Bytes(image.width(), image.height());
  file.bfOffBits = BitmapFileHeader::kSize + gdi::BitmapInfoHeader::kSize;

  ByteWriter writer;
  writeBitmapFileHeader(writer, file);
  gdi::writeDib24(writer, image);
  return writer.take();
}
