#pragma once
// Turns one record at a time into draw commands, running the object table and
// following the selected font (whose character set the text needs) through
// SaveDC and RestoreDC.

#include "media/MediaResult.h"
#include "media/bytes/ByteReader.h"
#include "media/wmf/WmfCommand.h"
#include "media/wmf/WmfObjectTable.h"
#include "media/wmf/WmfRecordType.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace wmf {

struct MetaBlit;

class RecordParser {
 public:
  explicit RecordParser(std::vector<Command>& out);

  // Appends the commands for one record whose parameters `in` holds; an
  // error (and nothing appended) when the record is malformed. Record types
  // the player has no use for are skipped.
  std::optional<MediaError> parse(RecordType type, std::uint32_t recordWords, ByteReader& in);

 private:
  using Handler = void (RecordParser::*)(ByteReader&);
  struct HandlerEntry {
    RecordType type;
    Handler handler;
  };
  static const HandlerEntry kHandlers[];

  void onSetWindowOrg(ByteReader& in);
  void onSetWindowExt(ByteReader& in);
  void onOffsetWindowOrg(ByteReader& in);
  void onScaleWindowExt(ByteReader& in);
  void onSetMapMode(ByteReader& in);
  void onSaveDc(ByteReader& in);
  void onRestoreDc(ByteReader& in);
  void onSetBkColor(ByteReader& in);
  void onSetTextColor(ByteReader& in);
  void onSetBkMode(ByteReader& in);
  void onSetTextAlign(ByteReader& in);
  void onSetPolyFillMode(ByteReader& in);
  void onSetRop2(ByteReader& in);
  void onSetStretchBltMode(ByteReader& in);
  void onSetTextCharExtra(ByteReader& in);
  void onIntersectClipRect(ByteReader& in);
  void onExcludeClipRect(ByteReader& in);
  void onSelectClipRegion(ByteReader& in);
  void onMoveTo(ByteReader& in);

  void onSelectObject(ByteReader& in);
  void onDeleteObject(ByteReader& in);
  void onCreatePenIndirect(ByteReader& in);
  void onCreateBrushIndirect(ByteReader& in);
  void onCreateFontIndirect(ByteReader& in);
  void onCreateUnusedObject(ByteReader& in);
  void onDibCreatePatternBrush(ByteReader& in);

  void onLineTo(ByteReader& in);
  void onPolyline(ByteReader& in);
  void onPolygon(ByteReader& in);
  void onPolyPolygon(ByteReader& in);
  void onRectangle(ByteReader& in);
  void onRoundRect(ByteReader& in);
  void onEllipse(ByteReader& in);
  void onArc(ByteReader& in);
  void onSetPixel(ByteReader& in);
  void onTextOut(ByteReader& in);
  void onExtTextOut(ByteReader& in);
  void onBlit(ByteReader& in);

  void emitBitmap(const MetaBlit& record);
  const FontValue& currentFont() const;

  std::vector<Command>& out_;
  ObjectTable objects_{kMaxObjectSlots};
  SharedFont font_;
  std::vector<SharedFont> savedFonts_;
  RecordType type_ = RecordType::Eof;
  std::uint32_t recordWords_ = 0;
  std::optional<MediaError> error_;
};

}  // namespace wmf
