#include "InkComparison.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kInkThreshold = 40;  // channel distance from white
constexpr double kInkedCellFraction = 0.02;

bool isInk(QRgb pixel) {
  return std::max({255 - qRed(pixel), 255 - qGreen(pixel), 255 - qBlue(pixel)}) > kInkThreshold;
}

bool hasNeighbour(const InkGrid& grid, int column, int row) {
  for (int r = std::max(0, row - 1); r <= std::min(grid.rows - 1, row + 1); ++r) {
    for (int c = std::max(0, column - 1); c <= std::min(grid.columns - 1, column + 1); ++c) {
      if (grid.inked[static_cast<std::size_t>(r * grid.columns + c)]) return true;
    }
  }
  return false;
}

// The share of `a`'s inked cells that have an inked cell of `b` nearby.
double nearShare(const InkGrid& a, const InkGrid& b, int& inkedCount) {
  int matched = 0;
  inkedCount = 0;
  for (int row = 0; row < a.rows; ++row) {
    for (int column = 0; column < a.columns; ++column) {
      if (!a.inked[static_cast<std::size_t>(row * a.columns + column)]) continue;
      ++inkedCount;
      if (hasNeighbour(b, column, row)) ++matched;
    }
  }
  return inkedCount > 0 ? double(matched) / inkedCount : 0.0;
}

}  // namespace

QImage onWhite(const QImage& image) {
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter painter(&flat);
  painter.drawImage(0, 0, image);
  return flat;
}

QRect inkBounds(const QImage& image) {
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (!isInk(line[x])) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

InkGrid inkGrid(const QImage& image, const QRect& area, int columns, int rows) {
  InkGrid grid{columns, rows, std::vector<bool>(static_cast<std::size_t>(columns * rows)),
               std::vector<QColor>(static_cast<std::size_t>(columns * rows))};
  for (int row = 0; row < rows; ++row) {
    const int y0 = area.top() + area.height() * row / rows, y1 = area.top() + area.height() * (row + 1) / rows;
    for (int column = 0; column < columns; ++column) {
      const int x0 = area.left() + area.width() * column / columns;
      const int x1 = area.left() + area.width() * (column + 1) / columns;
      int pixels = 0, ink = 0;
      double red = 0, green = 0, blue = 0;
      for (int y = y0; y < std::max(y1, y0 + 1) && y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = x0; x < std::max(x1, x0 + 1) && x < image.width(); ++x) {
          ++pixels;
          if (!isInk(line[x])) continue;
          ++ink;
          red += qRed(line[x]);
          green += qGreen(line[x]);
          blue += qBlue(line[x]);
        }
      }
      const auto cell = static_cast<std::size_t>(row * columns + column);
      grid.inked[cell] = pixels > 0 && ink >= kInkedCellFraction * pixels && ink > 0;
      if (ink > 0) grid.colour[cell] = QColor(int(red / ink), int(green / ink), int(blue / ink));
    }
  }
  return grid;
}

InkAgreement compareInk(const InkGrid& a, const InkGrid& b) {
  InkAgreement agreement;
  int inkedA = 0, inkedB = 0;
  const double precision = nearShare(a, b, inkedA);
  const double recall = nearShare(b, a, inkedB);
  if (inkedA == 0 && inkedB == 0) return {1.0, 1.0, 0.0};
  agreement.tolerantF = precision + recall > 0 ? 2 * precision * recall / (precision + recall) : 0.0;
  int both = 0, either = 0;
  double distance = 0;
  for (std::size_t i = 0; i < a.inked.size() && i < b.inked.size(); ++i) {
    if (a.inked[i] || b.inked[i]) ++either;
    if (!(a.inked[i] && b.inked[i])) continue;
    ++both;
    const QColor& p = a.colour[i];
    const QColor& q = b.colour[i];
    distance += std::hypot(p.red() - q.red(), p.green() - q.green(), p.blue() - q.blue()) / (255.0 * std::sqrt(3.0));
  }
  agreement.iou = either > 0 ? double(both) / either : 1.0;
  agreement.colourDifference = both > 0 ? distance / both : 0.0;
  return agreement;
}
