#pragma once
// Joins the one-letter text elements the metafile players leave in an SVG
// (a page's text is placed letter by letter, each at its own position) into
// one element per run of letters on a line, keeping every letter's position
// in the element's list of x positions. The drawing looks the same; its text
// reads as words, and the file is a fraction of the size.

#include <QByteArray>

QByteArray joinTextRuns(const QByteArray& svg);
