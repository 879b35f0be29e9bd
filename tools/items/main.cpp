// The built-in items, for the developer:
//
//   olio-items list
//       every built-in item: name, kind, natural size in twips and pixels,
//       bytes, and which names share one image; then "authored N / 233".
//   olio-items render [--max-size N] NAME_OR_FILE OUT.png
//       a built-in item by name, or any .wmf/.emf/.bmp/.ico/.cur file (a
//       metafile with or without the placeable header), drawn at its natural
//       size on a transparent background, or scaled down to N pixels along
//       its longest side when it declares more (default 4096). A file that
//       cannot be decoded prints the decoder's error and exits with 1; a
//       metafile with a malformed record is drawn up to it, and the fault is
//       printed.
//   olio-items sheet OUT.png
//       every distinct built-in image on one contact sheet, names underneath.

#include "media/items/BuiltInItems.h"
#include "media/items/ItemDecoder.h"
#include "tools/items/ContactSheet.h"
#include "tools/items/ItemListing.h"
#include "tools/items/ItemRendering.h"
#include "tools/items/PictureFile.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: olio-items list\n       olio-items render [--max-size N] NAME_OR_FILE OUT.png\n"
               "       olio-items sheet OUT.png\n");
  return 2;
}

// A file's picture, or a built-in item's: items are placeable metafiles
// only, files may be plain ones.
MediaResult<SharedPicture> pictureOf(const QString& source) {
  if (!QFileInfo(source).isFile()) {
    const auto item = builtInItems().fileImage(source.toStdString());
    if (!item) return MediaError{item.error().message + " (and no file of that name)"};
    return decodeItemPicture(item.value());
  }
  QFile file(source);
  if (!file.open(QIODevice::ReadOnly)) return MediaError{"cannot read the file"};
  const QByteArray bytes = file.readAll();
  const auto decoded = decodePictureFile(std::as_bytes(std::span(bytes.constData(), std::size_t(bytes.size()))));
  if (!decoded) return decoded.error();
  if (decoded->problem)
    std::fprintf(stderr, "%s: drawn up to a fault: %s\n", qPrintable(source), decoded->problem->message.c_str());
  return decoded->picture;
}

int render(const QString& source, const QString& pngPath, int maxSide) {
  const auto picture = pictureOf(source);
  const auto rendered = picture ? renderToPng(*picture.value(), pngPath, maxSide) : MediaResult<bool>(picture.error());
  if (!rendered) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(source), rendered.error().message.c_str());
    return 1;
  }
  return 0;
}

// `render [--max-size N] NAME_OR_FILE OUT.png`; N a whole number of pixels.
int renderCommand(QStringList arguments) {
  int maxSide = kDefaultMaxRenderSide;
  if (arguments.size() == 4 && arguments[0] == QLatin1String("--max-size")) {
    bool number = false;
    maxSide = arguments[1].toInt(&number);
    if (!number || maxSide < 1) {
      std::fprintf(stderr, "--max-size wants a number of pixels, 1 or more\n");
      return 2;
    }
    arguments.remove(0, 2);
  }
  if (arguments.size() != 2) return usage();
  return render(arguments[0], arguments[1], maxSide);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() == 2 && arguments[1] == QLatin1String("list")) {
    listItems(builtInItems(), kDesignedItemCount, stdout);
    return 0;
  }
  if (arguments.size() >= 2 && arguments[1] == QLatin1String("render")) return renderCommand(arguments.mid(2));
  if (arguments.size() == 3 && arguments[1] == QLatin1String("sheet")) {
    const auto sheet = renderContactSheet(builtInItems(), arguments[2]);
    if (!sheet) std::fprintf(stderr, "%s\n", sheet.error().message.c_str());
    return sheet ? 0 : 1;
  }
  return usage();
}
