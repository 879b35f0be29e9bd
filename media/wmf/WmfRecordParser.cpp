#include "media/wmf/WmfRecordParser.h"

#include "media/gdi/DibDecoder.h"
#include "media/gdi/GdiConstants.h"
#include "media/gdi/PlayerLimits.h"
#include "media/wmf/WmfBitmap16.h"
#include "media/wmf/WmfCharset.h"
#include "media/wmf/WmfRecords.h"

#include <cstdlib>

namespace wmf {

namespace {

constexpr std::uint16_t kOpaqueBkMode = 2;
constexpr std::uint16_t kWindingFill = 2;

QColor readColour(ByteReader& in) { return gdi::ColorRef::read(in).toQColor(); }

// One advance per character: the sum of the distances of its bytes.
std::vector<QPointF> advancesPerCharacter(const std::vector<std::size_t>& byteCounts,
                                          const std::vector<std::int16_t>& dx, bool pairs) {
  std::vector<QPointF> advances;
  advances.reserve(byteCounts.size());
  std::size_t byte = 0;
  for (const std::size_t count : byteCounts) {
    QPointF advance;
    for (std::size_t i = 0; i < count; ++i, ++byte) {
      if (pairs) {
        advance += QPointF(dx[byte * 2], dx[byte * 2 + 1]);
      } else {
        advance.rx() += dx[byte];
      }
    }
    advances.push_back(advance);
  }
  return advances;
}

// The source rectangle in the decoded (top row first) image, cut to the
// image. StretchDIB counts the rows of a bottom-up DIB from the bottom.
QRect sourceInImage(QRect source, const gdi::DecodedDib& dib, bool fromBottom) {
  if (source.width() < 0) source = QRect(source.x() + source.width(), source.y(), -source.width(), source.height());
  if (source.height() < 0) source = QRect(source.x(), source.y() + source.height(), source.width(), -source.height());
  if (fromBottom && dib.bottomUp) {
    source.moveTop(dib.image.height() - (source.y() + source.height()));
  }
  return source.intersected(dib.image.rect());
}

// The pattern of a pattern brush: a DIB, or for BS_PATTERN brushes as some
// writers store them, a Bitmap16.
MediaResult<QImage> decodePattern(const MetaDibCreatePatternBrush& record) {
  if (record.style == BrushStyle::Pattern && !gdi::looksLikeDib(record.target)) {
    ByteReader in(record.target);
    return readBitmap16(in);
  }
  auto dib = gdi::decodePackedDib(record.target,
                                  record.style == BrushStyle::Pattern ? gdi::DIB_RGB_COLORS : record.colorUsage);
  if (!dib) return dib.error();
  return dib->image;
}

const FontValue& defaultFont() {
  static const FontValue font{};
  return font;
}

}  // namespace

const RecordParser::HandlerEntry RecordParser::kHandlers[] = {
    {RecordType::SetWindowOrg, &RecordParser::onSetWindowOrg},
    {RecordType::SetWindowExt, &RecordParser::onSetWindowExt},
    {RecordType::OffsetWindowOrg, &RecordParser::onOffsetWindowOrg},
    {RecordType::ScaleWindowExt, &RecordParser::onScaleWindowExt},
    {RecordType::SetMapMode, &RecordParser::onSetMapMode},
    {RecordType::SaveDc, &RecordParser::onSaveDc},
    {RecordType::RestoreDc, &RecordParser::onRestoreDc},
    {RecordType::SetBkColor, &RecordParser::onSetBkColor},
    {RecordType::SetTextColor, &RecordParser::onSetTextColor},
    {RecordType::SetBkMode, &RecordParser::onSetBkMode},
    {RecordType::SetTextAlign, &RecordParser::onSetTextAlign},
    {RecordType::SetPolyFillMode, &RecordParser::onSetPolyFillMode},
    {RecordType::SetRop2, &RecordParser::onSetRop2},
    {RecordType::SetStretchBltMode, &RecordParser::onSetStretchBltMode},
    {RecordType::SetTextCharExtra, &RecordParser::onSetTextCharExtra},
    {RecordType::IntersectClipRect, &RecordParser::onIntersectClipRect},
    {RecordType::ExcludeClipRect, &RecordParser::onExcludeClipRect},
    {RecordType::SelectClipRegion, &RecordParser::onSelectClipRegion},
    {RecordType::MoveTo, &RecordParser::onMoveTo},
    {RecordType::SelectObject, &RecordParser::onSelectObject},
    {RecordType::DeleteObject, &RecordParser::onDeleteObject},
    {RecordType::CreatePenIndirect, &RecordParser::onCreatePenIndirect},
    {RecordType::CreateBrushIndirect, &RecordParser::onCreateBrushIndirect},
    {RecordType::CreateFontIndirect, &RecordParser::onCreateFontIndirect},
    {RecordType::CreatePalette, &RecordParser::onCreateUnusedObject},
    {RecordType::CreateRegion, &RecordParser::onCreateUnusedObject},
    {RecordType::CreatePatternBrush, &RecordParser::onCreateUnusedObject},
    {RecordType::DibCreatePatternBrush, &RecordParser::onDibCreatePatternBrush},
    {RecordType::LineTo, &RecordParser::onLineTo},
    {RecordType::Polyline, &RecordParser::onPolyline},
    {RecordType::Polygon, &RecordParser::onPolygon},
    {RecordType::PolyPolygon, &RecordParser::onPolyPolygon},
    {RecordType::Rectangle, &RecordParser::onRectangle},
    {RecordType::RoundRect, &RecordParser::onRoundRect},
    {RecordType::Ellipse, &RecordParser::onEllipse},
    {RecordType::Arc, &RecordParser::onArc},
    {RecordType::Pie, &RecordParser::onArc},
    {RecordType::Chord, &RecordParser::onArc},
    {RecordType::SetPixel, &RecordParser::onSetPixel},
    {RecordType::TextOut, &RecordParser::onTextOut},
    {RecordType::ExtTextOut, &RecordParser::onExtTextOut},
    {RecordType::PatBlt, &RecordParser::onBlit},
    {RecordType::BitBlt, &RecordParser::onBlit},
    {RecordType::StretchBlt, &RecordParser::onBlit},
    {RecordType::DibBitBlt, &RecordParser::onBlit},
    {RecordType::DibStretchBlt, &RecordParser::onBlit},
    {RecordType::StretchDib, &RecordParser::onBlit},
};

RecordParser::RecordParser(std::vector<Command>& out) : out_(out) {}

std::optional<MediaError> RecordParser::parse(RecordType type, std::uint32_t recordWords, ByteReader& in) {
  for (const HandlerEntry& entry : kHandlers) {
    if (entry.type != type) continue;
    type_ = type;
    recordWords_ = recordWords;
    error_.reset();
    const std::size_t before = out_.size();
    (this->*entry.handler)(in);
    if (!in.ok() && !error_) error_ = MediaError{"fields run past the record's end"};
    if (error_) out_.resize(before);
    return error_;
  }
  return std::nullopt;
}

const FontValue& RecordParser::currentFont() const { return font_ ? *font_ : defaultFont(); }

// --- device-context state ----------------------------------------------------

void RecordParser::onSetWindowOrg(ByteReader& in) { out_.push_back(SetWindowOrg{readPointYX(in)}); }

void RecordParser::onSetWindowExt(ByteReader& in) {
  const QPoint extent = readPointYX(in);
  // GDI refuses an empty extent and keeps the one it has.
  if (extent.x() != 0 && extent.y() != 0) out_.push_back(SetWindowExt{QSize(extent.x(), extent.y())});
}

void RecordParser::onOffsetWindowOrg(ByteReader& in) { out_.push_back(OffsetWindowOrg{readPointYX(in)}); }

void RecordParser::onScaleWindowExt(ByteReader& in) {
  const MetaScaleExt record = MetaScaleExt::read(in);
  if (record.xDenom == 0 || record.yDenom == 0 || record.xNum == 0 || record.yNum == 0) return;
  out_.push_back(ScaleWindowExt{record.xNum, record.xDenom, record.yNum, record.yDenom});
}

void RecordParser::onSetMapMode(ByteReader& in) { out_.push_back(SetMapMode{in.u16le()}); }

void RecordParser::onSaveDc(ByteReader&) {
  if (savedFonts_.size() >= gdi::kMaxSavedStates) return;
  savedFonts_.push_back(font_);
  out_.push_back(SaveDc{});
}

void RecordParser::onRestoreDc(ByteReader& in) {
  const int savedDc = in.i16le();
  if (!in.ok()) return;
  const auto depth = depthAfterRestore(static_cast<int>(savedFonts_.size()), savedDc);
  if (!depth) return;
  font_ = savedFonts_[static_cast<std::size_t>(*depth)];
  savedFonts_.resize(static_cast<std::size_t>(*depth));
  out_.push_back(RestoreDc{savedDc});
}

void RecordParser::onSetBkColor(ByteReader& in) { out_.push_back(SetBkColor{readColour(in)}); }
void RecordParser::onSetTextColor(ByteReader& in) { out_.push_back(SetTextColor{readColour(in)}); }
void RecordParser::onSetBkMode(ByteReader& in) { out_.push_back(SetBkMode{in.u16le() == kOpaqueBkMode}); }
void RecordParser::onSetTextAlign(ByteReader& in) { out_.push_back(SetTextAlign{in.u16le()}); }
void RecordParser::onSetPolyFillMode(ByteReader& in) { out_.push_back(SetPolyFillMode{in.u16le() == kWindingFill}); }
void RecordParser::onSetRop2(ByteReader& in) { out_.push_back(SetRop2{in.u16le()}); }
void RecordParser::onSetStretchBltMode(ByteReader& in) { out_.push_back(SetStretchBltMode{in.u16le()}); }
void RecordParser::onSetTextCharExtra(ByteReader& in) { out_.push_back(SetTextCharExtra{in.i16le()}); }
void RecordParser::onIntersectClipRect(ByteReader& in) { out_.push_back(IntersectClipRect{readRectBRTL(in)}); }
void RecordParser::onExcludeClipRect(ByteReader& in) { out_.push_back(ExcludeClipRect{readRectBRTL(in)}); }
void RecordParser::onSelectClipRegion(ByteReader&) { out_.push_back(ResetClip{}); }
void RecordParser::onMoveTo(ByteReader& in) { out_.push_back(MoveTo{readPointYX(in)}); }

// --- objects -------------------------------------------------------------------

void RecordParser::onSelectObject(ByteReader& in) {
  const std::uint16_t index = in.u16le();
  const TableObject* object = objects_.find(index);
  if (!in.ok() || object == nullptr) return;  // GDI ignores an unknown handle
  if (const auto* pen = std::get_if<PenObject>(object)) out_.push_back(SelectPen{*pen});
  if (const auto* brush = std::get_if<BrushValue>(object)) out_.push_back(SelectBrush{*brush});
  if (const auto* font = std::get_if<SharedFont>(object)) {
    font_ = *font;
    out_.push_back(SelectFont{*font});
  }
}

void RecordParser::onDeleteObject(ByteReader& in) {
  // The device context keeps a deleted object that is still selected.
  const std::uint16_t index = in.u16le();
  if (in.ok()) objects_.remove(index);
}

void RecordParser::onCreatePenIndirect(ByteReader& in) {
  const PenObject pen = PenObject::read(in);
  if (in.ok()) objects_.addToLowestFree(pen);
}

void RecordParser::onCreateBrushIndirect(ByteReader& in) {
  const LogBrush brush = LogBrush::read(in);
  if (in.ok()) objects_.addToLowestFree(BrushValue{brush, {}});
}

void RecordParser::onCreateFontIndirect(ByteReader& in) {
  FontObject font = FontObject::read(in);
  if (!in.ok()) return;
  auto value = std::make_shared<FontValue>();
  value->face = decodeFacename(font.facename, font.charSet);
  value->logFont = std::move(font);
  objects_.addToLowestFree(SharedFont(std::move(value)));
}

void RecordParser::onCreateUnusedObject(ByteReader&) { objects_.addToLowestFree(UnusedObject{}); }

void RecordParser::onDibCreatePatternBrush(ByteReader& in) {
  const MetaDibCreatePatternBrush record = MetaDibCreatePatternBrush::read(in);
  if (!in.ok()) return;
  auto pattern = decodePattern(record);
  if (!pattern) {
    error_ = pattern.error();
    return;
  }
  // An undrawable pattern still paints: a mid grey stands in for it.
  BrushValue brush{LogBrush{BrushStyle::DibPatternPt, gdi::ColorRef{128, 128, 128, 0}, 0}, pattern.value()};
  if (brush.pattern.isNull()) brush.logBrush.brushStyle = BrushStyle::Solid;
  objects_.addToLowestFree(std::move(brush));
}

// --- drawing -------------------------------------------------------------------

void RecordParser::onLineTo(ByteReader& in) { out_.push_back(LineTo{readPointYX(in)}); }
void RecordParser::onPolyline(ByteReader& in) { out_.push_back(Polyline{MetaPolyPoints::read(in).points}); }
void RecordParser::onPolygon(ByteReader& in) { out_.push_back(Polygon{MetaPolyPoints::read(in).points}); }
void RecordParser::onPolyPolygon(ByteReader& in) { out_.push_back(PolyPolygon{MetaPolyPolygon::read(in).polygons}); }
void RecordParser::onRectangle(ByteReader& in) { out_.push_back(Rectangle{readRectBRTL(in)}); }
void RecordParser::onEllipse(ByteReader& in) { out_.push_back(Ellipse{readRectBRTL(in)}); }

void RecordParser::onRoundRect(ByteReader& in) {
  const MetaRoundRect record = MetaRoundRect::read(in);
  out_.push_back(RoundRect{record.rect, QSize(record.width, record.height)});
}

void RecordParser::onArc(ByteReader& in) {
  const MetaArc record = MetaArc::read(in);
  const auto kind = type_ == RecordType::Pie     ? ArcShape::Kind::Pie
                    : type_ == RecordType::Chord ? ArcShape::Kind::Chord
                                                 : ArcShape::Kind::Arc;
  out_.push_back(ArcShape{kind, record.box, record.start, record.end});
}

void RecordParser::onSetPixel(ByteReader& in) {
  const MetaSetPixel record = MetaSetPixel::read(in);
  out_.push_back(SetPixel{record.point, record.colorRef.toQColor()});
}

void RecordParser::onTextOut(ByteReader& in) {
  const MetaTextOut record = MetaTextOut::read(in);
  if (!in.ok()) return;
  TextRun run;
  run.reference = QPoint(record.xStart, record.yStart);
  run.characters = decodeText(record.string, currentFont()).characters;
  out_.push_back(std::move(run));
}

void RecordParser::onExtTextOut(ByteReader& in) {
  const MetaExtTextOut record = MetaExtTextOut::read(in);
  if (!in.ok()) return;
  TextRun run;
  run.reference = QPoint(record.x, record.y);
  run.options = record.fwOpts;
  run.rect = record.rectangle;
  // Glyph indices name glyphs of the writer's font, which is not here: the
  // text is left out, its opaque rectangle still painted.
  if ((record.fwOpts & TextOption::GlyphIndex) == 0) {
    DecodedText text = decodeText(record.string, currentFont());
    if (!record.dx.empty()) {
      run.advances = advancesPerCharacter(text.byteCounts, record.dx, (record.fwOpts & TextOption::Pdy) != 0);
    }
    run.characters = std::move(text.characters);
  }
  out_.push_back(std::move(run));
}

void RecordParser::onBlit(ByteReader& in) {
  const MetaBlit record = MetaBlit::read(type_, recordWords_, in);
  if (!in.ok()) return;
  if (!record.withBitmap) {
    out_.push_back(PatBlt{record.dest, record.rasterOperation});
  } else if (!record.deviceDependent) {
    emitBitmap(record);
  }
}

void RecordParser::emitBitmap(const MetaBlit& record) {
  auto dib = gdi::decodePackedDib(record.dib, record.colorUsage);
  if (!dib) {
    error_ = dib.error();
    return;
  }
  if (dib->image.isNull()) return;
  const QRect source = sourceInImage(record.source, dib.value(), type_ == RecordType::StretchDib);
  if (source.isEmpty()) return;
  out_.push_back(BitmapBlt{record.dest, source, dib->image, record.rasterOperation});
}

}  // namespace wmf
