#pragma once
// What a page's <head> tells the browser, search engines and the home
// screen: its title, a description, the icon, the manifest, the style sheet
// and script, and the picture worth fetching first.

#include <QString>
#include <QStringList>

#include <utility>

// The book's name, as every page's title ends.
inline constexpr char16_t kBookName[] = u"Olio di oliva e sua derivazione";

struct PageHead {
  QString title;
  QString description;
  QString preloadImage;  // a picture's file and srcset, fetched early; empty: none
  QString preloadSrcset;
  QString themeColour;  // "#rrggbb"
  QStringList scripts;  // the page's own scripts, run after the book's
};

// What names a screen: its caption without the separator some end with, and
// `distinction` after it when other screens share the caption.
QString screenTitle(const QString& caption, const QString& distinction);

// "<screen title> – Olio di oliva e sua derivazione".
QString pageTitle(const QString& caption, const QString& distinction);

// The words that tell a screen from others of the same caption: the first
// line of its pages' words that is not the caption itself.
QString distinctionOf(const QString& boxHtml, const QString& caption);

// The caption and the beginning of what the screen's box reads, about one
// search result's snippet long.
QString pageDescription(const QString& caption, const QString& boxHtml);

// The largest picture of a screen's box, as its file and srcset, for the
// browser to fetch first; the first is empty when the box shows none.
std::pair<QString, QString> largestPicture(const QString& boxHtml);

// The <head> element.
QString headHtml(const PageHead& head);
