/*
 * Cuts a text into words and gives each its stem: searchWords finds the runs, foldForSearch
 * smooths each one and searchStem shortens the result.
 */
#include "reading/SearchRule.h"

namespace reading {

namespace {

bool isFinalVowel(QChar c) { return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u'; }

}  // namespace

QString foldForSearch(const QString& text) {
  QString folded;
  folded.reserve(text.size());
  // Form D parts "à" into "a" and a combining accent, which the category test can then drop.
  for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
    if (c.category() == QChar::Mark_NonSpacing) continue;
    folded += c.toCaseFolded();
  }
  return folded;
}

// The word must be folded already, since only plain small vowels are recognised. "amiche" loses
// its e, then its h: "amic".
QString searchStem(const QString& foldedWord) {
  QString stem = foldedWord;
  while (stem.size() > 2 && isFinalVowel(stem.back())) stem.chop(1);
  if (stem.size() > 2 && stem.back() == u'h' && (stem[stem.size() - 2] == u'c' || stem[stem.size() - 2] == u'g'))
    stem.chop(1);
  return stem;
}

std::vector<SearchWord> searchWords(const QString& text) {
  std::vector<SearchWord> words;
  qsizetype i = 0;
  while (i < text.size()) {
    if (!text[i].isLetterOrNumber()) {
      ++i;
      continue;
    }
    const qsizetype start = i;
    // Combining accents belong to the word they sit on.
    while (i < text.size() && (text[i].isLetterOrNumber() || text[i].category() == QChar::Mark_NonSpacing)) ++i;
    words.push_back({start, i - start, searchStem(foldForSearch(text.mid(start, i - start)))});
  }
  return words;
}

}  // namespace reading
