#include "tools/pages/PageWmfWriter.h"

#include "media/wmf/WmfWriter.h"
#include "tools/pages/PictureSource.h"
#include "tools/pages/Windows1252.h"

#include <cmath>
#include <optional>

namespace pages {

namespace {

constexpr double kTwipsPerPoint = 20;
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;
// PitchAndFamily: variable pitch with the roman (serif) or swiss (sans) family.
constexpr std::uint8_t kVariableRoman = 0x12;
constexpr std::uint8_t kVariableSwiss = 0x22;
// StretchBltMode COLORONCOLOR: shrunk bitmaps drop whole rows and columns.
constexpr std::uint16_t kColorOnColor = 3;

int twips(double value) { return static_cast<int>(std::lround(value)); }

wmf::FontObject fontObject(const FontChoice& font) {
  wmf::FontObject object;
  object.height = static_cast<std::int16_t>(-std::lround(font.points * kTwipsPerPoint));
  object.weight = static_cast<std::int16_t>(font.bold ? kBoldWeight : kNormalWeight);
  object.italic = font.italic ? 1 : 0;
  object.charSet = wmf::CharacterSet::Ansi;
  const bool serif = font.face.contains(QLatin1String("Times"), Qt::CaseInsensitive) ||
                     font.face.contains(QLatin1String("Roman"), Qt::CaseInsensitive);
  object.pitchAndFamily = serif ? kVariableRoman : kVariableSwiss;
  object.facename = toWindows1252(font.face).value_or(font.face.toLatin1());
  return object;
}

// The spacing array of a run: each distance is the difference of two
// rounded positions, so rounding never adds up along the line.
std::vector<std::int16_t> spacing(const TextRunOp& run) {
  std::vector<std::int16_t> dx;
  dx.reserve(run.starts.size());
  for (std::size_t i = 0; i < run.starts.size(); ++i) {
    const double next = i + 1 < run.starts.size() ? run.starts[i + 1] : run.end;
    dx.push_back(static_cast<std::int16_t>(twips(next) - twips(run.starts[i])));
  }
  return dx;
}

// Writes the operations, creating each font and brush once and selecting it
// only when it changes.
class PageEmitter {
 public:
  PageEmitter(const PageDocument& page, const QString& assetsRoot)
      : page_(page), assetsRoot_(assetsRoot), writer_(QRect(QPoint(0, 0), page.size)) {}

  MediaResult<std::vector<std::byte>> run(const std::vector<DrawOp>& ops) {
    writer_.escapeComment(kCompilerComment);
    writer_.setWindowOrg(QPoint(0, 0));
    writer_.setWindowExt(page_.size);
    writer_.setBkMode(false);
    writer_.setStretchBltMode(kColorOnColor);
    writer_.saveDc();
    writer_.intersectClipRect(
        wmf::Rect{0, 0, static_cast<std::int16_t>(page_.size.width()), static_cast<std::int16_t>(page_.size.height())});
    for (const DrawOp& op : ops) {
      if (const auto problem = std::visit([this](const auto& drawn) { return draw(drawn); }, op)) return *problem;
    }
    writer_.restoreDc();
    for (const auto& [font, handle] : fonts_) writer_.deleteObject(handle);
    for (const auto& [colour, handle] : brushes_) writer_.deleteObject(handle);
    return writer_.finish();
  }

 private:
  using Problem = std::optional<MediaError>;

  Problem draw(const FillOp& fill) {
    selectBrush(fill.colour);
    writer_.patBlt(fill.rect);
    return std::nullopt;
  }

  Problem draw(const TextRunOp& run) {
    const auto bytes = toWindows1252(run.text);
    if (!bytes) return MediaError{"text with a character that Windows-1252 cannot store: " + run.text.toStdString()};
    selectFont(run.style.font);
    if (run.style.colour != textColour_) {
      writer_.setTextColor(run.style.colour);
      textColour_ = run.style.colour;
    }
    const std::vector<std::int16_t> dx = spacing(run);
    writer_.extTextOut(QPoint(twips(run.starts.front()), twips(run.top)), *bytes, dx);
    return std::nullopt;
  }

  Problem draw(const PictureOp& picture) {
    const auto image = loadPicture(assetsRoot_, picture.path, picture.pixels, picture.masked);
    if (!image) {
      return MediaError{QStringLiteral("%1:%2: ").arg(page_.sourceName).arg(picture.line).toStdString() +
                        image.error().message};
    }
    if (picture.masked) {
      writer_.maskedStretchDib(picture.dest, image.value());
    } else {
      writer_.stretchDib(picture.dest, image.value());
    }
    return std::nullopt;
  }

  void selectFont(const FontChoice& font) {
    auto found = std::find_if(fonts_.begin(), fonts_.end(), [&](const auto& entry) { return entry.first == font; });
    if (found == fonts_.end()) {
      fonts_.emplace_back(font, writer_.createFont(fontObject(font)));
      found = std::prev(fonts_.end());
    }
    if (selectedFont_ != found->second) writer_.selectObject(found->second);
    selectedFont_ = found->second;
  }

  void selectBrush(const QColor& colour) {
    const QRgb rgb = colour.rgb();
    auto found = std::find_if(brushes_.begin(), brushes_.end(), [&](const auto& entry) { return entry.first == rgb; });
    if (found == brushes_.end()) {
      const wmf::LogBrush brush{wmf::BrushStyle::Solid, gdi::ColorRef::fromQColor(colour), 0};
      brushes_.emplace_back(rgb, writer_.createBrush(brush));
      found = std::prev(brushes_.end());
    }
    if (selectedBrush_ != found->second) writer_.selectObject(found->second);
    selectedBrush_ = found->second;
  }

  const PageDocument& page_;
  QString assetsRoot_;
  wmf::WmfWriter writer_;
  std::vector<std::pair<FontChoice, wmf::WmfWriter::ObjectHandle>> fonts_;
  std::vector<std::pair<QRgb, wmf::WmfWriter::ObjectHandle>> brushes_;
  std::optional<wmf::WmfWriter::ObjectHandle> selectedFont_;
  std::optional<wmf::WmfWriter::ObjectHandle> selectedBrush_;
  QColor textColour_ = Qt::black;  // a device context starts with black text
};

}  // namespace

MediaResult<std::vector<std::byte>> writePageWmf(const PageDocument& page, const std::vector<DrawOp>& ops,
                                                 const QString& assetsRoot) {
  return PageEmitter(page, assetsRoot).run(ops);
}

}  // namespace pages
