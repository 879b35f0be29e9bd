#include "tools/content/ContentBuild.h"

#include "tools/content/ItemCheck.h"
#include "tools/content/PictureToolWarnings.h"
#include "tools/content/SourceCompiler.h"

#include <map>

MediaResult<ItemBundle> buildItems(const std::vector<ManifestEntry>& manifest, const QString& assetsRoot) {
  ItemBundle bundle;
  // Names sharing an image share one source: build it once.
  std::map<QString, std::vector<std::byte>> builtImages;
  PictureToolWarnings warnings;
  for (const ManifestEntry& entry : manifest) {
    auto built = builtImages.find(entry.image);
    if (built == builtImages.end()) {
      auto fileImage = compileSource(entry, assetsRoot);
      if (!fileImage) return fileImage.error();
      // A reader that warned drew the picture without what it could not read.
      if (const QStringList said = warnings.take(); !said.isEmpty()) {
        return MediaError{QStringLiteral("%1 (manifest line %2): %3")
                              .arg(entry.name)
                              .arg(entry.line)
                              .arg(said.join(QStringLiteral("; ")))
                              .toStdString()};
      }
      built = builtImages.emplace(entry.image, std::move(fileImage.value())).first;
    }
    if (auto error = checkItem(entry, built->second)) return *error;
    bundle.add(entry.name, built->second, entry.description);
  }
  return bundle;
}
