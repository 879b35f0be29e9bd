#include "tools/items/ItemListing.h"

#include "media/items/ItemDecoder.h"
#include "media/items/ItemKind.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::string_view contentOf(std::span<const std::byte> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Items holding equal bytes form one image, numbered in table order.
struct ImageGroups {
  std::map<std::string_view, int> numberOf;
  std::vector<std::vector<std::string_view>> names;

  int add(std::span<const std::byte> image, std::string_view name) {
    const auto [found, added] = numberOf.try_emplace(contentOf(image), static_cast<int>(names.size()));
    if (added) names.emplace_back();
    names[static_cast<std::size_t>(found->second)].push_back(name);
    return found->second;
  }
};

std::string describeSize(std::span<const std::byte> image) {
  const auto picture = decodeItemPicture(image);
  if (!picture) return "error: " + picture.error().message;
  const QSize twips = picture.value()->naturalSizeTwips();
  const QSize pixels = picture.value()->sizeInPixels();
  char text[64];
  std::snprintf(text, sizeof text, "%dx%d twips, %dx%d px", twips.width(), twips.height(), pixels.width(),
                pixels.height());
  return text;
}

void printSharedImages(const ImageGroups& groups, std::FILE* out) {
  bool header = false;
  for (std::size_t i = 0; i < groups.names.size(); ++i) {
    if (groups.names[i].size() < 2) continue;
    if (!std::exchange(header, true)) std::fprintf(out, "\nimages under several names:\n");
    std::fprintf(out, "  image %zu (%zu names):", i + 1, groups.names[i].size());
    for (const std::string_view name : groups.names[i]) {
      std::fprintf(out, " %.*s", static_cast<int>(name.size()), name.data());
    }
    std::fprintf(out, "\n");
  }
}

}  // namespace

void listItems(const ItemStore& store, int designedCount, std::FILE* out) {
  ImageGroups groups;
  std::size_t totalBytes = 0;
  for (const ItemEntry& entry : store.entries()) {
    const auto image = store.fileImage(entry.name);
    std::fprintf(out, "%-44.*s ", static_cast<int>(entry.name.size()), entry.name.data());
    if (!image) {
      std::fprintf(out, "%s\n", image.error().message.c_str());
      continue;
    }
    const auto kind = detectItemKind(image.value());
    const int number = groups.add(image.value(), entry.name);
    totalBytes += image->size();
    std::fprintf(out, "%-18s %-30s %8zu bytes  image %d\n",
                 kind ? std::string(itemKindName(kind.value())).c_str() : "unknown",
                 describeSize(image.value()).c_str(), image->size(), number + 1);
  }
  printSharedImages(groups, out);
  std::fprintf(out, "\nauthored %zu / %d items, %zu distinct images, %zu bytes of file images\n",
               store.entries().size(), designedCount, groups.names.size(), totalBytes);
}
