#include "media/items/EmbeddedPictureLibrary.h"

#include "base/BrokenInvariant.h"
#include "media/UnneededPages.h"
#include "media/items/ItemDecoder.h"

#include <QPixmap>

namespace {

std::string_view imageKey(std::span<const std::byte> fileImage) {
  return {reinterpret_cast<const char*>(fileImage.data()), fileImage.size()};
}

[[noreturn]] void fail(std::string_view itemName, const MediaError& error) {
  throw BrokenInvariant(itemError(itemName, error.message).message);
}

}  // namespace

std::optional<std::span<const std::byte>> EmbeddedPictureLibrary::fileImageOrNothing(std::string_view itemName) const {
  if (!items_.contains(itemName)) return std::nullopt;
  auto image = items_.fileImage(itemName);
  if (!image) throw BrokenInvariant(image.error().message);
  return image.value();
}

SharedPicture EmbeddedPictureLibrary::picture(std::string_view itemName) const {
  const auto fileImage = fileImageOrNothing(itemName);
  if (!fileImage) return nullptr;
  const std::string_view key = imageKey(*fileImage);
  if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;
  const bool programsOwn = bytes_ == ItemBytes::ProgramsOwn;
  auto decoded = programsOwn ? decodeLastingItemPicture(*fileImage) : decodeItemPicture(*fileImage);
  if (!decoded) fail(itemName, decoded.error());
  if (!decoded.value()) fail(itemName, MediaError{"the decoder gave no picture"});
  // What the decoder read of the item is not read again (a bitmap reads its
  // pixels again when drawn): its pages need not stay in memory.
  if (programsOwn) letPagesGo(*fileImage);
  return pictures_.emplace(key, std::move(decoded.value())).first->second;
}

std::optional<QCursor> EmbeddedPictureLibrary::cursor(std::string_view itemName) const {
  const auto fileImage = fileImageOrNothing(itemName);
  if (!fileImage) return std::nullopt;
  const std::string_view key = imageKey(*fileImage);
  if (const auto found = cursors_.find(key); found != cursors_.end()) return found->second;
  const auto decoded = decodeItemCursor(*fileImage);
  if (!decoded) fail(itemName, decoded.error());
  const QCursor made(QPixmap::fromImage(decoded->image), decoded->hotSpot.x(), decoded->hotSpot.y());
  return cursors_.emplace(key, made).first->second;
}

QIcon EmbeddedPictureLibrary::icon(std::string_view itemName) const {
  const auto fileImage = fileImageOrNothing(itemName);
  if (!fileImage) return {};
  const std::string_view key = imageKey(*fileImage);
  if (const auto found = icons_.find(key); found != icons_.end()) return found->second;
  const auto decoded = decodeItemIcon(*fileImage);
  if (!decoded) fail(itemName, decoded.error());
  // The window system picks the size it needs: 16 x 16 or 32 x 32.
  QIcon made;
  for (const QImage& image : decoded.value()) made.addPixmap(QPixmap::fromImage(image));
  return icons_.emplace(key, made).first->second;
}

QString EmbeddedPictureLibrary::description(std::string_view itemName) const {
  const ItemEntry* entry = items_.find(itemName);
  if (entry == nullptr) return {};
  return QString::fromUtf8(entry->description.data(), static_cast<qsizetype>(entry->description.size()));
}
