// The text of a table cell, in one pointer. It reads like a const std::string and converts to one
// where a caller needs one. The bytes end in a NUL, for c_str(), and their size lies just before
// them: a loaded row's text is its bytes in the file that its table keeps, after their 16-bit
// count, so loading copies nothing. A text that is assigned or copied holds its own bytes.
#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

class TableText {
 public:
  using traits_type = std::char_traits<char>;
  using value_type = char;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using const_reference = const char&;
  using reference = const char&;
  using const_iterator = const char*;
  using iterator = const_iterator;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;
  static constexpr size_type npos = std::string_view::npos;

  // The word before a text's bytes: below kLong it is the size itself, as a file stores it.
  // Otherwise a 32-bit size comes before it, and the word says whether the text owns its bytes.
  static constexpr std::uint16_t kLong = 0x8000;
  // The table writer refuses texts longer than 32767 bytes, so a size stored in a file stays below
  // 0x8000 and cannot be mistaken for either marker.
  static constexpr std::uint16_t kOwned = 0x8001;
  static constexpr std::size_t kLongHeader = sizeof(std::uint32_t) + sizeof(std::uint16_t);

  // Points past the two zero bytes of kEmpty that read as a size of 0, at its third byte, the NUL.
  // An empty text thus needs no allocation and c_str() still works.
  TableText() noexcept : bytes_(kEmpty + sizeof(std::uint16_t)) {}
  // Explicit, so that a choice between a text and a std::string falls on the std::string.
  explicit TableText(std::string_view text) : TableText() { Assign(text); }
  // The pointer must not be null, since std::string_view measures the text by looking for its NUL.
  TableText(const char* text) : TableText(std::string_view(text)) {}
  // Copying a loaded row's text gives one with its own bytes, which may outlive the table.
  TableText(const TableText& other) : TableText(other.view()) {}
  // A moved text keeps its pointer, so one taken from a loaded row still depends on the table. The
  // other text becomes empty.
  TableText(TableText&& other) noexcept : TableText() { std::swap(bytes_, other.bytes_); }
  TableText& operator=(const TableText& other) { return *this = TableText(other); }
  TableText& operator=(TableText&& other) noexcept {
    std::swap(bytes_, other.bytes_);
    return *this;
  }
  // The new bytes are copied before the old ones are released, so the argument may be a view into
  // this very text, as in t = t.view().substr(1).
  TableText& operator=(std::string_view text) { return *this = TableText(text); }
  TableText& operator=(const char* text) { return *this = TableText(text); }
  TableText& operator=(const std::string& text) { return *this = TableText(text); }
  ~TableText() {
    // kOwned marks a block from Assign, which begins 6 bytes before the text. Loaded and empty
    // texts have a smaller word and are left alone.
    if (Word() == kOwned) delete[] (bytes_ - kLongHeader);
  }

  const char* data() const noexcept { return bytes_; }
  const char* c_str() const noexcept { return bytes_; }
  size_type size() const noexcept {
    const std::uint16_t word = Word();
    // A loaded "abc" has the word 3, which is the answer. An assigned "abc" has 0x8001, so its 3
    // is read from the 32 bits further back.
    if (word < kLong) [[likely]]
      return word;
    std::uint32_t size;
    std::memcpy(&size, bytes_ - kLongHeader, sizeof size);
    return size;
  }
  size_type length() const noexcept { return size(); }
  bool empty() const noexcept { return size() == 0; }

  std::string_view view() const noexcept { return {bytes_, size()}; }
  operator std::string_view() const noexcept { return view(); }
  std::string str() const { return std::string(view()); }
  operator std::string() const { return str(); }

