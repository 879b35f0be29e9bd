// The built-in items, for the developer:
//
//   olio-items list
//       every built-in item: name, kind, natural size in twips and pixels,
//       bytes, and which names share one image; then "authored N / 233".
//   olio-items render NAME_OR_FILE OUT.png
//       a built-in item by name, or any .wmf/.emf/.bmp/.ico/.cur file, drawn
//       at its natural size on a transparent background. A file that cannot
//       be decoded prints the decoder's error and exits with 1.
//   olio-items sheet OUT.png
//       every distinct built-in image on one contact sheet, names underneath.

#include "media/items/BuiltInItems.h"
#include "tools/items/ContactSheet.h"
#include "tools/items/ItemListing.h"
#include "tools/items/ItemRendering.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

int usage() {
  std::fprintf(stderr, "usage: olio-items list\n       olio-items render NAME_OR_FILE OUT.png\n       olio-items sheet OUT.png\n");
  return 2;
}

int render(const QString& source, const QString& pngPath) {
  QByteArray fileBytes;
  std::span<const std::byte> image;
  if (QFileInfo(source).isFile()) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "cannot read %s\n", qPrintable(source));
      return 1;
    }
    fileBytes = file.readAll();
    image = std::as_bytes(std::span(fileBytes.constData(), static_cast<std::size_t>(fileBytes.size())));
  } else {
    const auto item = builtInItems().fileImage(source.toStdString());
    if (!item) {
      std::fprintf(stderr, "%s (and no file of that name)\n", item.error().message.c_str());
      return 1;
    }
    image = item.value();
  }
  const auto rendered = renderToPng(image, pngPath);
  if (!rendered) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(source), rendered.error().message.c_str());
    return 1;
  }
  return 0;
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
  if (arguments.size() == 4 && arguments[1] == QLatin1String("render")) return render(arguments[2], arguments[3]);
  if (arguments.size() == 3 && arguments[1] == QLatin1String("sheet")) {
    const auto sheet = renderContactSheet(builtInItems(), arguments[2]);
    if (!sheet) std::fprintf(stderr, "%s\n", sheet.error().message.c_str());
    return sheet ? 0 : 1;
  }
  return usage();
}
