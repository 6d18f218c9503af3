// Reads the little-endian values of an inflated table file. Every read is checked: one that
// would pass the end, or a text of a row not ended where the file says texts are, throws
// std::out_of_range.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/table_list.h"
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
  // A stream that reads a row's texts in place, and keeps its lists in `arena`. Both must outlive
  // what is read. With `ended`, each text of a row is followed by a NUL in the file, and stays
  // where it lies; without, it is copied to the arena.
  ReadStream(const ByteBuffer& bytes, TableArena& arena, bool ended)
      : ReadStream(bytes, 0, bytes.size(), arena, ended) {}
  // The same, from `from` bytes into the file, and not past `to`. With `quiet`, a read that fails
  // throws without a word in the log, for a caller that reads the same bytes again.
  ReadStream(std::string_view bytes, std::size_t from, std::size_t to, TableArena& arena,
             bool ended, bool quiet = false)
      : buffer_(bytes.substr(0, to)),
        arena_(&arena),
        in_place_(ended),
        quiet_(quiet),
        pos_(std::min(from, buffer_.size())) {}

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

  // A text, as a row's field: from a stream without an arena it holds its own copy, as with
  // ReadString. `text` must own nothing.
  void Read(TableText& text);

  // Reads the fields of one row; see below.
  class RowCursor;

  std::size_t Size() const { return buffer_.size(); }
  // How many bytes into the file the next read begins.
  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return buffer_.size() - pos_; }
  void CheckOutOfBound(std::ptrdiff_t len) const {
    if (len < 0 || static_cast<std::size_t>(len) > Remaining()) FailOutOfBound();
  }

 private:
  static_assert(std::endian::native == std::endian::little);

  [[noreturn]] void FailOutOfBound() const;

  // Whether a text is ASCII without a backslash, and so is kept as it is stored. Eight bytes at a
  // time, the last eight overlapping the others: texts are short, and most are plain.
  [[gnu::noinline]] static bool IsPlain(std::string_view text) {
    // The zero bytes that fill out the word of a short text are neither.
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
      return SpecialBytes(word) == 0;
    }
    std::uint64_t found = 0;
    std::uint64_t word;
    for (std::size_t at = 0; at + sizeof word < size; at += sizeof word) {
      std::memcpy(&word, bytes + at, sizeof word);
      found |= SpecialBytes(word);
    }
    std::memcpy(&word, bytes + size - sizeof word, sizeof word);
    return (found | SpecialBytes(word)) == 0;
  }
  // Whether a text is plain, as IsPlain tells, where a NUL follows it at `nul` bytes into the
  // stream. A short text is read in one word that ends with its NUL, where the stream has room.
  // A text of eight to sixteen bytes is read in two words, which may overlap.
  [[gnu::always_inline]] static bool IsPlainBeforeNul(const char* bytes, std::size_t size,
                                                      std::size_t nul) {
    if (size >= sizeof(std::uint64_t) && size <= 2 * sizeof(std::uint64_t)) {
      std::uint64_t first;
      std::uint64_t last;
      std::memcpy(&first, bytes, sizeof first);
      std::memcpy(&last, bytes + size - sizeof last, sizeof last);
      return (SpecialBytes(first) | SpecialBytes(last)) == 0;
    }
    if (size == 0 || size >= sizeof(std::uint64_t) || nul + 1 < sizeof(std::uint64_t)) {
      return IsPlain({bytes, size});
    }
    std::uint64_t word;
    std::memcpy(&word, bytes + size + 1 - sizeof word, sizeof word);
    // The text is the `size` bytes below the NUL at the top.
    return SpecialBytes((word << 8) >> (64 - 8 * size)) == 0;
  }
  // Not zero where a word holds a byte other than ASCII or a backslash.
  static std::uint64_t SpecialBytes(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    constexpr std::uint64_t kBackslashes = kOnes * '\\';
    const std::uint64_t slash = word ^ kBackslashes;
    return (word | ((slash - kOnes) & ~slash)) & kHigh;
  }
  // A text of a file whose texts are not ended, at `at`, copied into the arena, where `rest` bytes
  // must be left after it. Returns where the text ends.
  const char* ReadTextCopied(const char* at, const char* end, std::size_t rest,
                             TableText& text) const;
  // Texts with escapes or other than ASCII: in place where they are valid UTF-8 without an
  // escape, and otherwise translated or mended into the arena. The bytes stay as they are.
  static void ReadSpecialText(const char* bytes, std::size_t length, TableArena& arena,
                              TableText& text);
  // A text with its size before it and its NUL after it, in the arena.
  static char* CopyToArena(TableArena& arena, const char* bytes, std::size_t length);
  [[noreturn]] void FailUnended() const;

  template <class T>
  [[gnu::always_inline]] T Read() {
    CheckOutOfBound(sizeof(T));
    T value;
    std::memcpy(&value, buffer_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return value;
  }

  std::string_view buffer_;
  TableArena* arena_ = nullptr;
  // Texts are read where they lie, each ended by a NUL.
  bool in_place_ = false;
  bool quiet_ = false;
  std::size_t pos_ = 0;
};