  const_iterator begin() const noexcept { return bytes_; }
  const_iterator end() const noexcept { return bytes_ + size(); }
  const_iterator cbegin() const noexcept { return begin(); }
  const_iterator cend() const noexcept { return end(); }
  const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }
  // Unchecked. The index size() reads the closing NUL, which at() refuses.
  const char& operator[](size_type at) const noexcept { return bytes_[at]; }
  const char& at(size_type at) const {
    if (at >= size()) throw std::out_of_range("TableText::at");
    return bytes_[at];
  }
  const char& front() const noexcept { return bytes_[0]; }
  const char& back() const noexcept { return bytes_[size() - 1]; }

  // A copy, as std::string gives.
  std::string substr(size_type at = 0, size_type count = npos) const {
    // Throws std::out_of_range when at is beyond size(); at equal to size() gives an empty string.
    return std::string(view().substr(at, count));
  }
  // The searches and comparisons of std::string_view.
  template <class... Args>
  size_type find(Args&&... args) const {
    return view().find(Forward(std::forward<Args>(args))...);
  }
  template <class... Args>
  size_type rfind(Args&&... args) const {
    return view().rfind(Forward(std::forward<Args>(args))...);
  }
  template <class... Args>
  size_type find_first_of(Args&&... args) const {
    return view().find_first_of(Forward(std::forward<Args>(args))...);
  }
  template <class... Args>
  size_type find_last_of(Args&&... args) const {
    return view().find_last_of(Forward(std::forward<Args>(args))...);
  }
  template <class... Args>
  size_type find_first_not_of(Args&&... args) const {
    return view().find_first_not_of(Forward(std::forward<Args>(args))...);
  }
  template <class... Args>
  size_type find_last_not_of(Args&&... args) const {
    return view().find_last_not_of(Forward(std::forward<Args>(args))...);
  }
  template <class... Args>
  int compare(Args&&... args) const {
    return view().compare(Forward(std::forward<Args>(args))...);
  }
  template <class Arg>
  bool starts_with(Arg&& arg) const {
    return view().starts_with(Forward(std::forward<Arg>(arg)));
  }
  template <class Arg>
  bool ends_with(Arg&& arg) const {
    return view().ends_with(Forward(std::forward<Arg>(arg)));
  }
  template <class Arg>
  bool contains(Arg&& arg) const {
    return view().find(Forward(std::forward<Arg>(arg))) != npos;
  }

  friend bool operator==(const TableText& a, const TableText& b) noexcept {
    return a.view() == b.view();
  }
  friend bool operator==(const TableText& a, std::string_view b) noexcept { return a.view() == b; }
  friend bool operator==(const TableText& a, const std::string& b) noexcept {
    return a.view() == b;
  }
  // A literal converts to TableText and to std::string_view equally well, so without this exact
  // match the comparison would be ambiguous.
  friend bool operator==(const TableText& a, const char* b) noexcept { return a.view() == b; }
  // Orders by bytes taken as unsigned, so those above 0x7F sort after ASCII. The language derives
  // <, >, <= and >= from this operator, also with the operands swapped.
  friend std::strong_ordering operator<=>(const TableText& a, const TableText& b) noexcept {
    return a.view() <=> b.view();
  }
  friend std::strong_ordering operator<=>(const TableText& a, std::string_view b) noexcept {
    return a.view() <=> b;
  }
  friend std::strong_ordering operator<=>(const TableText& a, const std::string& b) noexcept {
    return a.view() <=> std::string_view(b);
  }
  friend std::strong_ordering operator<=>(const TableText& a, const char* b) noexcept {
    return a.view() <=> std::string_view(b);
  }

  friend std::string operator+(const TableText& a, std::string_view b) { return Join(a, b); }
  friend std::string operator+(std::string_view a, const TableText& b) { return Join(a, b); }
  friend std::string operator+(const TableText& a, const TableText& b) { return Join(a, b); }
  friend std::string operator+(const TableText& a, const std::string& b) { return Join(a, b); }
  friend std::string operator+(const std::string& a, const TableText& b) { return Join(a, b); }
  friend std::string operator+(const TableText& a, const char* b) { return Join(a, b); }
  friend std::string operator+(const char* a, const TableText& b) { return Join(a, b); }
  // Appends in the left string's own buffer, so a chain of + does not copy it anew at each step.
  // append returns an lvalue reference; without std::move the result would be a copy.
  friend std::string operator+(std::string&& a, const TableText& b) {
    return std::move(a.append(b.view()));
  }
  friend std::string operator+(const TableText& a, char b) { return Join(a, {&b, 1}); }
  friend std::string operator+(char a, const TableText& b) { return Join({&a, 1}, b); }
  friend std::ostream& operator<<(std::ostream& out, const TableText& text) {
    return out << text.view();
  }

 private:
  friend class ReadStream;
  static constexpr char kEmpty[] = {0, 0, 0};

  // For a text that owns nothing.
  void Place(const char* bytes) noexcept { bytes_ = bytes; }

  // Copied out with memcpy because the word may lie at an odd address, for instance in a file
  // after a text of even length and its NUL. It is read in the machine's byte order.
  std::uint16_t Word() const noexcept {
    std::uint16_t word;
    std::memcpy(&word, bytes_ - sizeof word, sizeof word);
    return word;
  }

  // Turns a TableText argument into its view and passes others through unchanged. decltype(auto)
  // returns the view by value and the others as references, so no argument's characters are
  // copied.
  template <class Arg>
  static decltype(auto) Forward(Arg&& arg) {
    if constexpr (std::is_same_v<std::remove_cvref_t<Arg>, TableText>) {
      return arg.view();
    } else {
      return std::forward<Arg>(arg);
    }
  }

  static std::string Join(std::string_view a, std::string_view b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    return joined.append(a).append(b);
  }

  // Leaves the list of bytes at kEmpty for an empty text. Otherwise it replaces bytes_ without
  // freeing, so it is for a text that owns nothing, as in the constructor.
  void Assign(std::string_view text) {
    if (text.empty()) return;
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
      throw std::length_error("TableText: too long");
    }
    // "abc" takes 6 + 3 + 1 = 10 bytes: the size 3 at 0, kOwned at 4, the letters at 6 and the NUL
    // at 9. Short texts use this long form too, since a plain size in the word could not show
    // ownership.
    char* block = new char[kLongHeader + text.size() + 1];
    const auto size = static_cast<std::uint32_t>(text.size());
    std::memcpy(block, &size, sizeof size);
    std::memcpy(block + sizeof size, &kOwned, sizeof kOwned);
    char* bytes = block + kLongHeader;
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    bytes_ = bytes;
  }

  const char* bytes_;
};

// Inherits parse, so width, fill and precision work as they do for a std::string_view.
template <>
struct fmt::formatter<TableText> : fmt::formatter<std::string_view> {
  template <class Context>
  auto format(const TableText& text, Context& context) const {
    return fmt::formatter<std::string_view>::format(text.view(), context);
  }
};

template <>
struct std::hash<TableText> {
  // Hashes the characters and not the pointer, to agree with operator==: a loaded and an assigned
  // text that are equal hash alike.
  std::size_t operator()(const TableText& text) const noexcept {
    return std::hash<std::string_view>{}(text.view());
  }
};
