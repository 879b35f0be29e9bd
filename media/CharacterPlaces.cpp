#include "media/CharacterPlaces.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <algorithm>
#include <cmath>

namespace {

// Draws nothing; keeps each text item's box through the painter's
// transform. It claims every feature, so that QPainter hands it text items
// untransformed with the transform in its state, as it does to the raster
// engine.
class PlaceRecordingEngine final : public QPaintEngine {
 public:
  PlaceRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
  }

  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
    drawn.push_back({item.text(), transform_.mapRect(box)});
  }
  void drawRects(const QRectF*, int) override {}
  void drawLines(const QLineF*, int) override {}
  void drawEllipse(const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPoints(const QPointF*, int) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}

  std::vector<DrawnCharacter> drawn;

 private:
  QTransform transform_;
};

class PlaceRecordingDevice final : public QPaintDevice {
 public:
  explicit PlaceRecordingDevice(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  std::vector<DrawnCharacter> take() { return std::move(engine_.drawn); }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    constexpr int kDpi = 96;  // the screens' design resolution
    switch (metric) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmWidthMM: return size_.width() * 254 / (kDpi * 10);
      case PdmHeightMM: return size_.height() * 254 / (kDpi * 10);
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return kDpi;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  QSize size_;
  mutable PlaceRecordingEngine engine_;
};

using Line = std::vector<QRectF>;

// The drawn characters that show something, grouped into lines as the
// reading order groups runs: top to bottom, a character less than half a
// line's height from the line's first belongs to it.
std::vector<Line> drawnLines(std::vector<DrawnCharacter> drawn) {
  std::erase_if(drawn, [](const DrawnCharacter& character) { return character.text.trimmed().isEmpty(); });
  std::ranges::stable_sort(drawn, {}, [](const DrawnCharacter& character) { return character.box.center().y(); });
  std::vector<Line> lines;
  for (const DrawnCharacter& character : drawn) {
    const bool newLine = lines.empty() || std::abs(character.box.center().y() - lines.back().front().center().y()) >
                                              std::max(character.box.height(), lines.back().front().height()) / 2;
    if (newLine) lines.emplace_back();
    lines.back().push_back(character.box);
  }
  for (Line& line : lines) std::ranges::stable_sort(line, {}, [](const QRectF& box) { return box.left(); });
  return lines;
}

QRectF lineBox(const Line& line) {
  QRectF box;
  for (const QRectF& character : line) box = box.united(character);
  return box;
}

// The boxes of one line of text: its visible characters take the drawn
// ones in order (spread evenly where the counts differ), blanks the gap
// between their neighbours.
void placeLine(QStringView text, const Line& line, std::vector<QRectF>& places) {
  const QRectF whole = lineBox(line);
  const auto visible = static_cast<std::size_t>(std::ranges::count_if(text, [](QChar c) { return !c.isSpace(); }));
  const std::size_t first = places.size();
  std::size_t seen = 0;
  for (const QChar c : text) {
    if (c.isSpace() || line.empty()) {
      places.emplace_back();  // filled in below, once both neighbours are known
      continue;
    }
    const std::size_t index = visible == line.size() ? seen : seen * line.size() / std::max<std::size_t>(visible, 1);
    places.push_back(line[std::min(index, line.size() - 1)]);
    ++seen;
  }
  for (std::size_t i = first; i < places.size(); ++i) {
    if (!places[i].isNull()) continue;
    const qreal left = i > first ? places[i - 1].right() : whole.left();
    qreal right = whole.right();
    for (std::size_t j = i + 1; j < places.size(); ++j) {
      if (!places[j].isNull()) {
        right = places[j].left();
        break;
      }
    }
    places[i] = QRectF(QPointF(left, whole.top()), QPointF(std::max(left, right), whole.bottom()));
  }
}

}  // namespace

std::vector<DrawnCharacter> drawnCharacters(const Picture& picture) {
  PlaceRecordingDevice device(picture.sizeInPixels().expandedTo(QSize(1, 1)));
  QPainter painter(&device);
  picture.draw(painter, QPoint(0, 0));
  painter.end();
  return device.take();
}

std::vector<QRectF> placesInReadingText(const QString& readingText, std::vector<DrawnCharacter> drawn) {
  const std::vector<Line> lines = drawnLines(std::move(drawn));
  std::vector<QRectF> places;
  places.reserve(static_cast<std::size_t>(readingText.size()));
  std::size_t lineIndex = 0;
  for (const QStringView text : QStringView(readingText).split(u'\n')) {
    static const Line kNoLine;
    const Line& line = lines.empty() ? kNoLine : lines[std::min(lineIndex, lines.size() - 1)];
    placeLine(text, line, places);
    if (places.size() < static_cast<std::size_t>(readingText.size())) {
      const QRectF end = lineBox(line);
      places.emplace_back(end.topRight(), QSizeF(0, end.height()));  // the line break
    }
    ++lineIndex;
  }
  return places;
}
