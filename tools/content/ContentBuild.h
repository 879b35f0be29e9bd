#pragma once
// One run of the content compiler: every authored item of the manifest
// built from its source, checked against its line, and bundled. The first
// error stops the build, naming the item and the manifest line; so does a
// warning from Qt's picture readers while an item is built.

#include "media/MediaResult.h"
#include "tools/content/ItemBundle.h"
#include "tools/content/ItemManifest.h"

#include <QString>

#include <vector>

MediaResult<ItemBundle> buildItems(const std::vector<ManifestEntry>& manifest, const QString& assetsRoot);
