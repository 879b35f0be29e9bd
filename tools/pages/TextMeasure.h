#pragma once
// Widths and heights of text in twips, measured with the installed face that
// the program really draws a design face with (base/FontSubstitution.h), without
// kerning, one character at a time: exactly how the metafile player places
// characters when a run carries no spacing of its own. Needs a
// QGuiApplication.

#include "reading/pages/PageMarkup.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

#include <memory>
#include <vector>

namespace pages {

// The installed face for `font`, sized so that one pixel is one twip.
QFont measuringFont(const FontChoice& font);

class TextMeasure {
 public:
  double advance(const FontChoice& font, QChar character);
  double ascent(const FontChoice& font);
  // From one line's top to the next line's top, single spacing.
  double lineHeight(const FontChoice& font);

 private:
  struct Measured {
    FontChoice font;
    QFontMetricsF metrics;
    QHash<char16_t, double> advances;
  };
  Measured& measured(const FontChoice& font);

  std::vector<std::unique_ptr<Measured>> fonts_;
};

}  // namespace pages
