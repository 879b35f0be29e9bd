// olio-page: compiles one word-processor page for authors.
//
//   olio-page IN.page OUT.wmf [ASSETS]
//       the page markup IN.page -> the placeable metafile OUT.wmf. Picture
//       paths in the markup are relative to ASSETS (default: the assets
//       folder above IN.page's folder). A mistake prints file:line: message
//       and exits with 1.

#include "tools/pages/PageCompiler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

QString defaultAssetsRoot(const QString& pagePath) {
  return QFileInfo(pagePath).absoluteDir().absoluteFilePath(QStringLiteral(".."));
}

int compile(const QString& pagePath, const QString& wmfPath, const QString& assetsRoot) {
  const auto bytes = compilePage(pagePath, assetsRoot);
  if (!bytes) {
    std::fprintf(stderr, "%s\n", bytes.error().message.c_str());
    return 1;
  }
  QFile out(wmfPath);
  const auto size = static_cast<qint64>(bytes.value().size());
  if (!out.open(QIODevice::WriteOnly) || out.write(reinterpret_cast<const char*>(bytes.value().data()), size) != size) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(wmfPath));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 3 && arguments.size() != 4) {
    std::fprintf(stderr, "usage: olio-page IN.page OUT.wmf [ASSETS]\n");
    return 2;
  }
  const QString assetsRoot = arguments.size() == 4 ? arguments[3] : defaultAssetsRoot(arguments[1]);
  return compile(arguments[1], arguments[2], assetsRoot);
}
