#include "config/key_index.h"

#include <bit>
#include <new>
#include <type_traits>
#include <utility>

void KeyIndex::Grow(std::size_t rows) { Rebuild(std::bit_ceil(rows * 2)); }

void KeyIndex::Clear() {
  slots_.reset();
  capacity_ = 0;
  size_ = 0;
  Reserve(1);
}

void KeyIndex::Rebuild(std::size_t capacity) {
  // A slot of zeros is empty.
  static_assert(std::is_trivially_copyable_v<Slot>);
  auto* fresh = static_cast<Slot*>(std::calloc(capacity, sizeof(Slot)));
  if (!fresh) throw std::bad_alloc();
  const std::unique_ptr<Slot[], Free> old =
      std::exchange(slots_, std::unique_ptr<Slot[], Free>(fresh));
  const std::size_t old_capacity = std::exchange(capacity_, capacity);
  mask_ = capacity - 1;
  shift_ = 64 - std::countr_zero(capacity);
  for (std::size_t i = 0; i < old_capacity; ++i) {
    if (old[i].row) Place(old[i]);
  }
}

void KeyIndex::Place(Slot slot) {
  std::size_t i = Home(slot.tag);
  while (slots_[i].row) i = (i + 1) & mask_;
  slots_[i] = slot;
}
