#include "media/Picture.h"

#include "base/Twips.h"

QSize Picture::sizeInPixels() const {
  const QSize twips = naturalSizeTwips();
  return {roundTwipsToPixels(twips.width()), roundTwipsToPixels(twips.height())};
}
