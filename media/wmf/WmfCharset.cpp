#include "media/wmf/WmfCharset.h"

#include "media/wmf/WmfCommand.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <array>
#include <map>
#include <mutex>
#include <string>

namespace wmf {

namespace {

struct CharsetEncoding {
  std::uint8_t charSet;
  const char* encoding;
  bool doubleByte;
};

constexpr std::array<CharsetEncoding, 18> kEncodings{{
    {CharacterSet::Ansi, "windows-1252", false},
    {CharacterSet::Default, "windows-1252", false},
    {CharacterSet::Mac, "macintosh", false},
    {CharacterSet::ShiftJis, "Shift_JIS", true},
    {CharacterSet::Hangul, "windows-949", true},
    {CharacterSet::Johab, "johab", true},
    {CharacterSet::Gb2312, "GBK", true},
    {CharacterSet::ChineseBig5, "Big5", true},
    {CharacterSet::Greek, "windows-1253", false},
    {CharacterSet::Turkish, "windows-1254", false},
    {CharacterSet::Vietnamese, "windows-1258", false},
    {CharacterSet::Hebrew, "windows-1255", false},
    {CharacterSet::Arabic, "windows-1256", false},
    {CharacterSet::Baltic, "windows-1257", false},
    {CharacterSet::Russian, "windows-1251", false},
    {CharacterSet::Thai, "windows-874", false},
    {CharacterSet::EastEurope, "windows-1250", false},
    {CharacterSet::Oem, "IBM437", false},
}};

// Character sets not listed (and unknown values) read as Western text.
const CharsetEncoding& encodingFor(std::uint8_t charSet) {
  for (const CharsetEncoding& entry : kEncodings) {
    if (entry.charSet == charSet) return entry;
  }
  return kEncodings[0];
}

using ByteTable = std::array<QString, 256>;

ByteTable buildTable(const char* encoding) {
  ByteTable table;
  QStringDecoder probe(encoding);
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    if (probe.isValid()) {
      QStringDecoder decoder(encoding);
      table[static_cast<std::size_t>(byte)] = decoder.decode(QByteArrayView(&c, 1));
    } else {
      table[static_cast<std::size_t>(byte)] = QString(QChar(static_cast<char16_t>(byte)));
    }
  }
  return table;
}

// One table per single-byte code page, built on first use.
const ByteTable& singleByteTable(const char* encoding) {
  static std::mutex mutex;
  static std::map<std::string, ByteTable> tables;
  const std::lock_guard lock(mutex);
  auto found = tables.find(encoding);
  if (found == tables.end()) found = tables.emplace(encoding, buildTable(encoding)).first;
  return found->second;
}

DecodedText decodeByTable(std::span<const std::byte> bytes, const ByteTable& table) {
  DecodedText text;
  text.characters.reserve(bytes.size());
  for (const std::byte b : bytes) {
    text.characters.push_back(table[static_cast<std::size_t>(b)]);
    text.byteCounts.push_back(1);
  }
  return text;
}

// Double-byte code pages: feeding the decoder one byte at a time shows which
// bytes make up each character (a lead byte yields nothing until its trail).
DecodedText decodeDoubleByte(std::span<const std::byte> bytes, const char* encoding) {
  DecodedText text;
  QStringDecoder decoder(encoding);
  if (!decoder.isValid()) return decodeByTable(bytes, singleByteTable("windows-1252"));
  std::size_t pending = 0;
  for (const std::byte b : bytes) {
    const char c = static_cast<char>(b);
    const QString out = decoder.decode(QByteArrayView(&c, 1));
    ++pending;
    if (out.isEmpty()) continue;
    text.characters.push_back(out);
    text.byteCounts.push_back(pending);
    pending = 0;
  }
  if (pending > 0) {
    text.characters.emplace_back();
    text.byteCounts.push_back(pending);
  }
  return text;
}

// The Symbol face's bytes stay as they are: the installed face that stands
// in for it keeps the symbol glyphs (Greek letters, mathematical signs) at
// the same codes, with the same widths.
DecodedText decodeSymbolFont(std::span<const std::byte> bytes) {
  DecodedText text;
  for (const std::byte b : bytes) {
    text.characters.push_back(QString(QChar(static_cast<char16_t>(b))));
    text.byteCounts.push_back(1);
  }
  return text;
}

// Other symbol fonts (dingbats) have no Unicode meaning and no stand-in:
// their bytes go to the private-use block, where symbol fonts keep them.
DecodedText decodePrivateUse(std::span<const std::byte> bytes) {
  DecodedText text;
  for (const std::byte b : bytes) {
    text.characters.push_back(QString(QChar(static_cast<char16_t>(0xF000 + static_cast<int>(b)))));
    text.byteCounts.push_back(1);
  }
  return text;
}

}  // namespace

bool isSymbolEncodedFace(const QString& face) {
  return face.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

bool isDingbatFace(const QString& face) {
  static const QStringList dingbats{"Wingdings", "Wingdings 2", "Wingdings 3",  "Webdings",
                                    "Marlett",   "MT Extra",    "ZapfDingbats", "Monotype Sorts"};
  return dingbats.contains(face, Qt::CaseInsensitive);
}

DecodedText decodeText(std::span<const std::byte> bytes, const FontValue& font) {
  if (isSymbolEncodedFace(font.face)) return decodeSymbolFont(bytes);
  if (font.logFont.charSet == CharacterSet::Symbol || isDingbatFace(font.face)) return decodePrivateUse(bytes);
  const CharsetEncoding& encoding = encodingFor(font.logFont.charSet);
  if (encoding.doubleByte) return decodeDoubleByte(bytes, encoding.encoding);
  return decodeByTable(bytes, singleByteTable(encoding.encoding));
}

QByteArray encodeText(const QString& text, std::uint8_t charSet) {
  if (charSet == CharacterSet::Symbol) {
    QByteArray bytes;
    for (const QChar c : text) bytes.append(static_cast<char>(c.unicode() & 0xFF));
    return bytes;
  }
  QStringEncoder encoder(encodingFor(charSet).encoding);
  if (!encoder.isValid()) return text.toLatin1();
  return encoder.encode(text);
}

QString decodeFacename(const QByteArray& bytes, std::uint8_t charSet) {
  const CharsetEncoding& encoding = encodingFor(charSet);
  QStringDecoder decoder(encoding.encoding);
  if (!decoder.isValid() || charSet == CharacterSet::Symbol) return QString::fromLatin1(bytes);
  return decoder.decode(bytes);
}

}  // namespace wmf
