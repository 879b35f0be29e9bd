// Parsers for the text records.

#include "media/emf/EmfRecordParsers.h"
#include "media/gdi/GdiConstants.h"

#include <array>

namespace emf {

namespace {

// Windows code page 1252 for 0x80-0x9F, where it differs from Latin-1.
constexpr std::array<char16_t, 32> kWindows1252High{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeEightBit(std::span<const std::byte> bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const std::byte b : bytes) {
    const auto code = std::to_integer<std::uint8_t>(b);
    text.append(QChar(code >= 0x80 && code < 0xA0 ? kWindows1252High[code - 0x80] : char16_t{code}));
  }
  return text;
}

QString decodeUtf16(std::span<const std::byte> bytes) {
  ByteReader in(bytes);
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size() / 2));
  while (in.remaining() >= 2) text.append(QChar(in.u16le()));
  return text;
}

// The string and dx array of an EmrText, both inside the record.
ParseStatus readTextData(const RecordInput& in, const EmrText& emrText, bool wide, DrawText& text) {
  const std::uint64_t stringBytes = std::uint64_t{emrText.chars} * (wide ? 2 : 1);
  const auto string = in.slice(emrText.offString, stringBytes);
  if (!string) return "string runs past the record's end";
  text.text = wide ? decodeUtf16(*string) : decodeEightBit(*string);
  if (emrText.offDx == 0 || emrText.chars == 0) return std::nullopt;
  const std::uint64_t dxCount = std::uint64_t{emrText.chars} * ((emrText.options & gdi::ETO_PDY) ? 2 : 1);
  const auto dxBytes = in.slice(emrText.offDx, dxCount * 4);
  if (!dxBytes) return "dx array runs past the record's end";
  ByteReader dx(*dxBytes);
  text.dx.reserve(static_cast<std::size_t>(dxCount));
  for (std::uint64_t i = 0; i < dxCount; ++i) text.dx.push_back(dx.i32le());
  return std::nullopt;
}

}  // namespace

ParseStatus parseExtTextOut(RecordInput& in, CommandSink& out) {
  ByteReader& fields = in.fields();
  (void)readRectL(fields);  // bounds
  fields.skip(12);          // graphics mode and the scales, unused by GDI itself
  const EmrText emrText = readEmrText(fields);
  if (!fields.ok()) return kFieldsPastEnd;
  DrawText text;
  text.reference = emrText.reference;
  text.options = emrText.options;
  if ((emrText.options & gdi::ETO_NO_RECT) == 0) text.rectangle = emrText.rectangle;
  if (auto failure = readTextData(in, emrText, in.type() == RecordType::ExtTextOutW, text)) return failure;
  out.add(std::move(text));
  return std::nullopt;
}

ParseStatus parseSmallTextOut(RecordInput& in, CommandSink& out) {
  ByteReader& fields = in.fields();
  DrawText text;
  text.reference = readPointL(fields);
  const std::uint32_t chars = fields.u32le();
  text.options = fields.u32le();
  fields.skip(12);  // graphics mode and the scales
  if ((text.options & gdi::ETO_NO_RECT) == 0) text.rectangle = readRectL(fields);
  if (!fields.ok()) return kFieldsPastEnd;
  const bool eightBit = (text.options & gdi::ETO_SMALL_CHARS) != 0;
  const std::uint64_t bytes = std::uint64_t{chars} * (eightBit ? 1 : 2);
  if (bytes > fields.remaining()) return "string runs past the record's end";
  const auto string = fields.bytes(static_cast<std::size_t>(bytes));
  text.text = eightBit ? decodeEightBit(string) : decodeUtf16(string);
  out.add(std::move(text));
  return std::nullopt;
}

}  // namespace emf
