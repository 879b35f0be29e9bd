#pragma once
// The word-processor page compiler: a page markup file (UTF-8, see
// tools/pages/README.md) -> the complete bytes of a placeable metafile whose
// bounding box is the page and whose logical units are twips. The same input
// gives the same bytes. Needs a QGuiApplication (fonts are measured).

#include "media/MediaResult.h"

#include <QString>

#include <cstddef>
#include <vector>

// `assetsRoot`: the folder that picture paths in the markup are relative to.
MediaResult<std::vector<std::byte>> compilePage(const QString& pagePath, const QString& assetsRoot);

// The same from markup already in memory; `sourceName` names it in messages.
MediaResult<std::vector<std::byte>> compilePageMarkup(const QString& markup, const QString& sourceName,
                                                      const QString& assetsRoot);
