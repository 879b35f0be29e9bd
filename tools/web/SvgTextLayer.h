#pragma once
// A page's or chart's words exactly where its picture draws them: the
// picture's SVG with everything but its text taken out, to lie over the
// picture at its size. The text keeps every letter's position and the
// drawing's transforms and fonts, and the site's style makes it transparent,
// so the facsimile looks as before while its words can be selected, copied
// and found by the browser where they stand. It is hidden from screen
// readers, which read the page's words once, in the block after the picture.

#include <QByteArray>
#include <QDir>
#include <QSize>
#include <QString>

// The layer as an inline <svg> element of `size` CSS pixels carrying
// `attributes`; empty when the drawing has no text.
QString svgTextLayer(const QByteArray& svg, QSize size, const QString& attributes);

// The layer for the picture written to `file` in the site folder, shown by an
// <img> of `size` with `imageAttributes`: where the image carries its own
// place (a style), the layer takes the same place; inside a link or a picture
// box it lies at the picture's corner.
QString wordsInPlace(const QDir& site, const QString& file, QSize size, const QString& imageAttributes);
