#include "tools/content/ItemBundle.h"

#include "media/items/ItemHeader.h"

#include <QHash>

void ItemBundle::add(const QString& name, std::span<const std::byte> fileImage, const QString& description) {
  const std::vector<std::byte> item = packItem(fileImage);
  const QByteArray bytes(reinterpret_cast<const char*>(item.data()), static_cast<qsizetype>(item.size()));
  qsizetype offset = -1;
  for (const Entry& stored : entries_) {
    if (stored.size == bytes.size() && QByteArrayView(blob_).sliced(stored.offset, stored.size) == bytes) {
      offset = stored.offset;
      break;
    }
  }
  if (offset < 0) {
    offset = blob_.size();
    blob_.append(bytes);
  }
  entries_.push_back({name, offset, bytes.size(), description});
}

namespace {

// A string the assembler reads between double quotes.
QByteArray assemblerString(const QString& text) {
  QByteArray quoted;
  for (const char c : text.toUtf8()) {
    if (c == '"' || c == '\\') quoted.append('\\');
    quoted.append(c);
  }
  return quoted;
}

// A C++ string literal. Item names are UTF-8 ("frmProprietàAlimentari.Icon"),
// as is the generated source.
QByteArray cppString(const QString& text) {
  QByteArray literal("\"");
  for (const char c : text.toUtf8()) {
    if (c == '"' || c == '\\') literal.append('\\');
    literal.append(c);
  }
  return literal + '"';
}

}  // namespace

QByteArray ItemBundle::tableSource(const QString& blobPath) const {
  QByteArray source;
  source +=
      "// Made by olio-content from assets/items/manifest.tsv and the sources it\n"
      "// names; not to be edited. The items' bytes are in the blob beside it.\n\n"
      "#include \"media/items/BuiltInItems.h\"\n\n"
      "#include <array>\n\n";
  source +=
      "asm(R\"(\n"
      "  .section .rodata.olio_items, \"a\"\n"
      "  .balign 16\n"
      "  .globl olio_items_blob\n"
      "  .hidden olio_items_blob\n"
      "olio_items_blob:\n"
      "  .incbin \"" +
      assemblerString(blobPath) +
      "\"\n"
      "  .byte 0\n"
      "  .previous\n"
      ")\");\n\n";
  source += "extern \"C\" __attribute__((visibility(\"hidden\"))) const std::byte olio_items_blob[];\n\n";
  source += "std::span<const ItemEntry> builtInItemTable() {\n";
  source += "  static const std::array<ItemEntry, " + QByteArray::number(qsizetype(entries_.size())) + "> table = {{\n";
  for (const Entry& entry : entries_) {
    source += "      {" + cppString(entry.name) + ", {olio_items_blob + " + QByteArray::number(entry.offset) + ", " +
              QByteArray::number(entry.size) + "}, " + cppString(entry.description) + "},\n";
  }
  source += "  }};\n  return table;\n}\n";
  return source;
}
