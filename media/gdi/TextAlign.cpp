#include "media/gdi/TextAlign.h"

#include "media/gdi/GdiConstants.h"

namespace gdi {

QPointF textAlignOffset(std::uint32_t align, QPointF runEnd, double ascent, double descent) {
  QPointF offset;
  switch (align & TA_HORIZONTAL_MASK) {
    case TA_CENTER: offset = -runEnd / 2; break;
    case TA_RIGHT: offset = -runEnd; break;
    default: break;  // TA_LEFT
  }
  switch (align & TA_VERTICAL_MASK) {
    case TA_BASELINE: break;
    case TA_BOTTOM: offset.ry() -= descent; break;
    default: offset.ry() += ascent; break;  // TA_TOP
  }
  return offset;
}

double currentPositionShift(std::uint32_t align, double advance) {
  switch (align & TA_HORIZONTAL_MASK) {
    case TA_CENTER: return 0;
    case TA_RIGHT: return -advance;
    default: return advance;
  }
}

}  // namespace gdi
