// The hash index of a table: open addressing with linear probing over (tag, reference) pairs of
// eight bytes, filled up to a fixed share of its slots. The tag is the key itself for an int key,
// and a hash of it for a text key; the reference names the row, in a way that only the table reads.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

class KeyIndex {
 public:
  // The reference of no row, held by an empty slot.
  static constexpr std::uint32_t kNone = 0;

  KeyIndex() { Clear(); }

  // The reference under `tag` that `matches` accepts, or kNone.
  template <class Matches>
  std::uint32_t Find(std::uint32_t tag, Matches matches) const {
    for (std::size_t i = Home(tag);; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.ref == kNone || (slot.tag == tag && matches(slot.ref))) return slot.ref;
    }
  }

  // Asks for the slot where a search for `tag` begins, ahead of the search: with many rows the
  // index is larger than the processor's caches, and reading it waits for memory.
  void Prefetch(std::uint32_t tag) const { __builtin_prefetch(&slots_[Home(tag)], 1); }
  // Adds the reference unless one under `tag` that `matches` accepts is there already.
  template <class Matches>
  bool Insert(std::uint32_t tag, std::uint32_t ref, Matches matches) {
    Reserve(size_ + 1);
    return InsertReserved(tag, ref, matches);
  }
  // The same, where Reserve has made room for it.
  template <class Matches>
  bool InsertReserved(std::uint32_t tag, std::uint32_t ref, Matches matches) {
    for (std::size_t i = Home(tag);; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      if (slot.ref == kNone) {
        slot = {tag, ref};
        ++size_;
        return true;
      }
      if (slot.tag == tag && matches(slot.ref)) return false;
    }
  }
  void Reserve(std::size_t rows) {
    if (rows > most_) Grow(rows);
  }
  void Clear();
  std::size_t Size() const { return size_; }

 private:
  struct Slot {
    std::uint32_t tag = 0;
    std::uint32_t ref = kNone;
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
  // The most rows that the slots take before they grow.
  std::size_t most_ = 0;
};
