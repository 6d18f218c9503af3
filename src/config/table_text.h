// The text of a table cell. It reads like a const std::string and converts to one where a
// caller needs one. A loaded row's text points into the file that its table keeps, so loading
// copies nothing; a text that is assigned or copied holds its own bytes. Either way the bytes
// end in a NUL, for c_str().
#pragma once

#include <fmt/format.h>

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

class TableText : public std::string_view {
 public:
  TableText() noexcept : std::string_view(kEmpty, 0) {}
  // Explicit, so that a choice between a text and a std::string falls on the std::string.
  explicit TableText(std::string_view text) { Assign(text); }
  TableText(const char* text) : TableText(std::string_view(text)) {}
  TableText(const TableText& other) : TableText(static_cast<std::string_view>(other)) {}
  TableText(TableText&& other) noexcept : TableText() { Swap(other); }
  TableText& operator=(const TableText& other) { return *this = TableText(other); }
  TableText& operator=(TableText&& other) noexcept {
    Swap(other);
    return *this;
  }
  TableText& operator=(std::string_view text) { return *this = TableText(text); }
  TableText& operator=(const char* text) { return *this = TableText(text); }
  ~TableText() { delete[] owned_; }

  // Becomes a text that stays where it is. `bytes[size]` must be a NUL, and the bytes must
  // outlive every text that borrows them: the table's loader is the one user.
  void Borrow(const char* bytes, std::size_t size) noexcept {
    delete[] std::exchange(owned_, nullptr);
    Base() = {bytes, size};
  }

  const char* c_str() const noexcept { return data(); }
  // A copy, as std::string gives.
  std::string substr(size_type at = 0, size_type count = npos) const {
    return std::string(std::string_view::substr(at, count));
  }
  std::string str() const { return std::string(*this); }
  operator std::string() const { return str(); }

  friend std::string operator+(const TableText& a, std::string_view b) { return Join(a, b); }
  friend std::string operator+(std::string_view a, const TableText& b) { return Join(a, b); }
  friend std::string operator+(const TableText& a, const TableText& b) { return Join(a, b); }
  friend std::string operator+(const TableText& a, const std::string& b) { return Join(a, b); }
  friend std::string operator+(const std::string& a, const TableText& b) { return Join(a, b); }
  friend std::string operator+(const TableText& a, const char* b) { return Join(a, b); }
  friend std::string operator+(const char* a, const TableText& b) { return Join(a, b); }
  friend std::string operator+(std::string&& a, const TableText& b) { return std::move(a += b); }
  friend std::string operator+(const TableText& a, char b) { return Join(a, {&b, 1}); }
  friend std::string operator+(char a, const TableText& b) { return Join({&a, 1}, b); }

 private:
  static constexpr char kEmpty[] = "";

  std::string_view& Base() noexcept { return *this; }

  static std::string Join(std::string_view a, std::string_view b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    return joined.append(a).append(b);
  }

  void Assign(std::string_view text) {
    if (text.empty()) {
      Base() = {kEmpty, 0};
      return;
    }
    owned_ = new char[text.size() + 1];
    std::memcpy(owned_, text.data(), text.size());
    owned_[text.size()] = '\0';
    Base() = {owned_, text.size()};
  }

  void Swap(TableText& other) noexcept {
    std::swap(Base(), other.Base());
    std::swap(owned_, other.owned_);
  }

  char* owned_ = nullptr;
};

template <>
struct fmt::formatter<TableText> : fmt::formatter<std::string_view> {};
