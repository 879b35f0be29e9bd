#pragma once
// The search of the whole book: every text of every screen's reading model,
// matched by the search rule (SearchRule.h). A screen is found when it holds
// every word of the query; its hit is the first passage holding the query's
// first word, with the words of the query marked in it. Hits come in the
// order of the screens.

#include "reading/ReadingModel.h"

#include <utility>
#include <vector>

namespace reading {

struct SearchHit {
  ScreenId screen = ScreenId::frmTitolo;
  QString title;
  QString control;  // the control the passage comes from
  QString passage;
  std::vector<std::pair<qsizetype, qsizetype>> marks;  // start, length in `passage`
};

class BookSearch {
 public:
  explicit BookSearch(std::vector<ScreenReading> screens);

  std::vector<SearchHit> find(const QString& query) const;
  const std::vector<ScreenReading>& screens() const { return screens_; }

 private:
  std::vector<ScreenReading> screens_;
};

}  // namespace reading
