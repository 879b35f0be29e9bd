#pragma once
// The built items as the program embeds them: one blob holding every
// distinct item (8-byte header, then the file image) once, and a table of
// names pointing into it. Byte-identical items are stored once, whatever
// their names.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <span>
#include <vector>

class ItemBundle {
 public:
  struct Entry {
    QString name;
    qsizetype offset = 0;  // of the item's header in the blob
    qsizetype size = 0;    // header and file image
    QString description;   // what the picture shows, in Italian
  };

  // Adds `fileImage` under `name`; the same bytes added before are not stored again.
  void add(const QString& name, std::span<const std::byte> fileImage, const QString& description = {});

  const QByteArray& blob() const { return blob_; }
  const std::vector<Entry>& entries() const { return entries_; }

  // The C++ source of the program's item table: the blob pulled in by the
  // assembler from `blobPath`, and each name with its place in it.
  QByteArray tableSource(const QString& blobPath) const;

 private:
  QByteArray blob_;
  std::vector<Entry> entries_;
};
