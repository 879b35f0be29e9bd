#pragma once
// Colours in page markup: #RRGGBB or one of a few plain names.

#include <QColor>
#include <QStringView>

#include <optional>

namespace pages {

std::optional<QColor> parseColour(QStringView word);

}  // namespace pages
