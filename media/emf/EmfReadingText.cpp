#include "media/emf/EmfReadingText.h"

#include "media/TextReadingOrder.h"

#include <cmath>
#include <map>
#include <variant>

namespace emf {

namespace {

// Walks the commands keeping the heights of the fonts the text is drawn in.
class RunCollector {
 public:
  void operator()(const CreateObject& command) {
    if (const auto* font = std::get_if<LogicalFont>(&command.object)) {
      fontHeights_[command.index] = std::abs(font->logFont.height);
    } else {
      fontHeights_.erase(command.index);
    }
  }
  void operator()(const SelectObject& command) {
    if (const auto found = fontHeights_.find(command.handle); found != fontHeights_.end()) {
      fontHeight_ = found->second;
    }
  }
  void operator()(const DrawText& command) {
    if (command.text.trimmed().isEmpty()) return;
    PlacedText placed;
    placed.at = command.reference;
    placed.lineHeight = fontHeight_;
    placed.text = command.text;
    runs_.push_back(std::move(placed));
  }
  template <typename Other>
  void operator()(const Other&) {}

  std::vector<PlacedText> take() { return std::move(runs_); }

 private:
  std::map<std::uint32_t, qreal> fontHeights_;
  qreal fontHeight_ = 0;
  std::vector<PlacedText> runs_;
};

}  // namespace

QString readingText(const EmfDocument& document) {
  RunCollector collector;
  for (const Command& command : document.commands) std::visit(collector, command);
  return inReadingOrder(collector.take());
}

}  // namespace emf
