#pragma once
// Bitmaps for the web as WebP, by libwebp's cwebp: a photograph a third of
// its PNG's size or less, at the quality a screen shows.

#include <QImage>
#include <QString>

// The encoder, or empty when libwebp's tools are not installed.
QString webpEncoder();

// Writes `image` (its transparency kept) to `path`; false when the encoder fails.
bool writeWebp(const QString& encoder, const QImage& image, const QString& path);
