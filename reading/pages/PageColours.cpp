/*
 * Turns a colour word into a QColor: a leading '#' sends it to parseHex, anything else is looked
 * up by name without regard to case, and a word that matches neither gives nothing.
 */
#include "reading/pages/PageColours.h"

#include <array>
#include <utility>

namespace pages {

namespace {

// The sixteen colours of a 16-colour display, and a few the pages use.
constexpr std::array<std::pair<QStringView, QRgb>, 22> kNamedColours{{
    {u"black", 0x000000},    {u"white", 0xFFFFFF},     {u"red", 0xFF0000},       {u"green", 0x008000},
    {u"lime", 0x00FF00},     {u"blue", 0x0000FF},      {u"yellow", 0xFFFF00},    {u"cyan", 0x00FFFF},
    {u"magenta", 0xFF00FF},  {u"maroon", 0x800000},    {u"darkgreen", 0x006400}, {u"navy", 0x000080},
    {u"darkblue", 0x000080}, {u"olive", 0x808000},     {u"purple", 0x800080},    {u"teal", 0x008080},
    {u"grey", 0x808080},     {u"gray", 0x808080},      {u"silver", 0xC0C0C0},    {u"lightgrey", 0xE0E0E0},
    {u"orange", 0xFF8000},   {u"palegreen", 0xC0FFC0},
}};

std::optional<QColor> parseHex(QStringView word) {
  // Seven characters are the '#' and two digits each for red, green and blue, so "#F00" is
  // refused.
  if (word.size() != 7) return std::nullopt;
  bool ok = false;
  const uint value = word.mid(1).toUInt(&ok, 16);
  if (!ok) return std::nullopt;
  // fromRgb ignores the top byte, which is zero here, so the colour is opaque.
  return QColor::fromRgb(static_cast<QRgb>(value));
}

}  // namespace

std::optional<QColor> parseColour(QStringView word) {
  if (word.startsWith(u'#')) return parseHex(word);
  for (const auto& [name, rgb] : kNamedColours) {
    if (word.compare(name, Qt::CaseInsensitive) == 0) return QColor::fromRgb(rgb);
  }
  return std::nullopt;
}

}  // namespace pages
