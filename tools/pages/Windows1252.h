#pragma once
// Page text is stored in the metafile as Windows-1252 bytes (the Western
// character set of the fonts the pages name), one byte a character.

#include <QByteArray>
#include <QString>

#include <optional>

namespace pages {

// The bytes of `text`, or nothing when a character has no Windows-1252 code.
std::optional<QByteArray> toWindows1252(const QString& text);

// The first character of `text` that Windows-1252 cannot store, if any.
std::optional<QChar> firstUnencodable(const QString& text);

}  // namespace pages
