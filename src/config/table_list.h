// The list of a table cell, in one pointer: it reads like a const std::vector and converts to
// one or to a std::span. Its count lies just before its elements. A loaded row's list is held by
// its table, in the table's arena; a list that is assigned or copied holds its own elements.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

// Storage that lives as long as its table, for what the table's loaded rows point to.
class TableArena {
 public:
  // Chunks start at this alignment and sizes are rounded up to it, so each address handed out has
  // it too.
  static constexpr std::size_t kAlign = 8;

  TableArena() = default;
  TableArena(TableArena&&) noexcept = default;
  TableArena& operator=(TableArena&&) noexcept = default;

  // `bytes` aligned to kAlign.
  void* Allocate(std::size_t bytes) {
    // Rounds up to a multiple of 8: 20 becomes 27 & ~7 = 24, and 24 stays 24.
    bytes = (bytes + kAlign - 1) & ~(kAlign - 1);
    if (bytes > static_cast<std::size_t>(end_ - at_)) [[unlikely]]
      Grow(bytes);
    return std::exchange(at_, at_ + bytes);
  }

 private:
  static constexpr std::size_t kLeastChunk = 4096;
  static constexpr std::size_t kMostChunk = std::size_t{1} << 20;

  // Whatever is left of the current chunk is given up. Earlier chunks stay where they are, so
  // pointers already handed out remain valid.
  void Grow(std::size_t bytes) {
    next_ = std::min(next_ * 2, kMostChunk);
    // Starting from 2048, the first call doubles next_ to 4096. A request for 10000 bytes then
    // gets a chunk of just 10000, and the following call goes on from 4096 to 8192.
    const std::size_t size = std::max(bytes, next_);
    at_ = chunks_.emplace_back(new (std::align_val_t(kAlign)) std::byte[size]).get();
    end_ = at_ + size;
  }

  // The chunks come from the aligned operator new[], so they must go back through the matching
  // aligned delete, which the default deleter for std::byte would not call.
  struct Free {
    void operator()(std::byte* bytes) const noexcept {
      ::operator delete[](bytes, std::align_val_t(kAlign));
    }
  };

  std::vector<std::unique_ptr<std::byte[], Free>> chunks_;
  std::byte* at_ = nullptr;
  std::byte* end_ = nullptr;
  std::size_t next_ = kLeastChunk / 2;
};

// What lies before a list's elements.
struct TableListHeader {
  std::uint32_t size;
  std::uint32_t owned;
};
// Default-constructed lists of every element type share this header. With owned at 0, no
// destructor tries to free it.
inline constexpr TableListHeader kEmptyTableList{0, 0};

template <class T>
class TableList {
  // Elements start right after the 8-byte header in a block aligned to 8, so a stricter alignment
  // could not be met.
  static_assert(alignof(T) <= sizeof(TableListHeader));

 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = const T&;
  using const_reference = const T&;
  using pointer = const T*;
  using const_pointer = const T*;
  using iterator = const T*;
  using const_iterator = const T*;
  using reverse_iterator = std::reverse_iterator<const T*>;
  using const_reverse_iterator = reverse_iterator;

  static constexpr std::size_t kHeader = sizeof(TableListHeader);

  TableList() noexcept : items_(ItemsAfter(&kEmptyTableList)) {}
  // The delegated constructor has finished before Assign runs, so if Assign throws, the destructor
  // runs too and must find a valid list. Assign therefore sets items_ last.
  TableList(std::initializer_list<T> items) : TableList() { Assign(items.begin(), items.size()); }
  template <class U>
    requires std::constructible_from<T, const U&>
  TableList(const std::vector<U>& items) : TableList() {
    Assign(items.data(), items.size());
  }
  TableList(std::span<const T> items) : TableList() { Assign(items.data(), items.size()); }
  TableList(const TableList& other) : TableList() { Assign(other.data(), other.size()); }
  // Takes over the pointer, in an arena or not, and leaves other empty. A list moved out of a
  // loaded row still depends on the arena.
  TableList(TableList&& other) noexcept : TableList() { std::swap(items_, other.items_); }
  // The copy is complete before the swap, so a throwing copy leaves this list as it was, and
  // self-assignment works.
  TableList& operator=(const TableList& other) { return *this = TableList(other); }
  TableList& operator=(TableList&& other) noexcept {
    std::swap(items_, other.items_);
    return *this;
  }
  ~TableList() {
    const TableListHeader& header = Header();
    // Elements in an arena are not destroyed here; their memory goes with the arena.
    if (!header.owned) return;
    std::destroy_n(items_, header.size);
    ::operator delete(const_cast<TableListHeader*>(&header), std::align_val_t(kHeader));
  }

