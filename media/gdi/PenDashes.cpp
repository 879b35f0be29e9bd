#include "media/gdi/PenDashes.h"

#include "media/gdi/GdiConstants.h"

#include <algorithm>
#include <cmath>

namespace gdi {

std::vector<double> standardDashes(std::uint32_t style, bool geometric) {
  switch (style) {
    case PS_DASH: return geometric ? std::vector<double>{3, 1} : std::vector<double>{18, 6};
    case PS_DOT: return geometric ? std::vector<double>{1, 1} : std::vector<double>{3, 3};
    case PS_DASHDOT: return geometric ? std::vector<double>{3, 1, 1, 1} : std::vector<double>{9, 6, 3, 6};
    case PS_DASHDOTDOT:
      return geometric ? std::vector<double>{3, 1, 1, 1, 1, 1} : std::vector<double>{9, 3, 3, 3, 3, 3};
    case PS_ALTERNATE: return {1, 1};
    default: return {};
  }
}

QList<qreal> usableDashes(std::vector<double> dashes) {
  if (dashes.size() % 2 == 1) dashes.insert(dashes.end(), dashes.begin(), dashes.end());
  double total = 0;
  for (double& d : dashes) {
    d = std::isfinite(d) ? std::clamp(d, 0.1, 1e6) : 1.0;
    total += d;
  }
  if (total < 1) return {};
  return QList<qreal>(dashes.begin(), dashes.end());
}

}  // namespace gdi
