#pragma once
// The items built into the program, by name: "<screen>.<property>" for a
// property of a screen ("frmProgetto.Icon"), "<screen>.<control>.<property>"
// for a property of a control ("frmTitolo.imgBandiera01.Picture").
//
// The store looks items up; it copies nothing. Each entry's bytes are the
// whole item (header and file image) in static data, and a byte-identical
// image is kept once with several names pointing to it.

#include "media/MediaResult.h"

#include <cstddef>
#include <map>
#include <span>
#include <string_view>

struct ItemEntry {
  std::string_view name;
  std::span<const std::byte> item;  // ItemHeader, then the file image
  std::string_view description{};   // what the picture shows, in Italian (UTF-8); may be empty
};

class ItemStore {
 public:
  ItemStore() = default;
  // Names are unique; should a table list one twice, the first entry counts.
  explicit ItemStore(std::span<const ItemEntry> entries);

  std::span<const ItemEntry> entries() const { return entries_; }
  const ItemEntry* find(std::string_view name) const;
  bool contains(std::string_view name) const { return find(name) != nullptr; }

  // The named item's file image. A missing name or a bad header is an error
  // that names the item: "item frmX.Image1.Picture: ...".
  MediaResult<std::span<const std::byte>> fileImage(std::string_view name) const;

 private:
  std::span<const ItemEntry> entries_;
  std::map<std::string_view, const ItemEntry*, std::less<>> byName_;
};

// "item <name>: <message>", the form every error about an item takes.
MediaError itemError(std::string_view name, std::string_view message);
