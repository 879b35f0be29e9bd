#pragma once
// A metafile's object table: the pens, brushes, fonts and other objects the
// records create, select and delete by index. WMF records put a new object
// into the lowest free slot; EMF records name the slot themselves.

#include <cstddef>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace gdi {

template <typename Object>
class HandleTable {
 public:
  // At most `slotCount` slots; indices from there on name nothing.
  explicit HandleTable(std::size_t slotCount) : limit_(slotCount) {}

  // Into the lowest free slot; nothing happens when every slot is taken.
  void addToLowestFree(Object object);
  // Into slot `index`, replacing what was there.
  void put(std::size_t index, Object object);
  // The object in slot `index`, or nothing for an empty or unknown slot.
  const Object* find(std::size_t index) const;
  void remove(std::size_t index);

 private:
  std::size_t limit_;
  std::vector<std::optional<Object>> slots_;
  std::set<std::size_t> freeSlots_;  // empty slots below slots_.size(), lowest first
};

template <typename Object>
void HandleTable<Object>::addToLowestFree(Object object) {
  if (!freeSlots_.empty()) {
    slots_[*freeSlots_.begin()].emplace(std::move(object));
    freeSlots_.erase(freeSlots_.begin());
  } else if (slots_.size() < limit_) {
    slots_.emplace_back(std::in_place, std::move(object));
  }
}

template <typename Object>
void HandleTable<Object>::put(std::size_t index, Object object) {
  if (index >= limit_) return;
  while (slots_.size() <= index) {
    freeSlots_.insert(slots_.size());
    slots_.emplace_back();
  }
  slots_[index].emplace(std::move(object));
  freeSlots_.erase(index);
}

template <typename Object>
const Object* HandleTable<Object>::find(std::size_t index) const {
  if (index >= slots_.size() || !slots_[index]) return nullptr;
  return &*slots_[index];
}

template <typename Object>
void HandleTable<Object>::remove(std::size_t index) {
  if (index >= slots_.size() || !slots_[index]) return;
  slots_[index].reset();
  freeSlots_.insert(index);
}

}  // namespace gdi
