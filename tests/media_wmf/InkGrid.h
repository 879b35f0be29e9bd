#pragma once
// How closely two renderings of one picture agree in layout, when their
// fonts and fine details are allowed to differ: both are cut into a coarse
// grid of square cells; a cell is inked where enough of its pixels differ
// clearly from the white background. The agreement is the intersection over
// union of the inked cells, and the colour difference is the mean distance
// between the average ink colours of the cells inked in both.

#include <QImage>

struct InkAgreement {
  double inkedCellsIoU = 0;   // 1 when both are blank
  double colourDistance = 0;  // 0..1, over cells inked in both
  int ourCells = 0;
  int theirCells = 0;
};

// `ours` and `theirs` have the same size; transparent pixels count as white.
InkAgreement compareInk(const QImage& ours, const QImage& theirs, int cellsAlongLongSide = 32);

// The smallest rectangle holding all ink of `image` (empty when blank).
QRect inkBounds(const QImage& image);
