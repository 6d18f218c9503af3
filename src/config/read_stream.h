// Reads the little-endian values of an inflated table file. Every read is checked: one that
// would pass the end throws std::out_of_range.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class ReadStream {
 public:
  // The bytes must outlive the stream.
  explicit ReadStream(std::string_view bytes) : buffer_(bytes) {}

  bool ReadBool() { return ReadByte() != 0; }
  std::uint8_t ReadByte() { return Read<std::uint8_t>(); }
  std::int16_t ReadShort() { return Read<std::int16_t>(); }
  int ReadInt() { return Read<std::int32_t>(); }
  std::int64_t ReadLong() { return Read<std::int64_t>(); }
  float ReadFloat() { return Read<float>(); }
  double ReadDouble() { return Read<double>(); }
  // Malformed UTF-8 becomes U+FFFD; with `translate`, backslash-n becomes a line feed.
  std::string ReadString(bool translate);
  void ReadBytes(std::span<std::uint8_t> dest);
  void ReadBytes(std::span<std::uint8_t> dest, std::size_t start, std::size_t length);
  // A 16-bit count of things that take at least `min_size` bytes each, so that it is safe to
  // allocate from.
  std::size_t ReadCount(std::size_t min_size) {
    const std::ptrdiff_t count = ReadShort();
    CheckOutOfBound(count * static_cast<std::ptrdiff_t>(min_size));
    return static_cast<std::size_t>(count);
  }

  // What the next read of an int would give, without moving on; nothing at the end.
  std::optional<int> PeekInt() const {
    if (Remaining() < sizeof(std::int32_t)) return std::nullopt;
    std::int32_t value;
    std::memcpy(&value, buffer_.data() + pos_, sizeof value);
    return value;
  }
  // The bytes of the text that ReadString would read next, as they are stored; nothing if it
  // would pass the end.
  std::optional<std::string_view> PeekText() const;

  std::size_t Size() const { return buffer_.size(); }
  std::size_t Remaining() const { return buffer_.size() - pos_; }
  void CheckOutOfBound(std::ptrdiff_t len) const {
    if (len < 0 || static_cast<std::size_t>(len) > Remaining()) FailOutOfBound();
  }

 private:
  static_assert(std::endian::native == std::endian::little);

  [[noreturn]] static void FailOutOfBound();

  template <class T>
  T Read() {
    CheckOutOfBound(sizeof(T));
    T value;
    std::memcpy(&value, buffer_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return value;
  }

  std::string_view buffer_;
  std::size_t pos_ = 0;
};
