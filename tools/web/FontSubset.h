#pragma once
// A font cut down to the characters a site uses, as WOFF2, by fontTools'
// pyftsubset: a face of the free families is about 150 KB whole, and the
// book uses a few hundred of its thousands of glyphs.

#include <QString>

// The subsetter, or empty when fontTools is not installed.
QString fontSubsetter();

// Writes `target` holding the glyphs `source` has for `characters`, with
// their layout features, compressed to WOFF2. False when the tool fails.
bool subsetFont(const QString& subsetter, const QString& source, const QString& target, const QString& characters);
