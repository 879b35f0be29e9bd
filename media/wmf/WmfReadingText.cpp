#include "media/wmf/WmfReadingText.h"

#include "media/TextReadingOrder.h"

#include <cmath>
#include <variant>

namespace wmf {

namespace {

// Walks the commands keeping what places text: the window's direction and
// the font's height.
class RunCollector {
 public:
  explicit RunCollector(const WmfDocument& document) : ySign_(document.windowExtent.height() < 0 ? -1 : 1) {}

  void operator()(const SetWindowExt& command) { ySign_ = command.extent.height() < 0 ? -1 : 1; }
  void operator()(const SelectFont& command) {
    fontHeight_ = command.font ? std::abs(command.font->logFont.height) : 0;
  }
  void operator()(const TextRun& run) {
    PlacedText placed;
    placed.at = QPointF(run.reference.x(), ySign_ * run.reference.y());
    placed.lineHeight = fontHeight_;
    for (const QString& character : run.characters) placed.text += character;
    if (!run.advances.empty() && run.advances.size() == run.characters.size()) {
      qreal end = run.reference.x();
      for (const QPointF& advance : run.advances) end += advance.x();
      placed.endX = end;
    }
    if (!placed.text.trimmed().isEmpty()) runs_.push_back(std::move(placed));
  }
  template <typename Other>
  void operator()(const Other&) {}

  std::vector<PlacedText> take() { return std::move(runs_); }

 private:
  int ySign_;
  qreal fontHeight_ = 0;
  std::vector<PlacedText> runs_;
};

}  // namespace

QString readingText(const WmfDocument& document) {
  RunCollector collector(document);
  for (const Command& command : document.commands) std::visit(collector, command);
  return inReadingOrder(collector.take());
}

}  // namespace wmf
