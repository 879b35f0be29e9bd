/*
 * Matches by word stems: the query and every text of a screen go through searchWords, and only the
 * stems are compared. For each screen, hitIn first decides whether all the stems occur, then picks
 * the one passage to show. The hits keep the order of screens_, one at most for each screen.
 */
#include "reading/BookSearch.h"

#include "reading/SearchRule.h"

#include <algorithm>
#include <optional>
#include <set>

namespace reading {

namespace {

struct Passage {
  QString control;
  QString text;
};

std::vector<Passage> passages(const ScreenReading& screen) {
  std::vector<Passage> found;
  for (const Block& block : screen.blocks) {
    for (const QString& text : blockTexts(block)) found.push_back({block.control, text});
  }
  return found;
}

std::set<QString> stems(const QString& text) {
  std::set<QString> found;
  for (const SearchWord& word : searchWords(text)) found.insert(word.stem);
  return found;
}

// `terms` must not be empty, because terms.front() is read below; find returns early for a query
// without words.
std::optional<SearchHit> hitIn(const ScreenReading& screen, const std::vector<QString>& terms) {
  const std::vector<Passage> all = passages(screen);
  std::set<QString> present;
  for (const Passage& passage : all) present.merge(stems(passage.text));
  // The words may lie in different passages, so the stems of the whole screen are pooled before
  // the test.
  if (!std::ranges::all_of(terms, [&](const QString& term) { return present.contains(term); })) return std::nullopt;
  const std::set<QString> wanted(terms.begin(), terms.end());
  for (const Passage& passage : all) {
    const std::vector<SearchWord> words = searchWords(passage.text);
    if (std::ranges::none_of(words, [&](const SearchWord& w) { return w.stem == terms.front(); })) continue;
    SearchHit hit{screen.screen, screen.title, passage.control, passage.text, {}};
    for (const SearchWord& word : words) {
      // Repeats are marked too: a stem found twice in the passage gives two marks.
      if (wanted.contains(word.stem)) hit.marks.emplace_back(word.start, word.length);
    }
    return hit;
  }
  return std::nullopt;
}

}  // namespace

BookSearch::BookSearch(std::vector<ScreenReading> screens) : screens_(std::move(screens)) {}

std::vector<SearchHit> BookSearch::find(const QString& query) const {
  std::vector<QString> terms;
  for (const SearchWord& word : searchWords(query)) terms.push_back(word.stem);
  std::vector<SearchHit> hits;
  if (terms.empty()) return hits;
  for (const ScreenReading& screen : screens_) {
    if (auto hit = hitIn(screen, terms)) hits.push_back(std::move(*hit));
  }
  return hits;
}

}  // namespace reading
