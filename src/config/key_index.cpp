/*
 * Sizes and refills the slots of the index. Growing and clearing both end in Rebuild, which places
 * the old entries afresh because a new capacity changes their home slots. At most half the slots
 * are filled, so a probe always meets an empty one and ends.
 */
#include "config/key_index.h"

#include <bit>
#include <new>
#include <type_traits>
#include <utility>

namespace {

// The most that the index is filled: kFillAbove slots in kFillBelow.
constexpr std::size_t kFillAbove = 1;
constexpr std::size_t kFillBelow = 2;

}  // namespace

void KeyIndex::Grow(std::size_t rows) {
  // Rounds up to a power of two, which the mask and shift rely on: 5 rows need 10 slots and get
  // 16, with room for 8 rows.
  Rebuild(std::bit_ceil((rows * kFillBelow + kFillAbove - 1) / kFillAbove));
}

void KeyIndex::Clear() {
  slots_.reset();
  capacity_ = 0;
  size_ = 0;
  most_ = 0;
  // Leaves two empty slots instead of none, because Find reads a slot without checking that there
  // are any.
  Reserve(1);
}

void KeyIndex::Rebuild(std::size_t capacity) {
  // A slot of zeros is empty.
  static_assert(std::is_trivially_copyable_v<Slot>);
  auto* fresh = static_cast<Slot*>(std::calloc(capacity, sizeof(Slot)));
  // Thrown before a member changes, so a failed growth keeps the old entries.
  if (!fresh) throw std::bad_alloc();
  const std::unique_ptr<Slot[], Free> old =
      std::exchange(slots_, std::unique_ptr<Slot[], Free>(fresh));
  const std::size_t old_capacity = std::exchange(capacity_, capacity);
  mask_ = capacity - 1;
  most_ = capacity * kFillAbove / kFillBelow;
  // Keeps just the top bits of the 64-bit hash: 16 slots give a shift of 60 and homes 0 to 15.
  shift_ = 64 - std::countr_zero(capacity);
  for (std::size_t i = 0; i < old_capacity; ++i) {
    if (old[i].ref != kNone) Place(old[i]);
  }
}

void KeyIndex::Place(Slot slot) {
  std::size_t i = Home(slot.tag);
  while (slots_[i].ref != kNone) i = (i + 1) & mask_;
  slots_[i] = slot;
}
