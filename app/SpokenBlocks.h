#pragma once
// What reading aloud says of a screen: its blocks of text in reading order
// (headings, labels and links, the paragraphs and tables of pages, a chart's
// title and values), each with the control it is drawn in, so that the
// block heard can be marked. Pictures and buttons are not read: a pupil
// following the voice looks at the picture, and the buttons say where they
// lead when pressed. An information box is read only while it is open.

#include "reading/ReadingModel.h"

#include <QString>

#include <vector>

struct SpokenBlock {
  QString text;
  QString control;  // the page id, as in the reading model ("Label3_2")
};

std::vector<SpokenBlock> spokenBlocks(const reading::ScreenReading& screen);
