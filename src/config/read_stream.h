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
#include <vector>

#include "config/table_text.h"
#include "engine/storage/byte_buffer.h"

class ReadStream {
 public:
  // The least a value takes in a file: texts and lists are at least their 16-bit count.
  template <class T>
  static constexpr std::size_t kMinSize =
      std::is_arithmetic_v<T> ? sizeof(T) : sizeof(std::int16_t);

  // The bytes must outlive the stream.
  explicit ReadStream(std::string_view bytes) : buffer_(bytes) {}
  // A stream that may read texts in place, rewriting the bytes it has passed.
  explicit ReadStream(ByteBuffer& bytes) : buffer_(bytes.view()), writable_(bytes.data()) {}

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
  [[gnu::always_inline]] std::size_t ReadCount(std::size_t min_size) {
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

  // The fields of a row, as its generated reader asks for them.
  void Read(int& value) { value = ReadInt(); }
  void Read(std::int64_t& value) { value = ReadLong(); }
  void Read(float& value) { value = ReadFloat(); }
  void Read(bool& value) { value = ReadBool(); }
  void Read(std::string& value) { value = ReadString(true); }
  // On a writable stream the text stays in the buffer, which must then outlive it; as with
  // ReadString, backslash-n becomes a line feed.
  [[gnu::always_inline]] void Read(TableText& text) {
    if (!writable_) {
      text = ReadString(true);
      return;
    }
    const std::size_t length = ReadCount(1);
    if (length == 0) {
      text = TableText();
      return;
    }
    char* bytes = writable_ + pos_;
    pos_ += length;
    if (IsPlain({bytes, length})) {
      // Moved back over its count, the text has room for its NUL.
      MoveBack(bytes, length);
      bytes -= sizeof(std::int16_t);
      bytes[length] = '\0';
      text.Borrow(bytes, length);
    } else {
      ReadSpecialText({bytes, length}, text);
    }
  }
  // A run of numbers, with one check of the bounds.
  template <class... Numbers>
  [[gnu::always_inline]] void ReadNumbers(Numbers&... numbers) {
    static_assert((std::is_arithmetic_v<Numbers> && ...));
    CheckOutOfBound((sizeof(Numbers) + ...));
    const char* at = buffer_.data() + pos_;
    (Take(at, numbers), ...);
    pos_ = static_cast<std::size_t>(at - buffer_.data());
  }
  template <class T>
  void Read(std::vector<T>& list) {
    list.resize(ReadCount(kMinSize<T>));
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      if (list.empty()) return;
      std::memcpy(list.data(), buffer_.data() + pos_, list.size() * sizeof(T));
      pos_ += list.size() * sizeof(T);
    } else {
      for (T& element : list) Read(element);
    }
  }

  std::size_t Size() const { return buffer_.size(); }
  std::size_t Remaining() const { return buffer_.size() - pos_; }
  void CheckOutOfBound(std::ptrdiff_t len) const {
    if (len < 0 || static_cast<std::size_t>(len) > Remaining()) FailOutOfBound();
  }

 private:
  static_assert(std::endian::native == std::endian::little);

  [[noreturn]] static void FailOutOfBound();

  // Whether a text is ASCII without a backslash, and so is kept as it is stored. Eight bytes at a
  // time, the last eight overlapping the others: texts are short, and most are plain.
  static bool IsPlain(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    constexpr std::uint64_t kBackslashes = kOnes * '\\';
    // The zero bytes that fill out the word of a short text are neither.
    const auto special = [](std::uint64_t word) {
      const std::uint64_t slash = word ^ kBackslashes;
      return (word | ((slash - kOnes) & ~slash)) & kHigh;
    };
    const char* bytes = text.data();
    const std::size_t size = text.size();
    if (size < sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      if (size >= sizeof(std::uint32_t)) {
        std::uint32_t first;
        std::uint32_t last;
        std::memcpy(&first, bytes, sizeof first);
        std::memcpy(&last, bytes + size - sizeof last, sizeof last);
        word = first | std::uint64_t{last} << 32;
      } else {
        for (std::size_t i = 0; i < size; ++i)
          word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
      }
      return special(word) == 0;
    }
    std::uint64_t found = 0;
    std::uint64_t word;
    for (std::size_t at = 0; at + sizeof word < size; at += sizeof word) {
      std::memcpy(&word, bytes + at, sizeof word);
      found |= special(word);
    }
    std::memcpy(&word, bytes + size - sizeof word, sizeof word);
    return (found | special(word)) == 0;
  }
  // Moves a text two bytes back, over its count. Most texts are short, and are moved in two
  // overlapping words, each read before either is written.
  template <class Word>
  static bool MoveWords(char* text, std::size_t length) {
    if (length < sizeof(Word) || length > 2 * sizeof(Word)) return false;
    Word first;
    Word last;
    std::memcpy(&first, text, sizeof first);
    std::memcpy(&last, text + length - sizeof last, sizeof last);
    std::memcpy(text - sizeof(std::int16_t), &first, sizeof first);
    std::memcpy(text - sizeof(std::int16_t) + length - sizeof last, &last, sizeof last);
    return true;
  }
  static void MoveBack(char* text, std::size_t length) {
    if (MoveWords<std::uint64_t>(text, length) || MoveWords<std::uint32_t>(text, length)) return;
    char* to = text - sizeof(std::int16_t);
    if (length < sizeof(std::uint32_t)) {
      for (std::size_t i = 0; i < length; ++i) to[i] = text[i];
    } else {
      std::memmove(to, text, length);
    }
  }
  // Texts with escapes or other than ASCII: in place where they are valid UTF-8.
  void ReadSpecialText(std::string_view stored, TableText& text);

  template <class T>
  static void Take(const char*& at, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      value = *at != 0;
    } else {
      std::memcpy(&value, at, sizeof value);
    }
    at += sizeof value;
  }

  template <class T>
  [[gnu::always_inline]] T Read() {
    CheckOutOfBound(sizeof(T));
    T value;
    std::memcpy(&value, buffer_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return value;
  }

  std::string_view buffer_;
  char* writable_ = nullptr;
  std::size_t pos_ = 0;
};
