#pragma once
// How the book's search matches words, the same in the program and on the
// website (whose script applies this rule to the query, and finds the words
// already stemmed by it in the index olio-web writes):
// - a word is a run of letters and digits; everything else parts words, so
//   "dell'olio" is "dell" and "olio";
// - accents and case are folded: "Qualità" is "qualita";
// - the endings that tell an Italian singular from its plural are dropped:
//   every final vowel (keeping at least two letters), then an "h" left at the
//   end: "olio" and "oli", "oliva" and "olive", "amica" and "amiche" each end
//   as one stem.
// A stem rule this small errs towards matching too much (a few unrelated
// words share a stem), never towards missing a plural.

#include <QString>
#include <QStringList>

#include <vector>

namespace reading {

QString foldForSearch(const QString& text);
QString searchStem(const QString& foldedWord);

struct SearchWord {
  qsizetype start = 0;  // in the text as given
  qsizetype length = 0;
  QString stem;
};

// The words of `text`, each with where it stands and its stem.
std::vector<SearchWord> searchWords(const QString& text);

}  // namespace reading
