/*
 * Finds the title labels in two passes: the first measures the largest type among the candidates,
 * the second collects those near it. The pointers returned point into `controls` and last no
 * longer than its elements.
 */
#include "reading/ScreenHeadings.h"

#include <algorithm>

std::set<const PaintedControl*> titleLabels(const std::deque<PaintedControl>& controls, int areaHeight) {
  const auto candidate = [areaHeight](const PaintedControl& control) {
    return control.visible && control.definition->kind == ControlKind::Label && !control.definition->handler &&
           !control.caption.trimmed().isEmpty() && control.caption.size() <= 80 && control.rect.top() < areaHeight / 3;
  };
  double largest = 0;
  for (const PaintedControl& control : controls) {
    if (candidate(control)) largest = std::max(largest, double(control.look.font.pixelSize()));
  }
  std::set<const PaintedControl*> titles;
  for (const PaintedControl& control : controls) {
    // With a largest type of 40 pixels the limit is 34, so a label of 35 is a title too and one of
    // 33 is not.
    if (candidate(control) && control.look.font.pixelSize() >= largest * 0.85) titles.insert(&control);
  }
  return titles;
}