  size_type size() const noexcept { return Header().size; }
  bool empty() const noexcept { return size() == 0; }
  const T* data() const noexcept { return items_; }
  const T* begin() const noexcept { return items_; }
  const T* end() const noexcept { return items_ + size(); }
  const T* cbegin() const noexcept { return begin(); }
  const T* cend() const noexcept { return end(); }
  reverse_iterator rbegin() const noexcept { return reverse_iterator(end()); }
  reverse_iterator rend() const noexcept { return reverse_iterator(begin()); }
  const T& operator[](size_type at) const noexcept { return items_[at]; }
  const T& at(size_type at) const {
    if (at >= size()) throw std::out_of_range("TableList::at");
    return items_[at];
  }
  const T& front() const noexcept { return items_[0]; }
  const T& back() const noexcept { return items_[size() - 1]; }

  operator std::span<const T>() const noexcept { return {items_, size()}; }
  template <class U>
    requires std::constructible_from<U, const T&>
  operator std::vector<U>() const {
    return std::vector<U>(begin(), end());
  }
  std::vector<T> vector() const { return std::vector<T>(begin(), end()); }

  friend bool operator==(const TableList& a, const TableList& b) {
    return std::ranges::equal(a, b);
  }
  template <class U>
  friend bool operator==(const TableList& a, const std::vector<U>& b) {
    return std::ranges::equal(a, b);
  }

 private:
  friend class ReadStream;

  // Storage for `size` elements in the table's arena, which must outlive the list; the caller
  // constructs them. The list must own nothing.
  T* PlaceInArena(TableArena& arena, std::size_t size) {
    // Three 4-byte elements ask for 8 + 12 = 20 bytes, which the arena rounds up to 24.
    auto* header = static_cast<TableListHeader*>(arena.Allocate(kHeader + size * sizeof(T)));
    *header = {static_cast<std::uint32_t>(size), 0};
    items_ = ItemsAfter(header);
    return items_;
  }

  static T* ItemsAfter(const TableListHeader* header) noexcept {
    return reinterpret_cast<T*>(const_cast<TableListHeader*>(header) + 1);
  }
  // Works for an empty list as well, since items_ then points just past a header with size 0.
  const TableListHeader& Header() const noexcept {
    return *(reinterpret_cast<const TableListHeader*>(items_) - 1);
  }

  // Replaces items_ without freeing what it pointed to, so it is for a list that owns nothing, as
  // in the constructors.
  template <class U>
  void Assign(const U* items, std::size_t size) {
    if (size == 0) return;
    if (size > UINT32_MAX) throw std::length_error("TableList: too long");
    void* block = ::operator new(kHeader + size * sizeof(T), std::align_val_t(kHeader));
    auto* header = static_cast<TableListHeader*>(block);
    T* first = ItemsAfter(header);
    std::size_t made = 0;
    try {
      // made counts the finished elements, so a conversion that throws at the third leaves the
      // catch block exactly two to destroy.
      for (; made < size; ++made) std::construct_at(first + made, T(items[made]));
    } catch (...) {
      std::destroy_n(first, made);
      ::operator delete(block, std::align_val_t(kHeader));
      throw;
    }
    *header = {static_cast<std::uint32_t>(size), 1};
    items_ = first;
  }

  T* items_;
};
