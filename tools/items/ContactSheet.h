#pragma once
// `olio-items sheet`: every built-in image on one PNG, each at its natural
// size with its names underneath, for looking the content over.

#include "media/MediaResult.h"
#include "media/items/ItemStore.h"

#include <QString>

MediaResult<bool> renderContactSheet(const ItemStore& items, const QString& pngPath);
