#pragma once
// The sources a word-processor page or a chart was written in, built into
// the library: a page's markup, a chart's data, a page's small pictures and
// what each shows. An item's source is named after the item, its accents
// dropped ("frmProprietàAlimentari.Image1.Picture" is
// "pages/frmProprietaAlimentari.Image1.Picture.page").

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

namespace reading {

std::optional<QString> pageMarkup(std::string_view itemName);
std::optional<QString> chartSource(std::string_view itemName);

// A page's small picture by its source path ("pages/art/tre_olive.svg"): the
// SVG, and what it shows in a few Italian words (empty where not known).
QByteArray artPicture(const QString& source);
QString artDescription(const QString& source);

}  // namespace reading
