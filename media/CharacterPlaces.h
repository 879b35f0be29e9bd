#pragma once
// Where each character of a picture's reading text is drawn, so that a
// screen reader can follow a page line by line and show the reader where
// it is. The picture is played once onto a device that keeps only where its
// characters land: the places are the ones the screen shows, by the same
// player, not a second layout of the text.

#include "media/Picture.h"

#include <QRectF>
#include <QString>

#include <vector>

struct DrawnCharacter {
  QString text;
  QRectF box;  // pixels, the picture drawn at natural size at (0, 0)
};

// The characters the picture draws, in drawing order, blanks included.
std::vector<DrawnCharacter> drawnCharacters(const Picture& picture);

// One box per character of `readingText` (the picture's words in reading
// order, one line of the picture per line of text), from the characters
// the picture draws: the drawn lines taken top to bottom, and on each line
// the drawn characters left to right. A blank lies between its neighbours,
// a line break at the end of its line.
std::vector<QRectF> placesInReadingText(const QString& readingText, std::vector<DrawnCharacter> drawn);
