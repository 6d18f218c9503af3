// The hash index of a table: open addressing over (tag, row) pairs, never more than half full.
// The tag is the key itself for an int key, and a hash of it for a text key.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

class KeyIndex {
 public:
  KeyIndex() { Clear(); }

  // The row under `tag` that `matches` accepts, or null.
  template <class Matches>
  const void* Find(std::uint32_t tag, Matches matches) const {
    for (std::size_t i = Home(tag);; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (!slot.row || (slot.tag == tag && matches(slot.row))) return slot.row;
    }
  }

  // Asks for the slot where a search for `tag` begins, ahead of the search: with many rows the
  // index is larger than the processor's caches, and reading it waits for memory.
  void Prefetch(std::uint32_t tag) const { __builtin_prefetch(&slots_[Home(tag)], 1); }
  // Adds the row unless a row under `tag` that `matches` accepts is there already.
  template <class Matches>
  bool Insert(std::uint32_t tag, const void* row, Matches matches) {
    Reserve(size_ + 1);
    for (std::size_t i = Home(tag);; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      if (!slot.row) {
        slot = {row, tag};
        ++size_;
        return true;
      }
      if (slot.tag == tag && matches(slot.row)) return false;
    }
  }
  void Reserve(std::size_t rows) {
    if (rows * 2 > capacity_) Grow(rows);
  }
  void Clear();

 private:
  struct Slot {
    const void* row = nullptr;
    std::uint32_t tag = 0;
  };

  // Fibonacci hashing, because keys come in runs and in multiples of powers of ten.
  std::size_t Home(std::uint32_t tag) const { return (tag * 0x9E3779B97F4A7C15u) >> shift_; }
  void Grow(std::size_t rows);
  void Rebuild(std::size_t capacity);
  void Place(Slot slot);

  struct Free {
    void operator()(Slot* slots) const noexcept { std::free(slots); }
  };

  // Zeroed by the allocator, which for a large index is the system's zeroed pages.
  std::unique_ptr<Slot[], Free> slots_;
  std::size_t capacity_ = 0;
  std::size_t mask_ = 0;
  int shift_ = 0;
  std::size_t size_ = 0;
};
