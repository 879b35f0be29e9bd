#pragma once
// The search page of the book (cerca.html): a search field and the list of
// the screens that hold the words, each with its title and a passage with
// the words marked; the page's script (cerca.js) finds them in the index.

#include <QString>

// `themeColour` is the book's, as every page's head names it.
QString searchPageDocument(const QString& themeColour);
