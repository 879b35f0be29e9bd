#pragma once
// Turns one authored source into the file image of its item, by the item's
// kind and the source's file type:
//
//   bitmap  .svg    24-bit BMP at the manifest's pixel size
//   icon    .svg    ICO with 32 x 32 and 16 x 16 images in 16 colours; a
//                   "<name>.16.svg" beside the source, if there is one, is
//                   drawn for the small image instead
//   cursor  .svg    CUR, 32 x 32, hot spot at the fingertip (12,1)
//   wmf     .page   placeable metafile laid out from the page markup
//   emf     .chart  enhanced metafile drawn from the chart data

#include "media/MediaResult.h"
#include "tools/content/ItemManifest.h"

#include <QString>

#include <cstddef>
#include <vector>

MediaResult<std::vector<std::byte>> compileSource(const ManifestEntry& entry, const QString& assetsRoot);

// Every source file an entry is built from (the source and, for icons, the
// small-image variant if present), for the build's dependencies.
QStringList sourceFilesOf(const ManifestEntry& entry, const QString& assetsRoot);
