#pragma once
// The book's search index for the website, as a script that sets
// `window.olioIndice`: for every screen its page, its title and its passages
// (every text of its reading model), each with the control it comes from and
// its words' stems by the book's search rule, so that the page's script only
// has to stem the query. A script, not a JSON file, because a page opened
// from a folder (file://) may load scripts but not fetch files.

#include "reading/ReadingModel.h"

#include <QByteArray>
#include <QString>

#include <vector>

// `titles[i]` names `screens[i]` as its page's title does, so that a result
// tells apart screens of one caption.
QByteArray searchIndexScript(const std::vector<reading::ScreenReading>& screens, const std::vector<QString>& titles);