// Reads the fields of one row as the row's generated reader asks for them, in a stream with an
// arena. Its place in the file is its own, where no write to the row can change it, so that it
// stays in a register; the stream is told where the row ends by Finish. The least that the row
// takes is checked once at its start, and each text or list is checked together with the least
// that the fields after it take, so the numbers between need no check of their own.
class ReadStream::RowCursor {
 public:
  [[gnu::always_inline]] RowCursor(ReadStream& stream, std::size_t least)
      : stream_(stream),
        begin_(stream.buffer_.data()),
        at_(begin_ + stream.pos_),
        end_(begin_ + stream.buffer_.size()),
        arena_(*stream.arena_),
        in_place_(stream.in_place_) {
    if (least > Left()) [[unlikely]]
      stream_.FailOutOfBound();
  }
  [[gnu::always_inline]] void Finish() { stream_.pos_ = static_cast<std::size_t>(at_ - begin_); }

  // `Count` numbers of one type that lie one after another in the file and in the row.
  template <class T, std::size_t Count>
  [[gnu::always_inline]] void ReadNumbers(T* first) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    std::memcpy(first, at_, Count * sizeof(T));
    at_ += Count * sizeof(T);
  }
  [[gnu::always_inline]] void Read(bool& value) { value = *at_++ != 0; }

  // `rest` is the least that the fields after this one take. `text` must own nothing.
  [[gnu::always_inline]] void Read(TableText& text, std::size_t rest) {
    if (!in_place_) [[unlikely]] {
      at_ = stream_.ReadTextCopied(at_, end_, rest, text);
      return;
    }
    std::uint16_t length;
    std::memcpy(&length, at_, sizeof length);
    // A count with the high bit is damage, and would read as the word of a long or owned text.
    if (length >= TableText::kLong || sizeof length + length + 1 + rest > Left()) [[unlikely]]
      stream_.FailOutOfBound();
    const char* bytes = at_ + sizeof length;
    at_ = bytes + length + 1;
    if (bytes[length] != '\0') [[unlikely]]
      stream_.FailUnended();
    if (length == 0 || IsPlainBeforeNul(bytes, length, static_cast<std::size_t>(at_ - 1 - begin_)))
        [[likely]] {
      text.Place(bytes);
    } else {
      ReadSpecialText(bytes, length, arena_, text);
    }
  }
  // `list` must own nothing.
  template <class T>
  [[gnu::always_inline]] void Read(TableList<T>& list, std::size_t rest) {
    std::int16_t count;
    std::memcpy(&count, at_, sizeof count);
    at_ += sizeof count;
    if (count == 0) return;
    const auto size = static_cast<std::size_t>(count);
    if (count < 0 || size * kMinSize<T> + rest > Left()) [[unlikely]]
      stream_.FailOutOfBound();
    T* items = list.PlaceInArena(arena_, size);
    if constexpr (std::is_arithmetic_v<T>) {
      std::memcpy(items, at_, size * sizeof(T));
      at_ += size * sizeof(T);
    } else {
      std::uninitialized_value_construct_n(items, size);
      for (std::size_t i = 0; i < size; ++i) Read(items[i], (size - 1 - i) * kMinSize<T> + rest);
    }
  }

 private:
  std::size_t Left() const { return static_cast<std::size_t>(end_ - at_); }

  ReadStream& stream_;
  const char* begin_;
  const char* at_;
  const char* end_;
  TableArena& arena_;
  bool in_place_;
};

inline void ReadStream::Read(TableText& text) {
  if (!arena_) {
    text = ReadString(true);
    return;
  }
  RowCursor in(*this, sizeof(std::uint16_t));
  in.Read(text, 0);
  in.Finish();
}
