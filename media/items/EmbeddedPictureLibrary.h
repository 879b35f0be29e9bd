#pragma once
// The picture library over the items built into the program (or any item
// store): decodes an item the first time a screen asks for it and hands out
// the same decoded object from then on.
//
// Items are shared by image, not by name: byte-identical items (all 63
// cursor items are one image) decode once and give one object. Decoded
// pictures, cursors and icons live as long as the library, as loaded screens
// live to the end of the run.
//
// What each call gives:
//   - a name with no item: nothing (nullptr, nullopt, an empty icon); the
//     screen then shows no picture, the arrow cursor, the default icon;
//   - an item that cannot be decoded: a BrokenInvariant carrying the error
//     ("item frmX.Image1.Picture: BMP: ..."). The items are fixed data the
//     content compiler decoded when the program was built, so they never
//     fail; if one does (a damaged build, no memory), the screen registry
//     turns the exception into the platform's error message.
//
// Not thread-safe: the user-interface thread alone loads screens.

#include "media/PictureLibrary.h"
#include "media/items/ItemStore.h"

#include <span>
#include <string_view>
#include <unordered_map>

class EmbeddedPictureLibrary final : public PictureLibrary {
 public:
  // Whose bytes the store's items are. The program's own, built into its
  // read-only data, outlast everything and are never written: a bitmap then
  // reads its pixels only when first drawn and lets them go when its screen
  // is hidden, and the pages of what was decoded may leave memory.
  enum class ItemBytes { Borrowed, ProgramsOwn };

  explicit EmbeddedPictureLibrary(const ItemStore& items, ItemBytes bytes = ItemBytes::Borrowed)
      : items_(items), bytes_(bytes) {}

  SharedPicture picture(std::string_view itemName) const override;
  std::optional<QCursor> cursor(std::string_view itemName) const override;
  QIcon icon(std::string_view itemName) const override;
  QString description(std::string_view itemName) const override;

  const ItemStore& items() const { return items_; }

 private:
  // The named item's file image; nothing for a missing name; throws for a bad header.
  std::optional<std::span<const std::byte>> fileImageOrNothing(std::string_view itemName) const;

  const ItemStore& items_;
  ItemBytes bytes_;
  // Keyed by the file image's bytes (views into the store's static data), so
  // equal bytes find the same entry wherever they are stored.
  mutable std::unordered_map<std::string_view, SharedPicture> pictures_;
  mutable std::unordered_map<std::string_view, QCursor> cursors_;
  mutable std::unordered_map<std::string_view, QIcon> icons_;
};
