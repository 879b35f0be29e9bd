#pragma once
// A metafile's object table: the pens, brushes, fonts and other objects the
// records create, select and delete by index. WMF records put a new object
// into the lowest free slot; EMF records name the slot themselves.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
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
  static constexpr std::size_t kBitsPerWord = 64;

  std::size_t lowestFreeSlot() const;
  void growTo(std::size_t slotCount);
  void markTaken(std::size_t index, bool taken);

  std::size_t limit_;
  std::vector<std::optional<Object>> slots_;
  // One bit a slot, set while it holds an object. A record may name a slot
  // far past the last one: growing to it is one allocation, not one per
  // slot, and the lowest free slot is found a word at a time.
  std::vector<std::uint64_t> taken_;
};

template <typename Object>
std::size_t HandleTable<Object>::lowestFreeSlot() const {
  for (std::size_t word = 0; word < taken_.size(); ++word) {
    if (taken_[word] == ~std::uint64_t{0}) continue;
    const std::size_t slot = word * kBitsPerWord + static_cast<std::size_t>(std::countr_one(taken_[word]));
    return slot < slots_.size() ? slot : slots_.size();
  }
  return slots_.size();
}

template <typename Object>
void HandleTable<Object>::growTo(std::size_t slotCount) {
  if (slots_.size() >= slotCount) return;
  slots_.resize(slotCount);
  taken_.resize((slotCount + kBitsPerWord - 1) / kBitsPerWord, 0);
}

template <typename Object>
void HandleTable<Object>::markTaken(std::size_t index, bool taken) {
  const std::uint64_t bit = std::uint64_t{1} << (index % kBitsPerWord);
  if (taken) {
    taken_[index / kBitsPerWord] |= bit;
  } else {
    taken_[index / kBitsPerWord] &= ~bit;
  }
}

template <typename Object>
void HandleTable<Object>::addToLowestFree(Object object) {
  const std::size_t slot = lowestFreeSlot();
  if (slot >= limit_) return;
  growTo(slot + 1);
  slots_[slot].emplace(std::move(object));
  markTaken(slot, true);
}

template <typename Object>
void HandleTable<Object>::put(std::size_t index, Object object) {
  if (index >= limit_) return;
  growTo(index + 1);
  slots_[index].emplace(std::move(object));
  markTaken(index, true);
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
  markTaken(index, false);
}

}  // namespace gdi
