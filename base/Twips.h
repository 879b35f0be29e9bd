#pragma once
// Screen geometry is stored in twips: 1440 per inch, 15 per screen pixel.

constexpr int kTwipsPerPixel = 15;

// Positions: floor division, so a control at -2640 starts at pixel -176 and
// one at 7 twips still starts in pixel 0.
constexpr int twipsToPixels(int twips) {
  return twips >= 0 ? twips / kTwipsPerPixel : -((-twips + kTwipsPerPixel - 1) / kTwipsPerPixel);
}

// Sizes of pictures: to the nearest whole pixel (a metafile's natural size is
// at most 7 twips away from a whole pixel).
constexpr int roundTwipsToPixels(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

struct TwipsPoint {
  int x = 0;
  int y = 0;
};

struct TwipsSize {
  int width = 0;
  int height = 0;
};
