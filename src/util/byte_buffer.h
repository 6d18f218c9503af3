// A writer and a reader for plain big-endian values. A text is a 16-bit byte count and its UTF-8
// bytes. Every failure throws, and leaves the buffer as it was.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

template <typename T>
concept Arithmetic = std::is_arithmetic_v<T>;

class ByteBuffer_Writer {
 public:
  ByteBuffer_Writer() = default;
  // Writes over `bytes` from its start, and never past its end.
  explicit ByteBuffer_Writer(std::span<uint8_t> bytes) : fixed_(bytes) {}

  template <Arithmetic T>
  void Write(T value) {
    auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
    if constexpr (std::endian::native == std::endian::little) std::ranges::reverse(bytes);
    Write(std::span<const uint8_t>(bytes));
  }
  void Write(std::string_view text);
  // Raw bytes, without a count.
  void Write(std::span<const uint8_t> bytes);

  std::vector<uint8_t> ToBytes() const;
  std::vector<uint8_t> ToBytesAndClose();
  void Close() { closed_ = true; }

 private:
  void RequireRoom(size_t count) const;

  std::vector<uint8_t> written_;
  std::optional<std::span<uint8_t>> fixed_;
  bool closed_ = false;
};

class ByteBuffer_Reader {
 public:
  // `bytes` is not copied and must outlive the reader.
  explicit ByteBuffer_Reader(std::span<const uint8_t> bytes) : content_(bytes) {}

  template <Arithmetic T>
  T Read() {
    std::array<uint8_t, sizeof(T)> bytes;
    std::ranges::copy(Take(sizeof(T)), bytes.begin());
    if constexpr (std::endian::native == std::endian::little) std::ranges::reverse(bytes);
    if constexpr (std::is_same_v<T, bool>) {
      return bytes[0] != 0;
    } else {
      return std::bit_cast<T>(bytes);
    }
  }

  bool ReadBoolean() { return Read<bool>(); }
  uint8_t ReadByte() { return Read<uint8_t>(); }
  int8_t ReadSByte() { return Read<int8_t>(); }
  char16_t ReadChar() { return Read<char16_t>(); }
  int16_t ReadInt16() { return Read<int16_t>(); }
  uint16_t ReadUInt16() { return Read<uint16_t>(); }
  int32_t ReadInt32() { return Read<int32_t>(); }
  uint32_t ReadUInt32() { return Read<uint32_t>(); }
  int64_t ReadInt64() { return Read<int64_t>(); }
  uint64_t ReadUInt64() { return Read<uint64_t>(); }
  float ReadSingle() { return Read<float>(); }
  double ReadDouble() { return Read<double>(); }
  std::vector<uint8_t> ReadBytes(size_t count);
  // When the text is cut short, its count stays consumed.
  std::string ReadString();

  size_t contentIndex() const { return index_; }
  size_t Remaining() const { return content_.size() - index_; }
  void Close() { content_ = content_.first(index_); }

 private:
  std::span<const uint8_t> Take(size_t count);

  std::span<const uint8_t> content_;
  size_t index_ = 0;
};
