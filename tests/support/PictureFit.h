#pragma once
// The built-in picture of an image control is exactly as large as the image
// that shows it: the designed size is the picture's in whole pixels of 15
// twips.

#include "media/items/BuiltInItems.h"
#include "media/items/EmbeddedPictureLibrary.h"
#include "tests/support/CatalogueLookup.h"

#include <QSize>
#include <QString>
#include <QTest>

#include <optional>

// `pixels`, where given, is the size the picture must have as well.
inline void expectBuiltInPictureFits(ScreenId screen, const QString& image, std::optional<QSize> pixels = {}) {
  const QString item = nameOf(screen) + "." + image;
  const ControlDef* control = controlOf(screen, image.toStdString());
  QVERIFY2(control != nullptr && control->hasPicture, qPrintable(item + " is no image with a picture"));
  const EmbeddedPictureLibrary library(builtInItems());
  const SharedPicture picture = library.picture((item + ".Picture").toStdString());
  QVERIFY2(picture != nullptr, qPrintable(item + " has no built-in picture"));
  if (pixels) QCOMPARE(picture->sizeInPixels(), *pixels);
  QCOMPARE(picture->sizeInPixels() * 15, QSize(control->size.width, control->size.height));
}
