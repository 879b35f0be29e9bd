#pragma once
// Text colours that a reader with low vision can read: the contrast the web's
// accessibility guidelines ask for (4.5:1, 3:1 for large text). Designed
// colours that fall short are changed the least that reaches it, so the page
// keeps its look: the text colour or (where the text has a back of its own)
// the back colour, moved towards black or white, whichever changes less.

#include <QColor>

double contrastRatio(const QColor& first, const QColor& second);

struct TextColours {
  QColor fore;
  QColor back;
};

// The colours as they are when they already read well; else the nearest
// pair, changing the back only where `backMayChange`. `pixelSize` and `bold`
// say whether the text counts as large.
TextColours readableColours(const TextColours& designed, int pixelSize, bool bold, bool backMayChange);
