#pragma once
// The reading view ("Vista lettura") of a screen's page, made from its
// reading model: one column of the screen's headings, texts, pages, charts
// (the picture and a table of its data), pictures, and its links and buttons
// as large buttons. A button the page's facsimile holds (a print command, the
// anthem's box) is pressed through the facsimile's own control, so both views
// do the same thing; an information box opens in place.

#include "reading/ReadingModel.h"

#include <QString>

class SiteArt;
class SitePictures;

QString readingViewHtml(const reading::ScreenReading& screen, SitePictures& pictures, SiteArt& art);

// The menu bar's switch between the views, and its search field.
QString readingMenuControls();
