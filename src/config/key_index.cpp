#include "config/key_index.h"

#include <bit>
#include <utility>

void KeyIndex::Grow(std::size_t rows) { Rebuild(std::bit_ceil(rows * 2)); }

void KeyIndex::Clear() {
  slots_.clear();
  size_ = 0;
  Reserve(1);
}

void KeyIndex::Rebuild(std::size_t capacity) {
  const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(capacity));
  mask_ = capacity - 1;
  shift_ = 64 - std::countr_zero(capacity);
  for (const Slot& slot : old) {
    if (slot.row) Place(slot);
  }
}

void KeyIndex::Place(Slot slot) {
  std::size_t i = Home(slot.tag);
  while (slots_[i].row) i = (i + 1) & mask_;
  slots_[i] = slot;
}
