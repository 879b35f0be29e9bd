#include "tools/charts/PieChart.h"

#include "tools/charts/ChartFurniture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Arcs are drawn as chords of at most this many degrees: smooth at any
// size a chart is shown at.
constexpr double kArcStepDegrees = 2.0;
// A slice narrower than this carries its label out on a leader line.
constexpr double kThinSliceDegrees = 12.0;
// The rim is the top colour darkened by this factor (Qt's darker(): 100 is
// unchanged).
constexpr int kRimDarkness = 160;

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The disc as drawn: angles run clockwise from twelve o'clock.
struct Disc {
  QPointF centre;  // of the top ellipse
  double rx = 0;
  double ry = 0;
  double depth = 0;

  QPointF at(double degrees, double drop = 0) const {
    return {centre.x() + rx * std::sin(radians(degrees)), centre.y() - ry * std::cos(radians(degrees)) + drop};
  }
};

struct Slice {
  const PieSlice* source = nullptr;
  double start = 0;  // degrees
  double sweep = 0;
  double middle() const { return start + sweep / 2; }
};

struct Label {
  QString text;
  QSizeF size;
  QPointF anchor;  // where the slice is, on its edge
  QRectF box;
  bool rightSide = true;
  bool leader = false;
};

std::vector<Slice> slicesOf(const ChartData& data) {
  double total = 0;
  for (const PieSlice& slice : data.slices) total += slice.value.value;
  std::vector<Slice> slices;
  double start = data.startAngle;
  for (const PieSlice& slice : data.slices) {
    const double sweep = 360.0 * slice.value.value / total;
    slices.push_back({&slice, start, sweep});
    start += sweep;
  }
  return slices;
}

QString labelText(const ChartData& data, const Slice& slice) {
  const double percent = slice.sweep / 3.6;
  const QString percentText = formatNumber(percent, percent > 0 && percent < 1 ? 1 : 0) + QLatin1Char('%');
  const QString valueText = formatNumber(slice.source->value.value, slice.source->value.decimals);
  switch (data.sliceLabels) {
    case SliceLabels::None: return {};
    case SliceLabels::Name: return slice.source->name;
    case SliceLabels::Value: return valueText;
    case SliceLabels::Percent: return percentText;
    case SliceLabels::NameAndValue: return slice.source->name + QLatin1Char(' ') + valueText;
    case SliceLabels::NameAndPercent: return slice.source->name + QLatin1Char(' ') + percentText;
  }
  return {};
}

bool onRightSide(double degrees) { return std::sin(radians(degrees)) >= 0; }

// The largest disc whose labels still fit beside and around it in `area`.
Disc fitDisc(const ChartData& data, const std::vector<Slice>& slices, const std::vector<Label>& labels,
             const QRectF& area, double gap) {
  double leftWidth = 0, rightWidth = 0, labelHeight = 0;
  for (std::size_t i = 0; i < slices.size(); ++i) {
    if (labels[i].text.isEmpty()) continue;
    double& side = onRightSide(slices[i].middle()) ? rightWidth : leftWidth;
    side = std::max(side, labels[i].size.width() + 2 * gap);
    labelHeight = std::max(labelHeight, labels[i].size.height());
  }
  const double byWidth = (area.width() - leftWidth - rightWidth) / 2;
  const double byHeight = (area.height() - 2 * labelHeight) / (2 * data.tilt + data.thickness);
  Disc disc;
  disc.rx = std::max(4.0, std::floor(std::min(byWidth, byHeight)));
  disc.ry = std::round(disc.rx * data.tilt);
  disc.depth = std::round(disc.rx * data.thickness);
  // Centred between the label columns, which need not be alike.
  const double centreX = area.left() + leftWidth + (area.width() - leftWidth - rightWidth) / 2;
  disc.centre = QPointF(std::round(centreX), std::round(area.center().y() - disc.depth / 2));
  return disc;
}

QPolygonF arc(const Disc& disc, double from, double to, double drop) {
  QPolygonF points;
  const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / kArcStepDegrees)));
  for (int i = 0; i <= steps; ++i) points << disc.at(from + (to - from) * i / steps, drop);
  return points;
}

// The rim shows where the disc faces the viewer: from three to nine
// o'clock through six.
void drawRim(const ChartData& data, const Disc& disc, const std::vector<Slice>& slices, ChartCanvas& canvas) {
  if (disc.depth <= 0) return;
  for (const Slice& slice : slices) {
    for (const double turn : {-360.0, 0.0, 360.0}) {
      const double from = std::max(slice.start, 90.0 + turn);
      const double to = std::min(slice.start + slice.sweep, 270.0 + turn);
      if (to - from <= 0) continue;
      QPolygonF band = arc(disc, from, to, 0);
      const QPolygonF bottom = arc(disc, from, to, disc.depth);
      for (auto it = bottom.crbegin(); it != bottom.crend(); ++it) band << *it;
      canvas.polygon(band, slice.source->colour.darker(kRimDarkness), data.lineColour);
    }
  }
}

