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

QSet<QString> stems(const ScreenReading& screen) {
  QSet<QString> found;
  for (const Passage& passage : passages(screen)) {
    for (const SearchWord& word : searchWords(passage.text)) found.insert(word.stem);
  }
  return found;
}

// The first passage of a screen holding every term that holds the first.
std::optional<SearchHit> hitIn(const ScreenReading& screen, const std::vector<QString>& terms) {
  const std::set<QString> wanted(terms.begin(), terms.end());
  for (const Passage& passage : passages(screen)) {
    const std::vector<SearchWord> words = searchWords(passage.text);
    if (std::ranges::none_of(words, [&](const SearchWord& w) { return w.stem == terms.front(); })) continue;
    SearchHit hit{screen.screen, screen.title, passage.control, passage.text, {}};
    for (const SearchWord& word : words) {
      if (wanted.contains(word.stem)) hit.marks.emplace_back(word.start, word.length);
    }
    return hit;
  }
  return std::nullopt;
}

}  // namespace

BookSearch::BookSearch(std::vector<ScreenReading> screens) : screens_(std::move(screens)) {
  stems_.reserve(screens_.size());
  for (const ScreenReading& screen : screens_) stems_.push_back(stems(screen));
}

std::vector<SearchHit> BookSearch::find(const QString& query) const {
  std::vector<QString> terms;
  for (const SearchWord& word : searchWords(query)) terms.push_back(word.stem);
  std::vector<SearchHit> hits;
  if (terms.empty()) return hits;
  for (std::size_t i = 0; i < screens_.size(); ++i) {
    if (!std::ranges::all_of(terms, [&](const QString& term) { return stems_[i].contains(term); })) continue;
    if (auto hit = hitIn(screens_[i], terms)) hits.push_back(std::move(*hit));
  }
  return hits;
}

}  // namespace reading
