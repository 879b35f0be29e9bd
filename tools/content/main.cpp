// olio-content: the content compiler. Builds every authored picture, icon
// and cursor item of the manifest from its source under assets/, checks it
// against the manifest, and writes what the program embeds:
//
//   olio-content MANIFEST ASSETS_DIR OUT_DIR
//
// OUT_DIR/items.bin            every distinct item, header and file image
// OUT_DIR/BuiltInItemTable.cpp the table of names into it
//
// Files are rewritten only when their bytes change, so an unchanged build
// compiles nothing again; the same sources always give the same bytes.

#include "media/items/BuiltInItems.h"
#include "tools/content/ContentBuild.h"
#include "tools/content/ItemManifest.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <set>

namespace {

bool writeIfChanged(const QString& path, const QByteArray& bytes) {
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return true;
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

int fail(const QString& message) {
  std::fprintf(stderr, "olio-content: %s\n", qPrintable(message));
  return 1;
}

void printSummary(const std::vector<ManifestEntry>& manifest, const ItemBundle& bundle) {
  std::set<QString> images;
  for (const ManifestEntry& entry : manifest) images.insert(entry.image);
  std::printf("olio-content: %zu of %d items authored (%zu distinct images, %lld bytes)\n", bundle.entries().size(),
              kDesignedItemCount, images.size(), static_cast<long long>(bundle.blob().size()));
}

}  // namespace

int main(int argc, char* argv[]) {
  // Pages and charts lay out text with real font metrics: a GUI application
  // without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 4) return fail(QStringLiteral("usage: olio-content MANIFEST ASSETS_DIR OUT_DIR"));
  const QString manifestPath = arguments[1];
  const QString assetsRoot = QDir(arguments[2]).absolutePath();
  const QDir outDir(arguments[3]);

  QFile manifestFile(manifestPath);
  if (!manifestFile.open(QIODevice::ReadOnly)) return fail(manifestPath + QStringLiteral(": cannot read"));
  const auto manifest = parseManifest(QString::fromUtf8(manifestFile.readAll()), manifestPath);
  if (!manifest) return fail(QString::fromStdString(manifest.error().message));

  const auto bundle = buildItems(manifest.value(), assetsRoot);
  if (!bundle) return fail(QString::fromStdString(bundle.error().message));

  if (!outDir.mkpath(QStringLiteral("."))) return fail(outDir.path() + QStringLiteral(": cannot create"));
  const QString blobPath = outDir.absoluteFilePath(QStringLiteral("items.bin"));
  if (!writeIfChanged(blobPath, bundle->blob()) ||
      !writeIfChanged(outDir.absoluteFilePath(QStringLiteral("BuiltInItemTable.cpp")), bundle->tableSource(blobPath))) {
    return fail(outDir.path() + QStringLiteral(": cannot write"));
  }
  printSummary(manifest.value(), bundle.value());
  return 0;
}