void drawTop(const ChartData& data, const Disc& disc, const std::vector<Slice>& slices, ChartCanvas& canvas) {
  for (const Slice& slice : slices) {
    if (slice.sweep <= 0) continue;
    QPolygonF fan;
    fan << disc.centre << arc(disc, slice.start, slice.start + slice.sweep, 0);
    canvas.polygon(fan, slice.source->colour, data.lineColour);
  }
}

// Where each label would like to be: just outside its slice, or for a thin
// slice in the column beside the disc.
std::vector<Label> placeLabels(const Disc& disc, const std::vector<Slice>& slices, std::vector<Label> labels,
                               double gap) {
  for (std::size_t i = 0; i < slices.size(); ++i) {
    Label& label = labels[i];
    const double middle = slices[i].middle();
    const bool front = std::cos(radians(middle)) < 0;
    label.rightSide = onRightSide(middle);
    // In front the label hangs below the rim, not across it.
    label.anchor = disc.at(middle, front ? disc.depth : 0);
    label.leader = slices[i].sweep < kThinSliceDegrees;
    const double outward = label.leader ? 2 * gap : gap / 2;
    const double x =
        label.leader ? (label.rightSide ? disc.centre.x() + disc.rx + outward
                                        : disc.centre.x() - disc.rx - outward - label.size.width())
                     : (label.rightSide ? label.anchor.x() + outward : label.anchor.x() - outward - label.size.width());
    // Above the middle a label sits above its point, below it below.
    const double lift = label.leader ? 0 : std::cos(radians(middle)) * (label.size.height() / 2 + gap / 2);
    label.box = QRectF(QPointF(x, label.anchor.y() - label.size.height() / 2 - lift), label.size);
  }
  return labels;
}

// Labels on one side that would overlap gather into a stack centred where
// its labels would like to be, kept within the area.
void separate(std::vector<Label*> side, const QRectF& area) {
  std::sort(side.begin(), side.end(),
            [](const Label* a, const Label* b) { return a->box.center().y() < b->box.center().y(); });
  struct Stack {
    std::size_t first = 0, count = 0;
    double height = 0, wantedCentres = 0, top = 0;
    double bottom() const { return top + height; }
  };
  const auto settle = [&area](Stack& stack) {
    stack.top = stack.wantedCentres / stack.count - stack.height / 2;
    stack.top = std::max(area.top(), std::min(stack.top, area.bottom() - stack.height));
  };
  std::vector<Stack> stacks;
  for (std::size_t i = 0; i < side.size(); ++i) {
    Stack stack{i, 1, side[i]->box.height(), side[i]->box.center().y(), 0};
    settle(stack);
    // Each merge leaves one stack fewer: at most one per label.
    while (!stacks.empty() && stacks.back().bottom() > stack.top) {
      const Stack below = stack;
      stack = stacks.back();
      stacks.pop_back();
      stack.count += below.count;
      stack.height += below.height;
      stack.wantedCentres += below.wantedCentres;
      settle(stack);
    }
    stacks.push_back(stack);
  }
  for (const Stack& stack : stacks) {
    double top = stack.top;
    for (std::size_t i = stack.first; i < stack.first + stack.count; ++i) {
      side[i]->box.moveTop(top);
      top += side[i]->box.height();
    }
  }
}

void drawLabels(const ChartData& data, std::vector<Label>& labels, const QRectF& area, ChartCanvas& canvas) {
  std::vector<Label*> left, right;
  for (Label& label : labels) {
    if (label.text.isEmpty()) continue;
    (label.rightSide ? right : left).push_back(&label);
  }
  separate(left, area);
  separate(right, area);
  for (const Label& label : labels) {
    if (label.text.isEmpty()) continue;
    if (label.leader) {
      const QPointF end(label.rightSide ? label.box.left() - 1 : label.box.right() + 1, label.box.center().y());
      canvas.line(label.anchor, end, data.lineColour);
    }
    canvas.text(label.box.topLeft(), label.text, data.font, data.textColour);
  }
}

}  // namespace

void drawPie3d(const ChartData& data, ChartCanvas& canvas) {
  QRectF area = drawGroundAndTitle(data, canvas);
  std::vector<LegendEntry> entries;
  for (const PieSlice& slice : data.slices) entries.push_back({slice.name, slice.colour});
  area = drawLegend(data, entries, area, canvas);

  const double gap = chartGap(canvas);
  const std::vector<Slice> slices = slicesOf(data);
  std::vector<Label> labels;
  for (const Slice& slice : slices) {
    Label label;
    label.text = labelText(data, slice);
    label.size = canvas.textSize(label.text, data.font);
    labels.push_back(label);
  }
  const Disc disc = fitDisc(data, slices, labels, area, gap);
  labels = placeLabels(disc, slices, std::move(labels), gap);
  drawRim(data, disc, slices, canvas);
  drawTop(data, disc, slices, canvas);
  drawLabels(data, labels, area, canvas);
}
