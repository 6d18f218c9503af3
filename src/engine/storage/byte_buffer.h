// Bytes in one block that the holder owns: a large buffer that is filled in place and handed on,
// and kept, without a copy.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class ByteBuffer {
 public:
  ByteBuffer() = default;
  // Copies, so that a text can stand where bytes are asked for.
  ByteBuffer(std::string_view bytes);
  ByteBuffer(const std::string& bytes) : ByteBuffer(std::string_view(bytes)) {}
  ByteBuffer(const char* bytes) : ByteBuffer(std::string_view(bytes)) {}
  ByteBuffer(const ByteBuffer& other) : ByteBuffer(other.view()) {}
  ByteBuffer& operator=(const ByteBuffer& other) { return *this = ByteBuffer(other); }
  // What was moved from is left empty.
  ByteBuffer(ByteBuffer&& other) noexcept
      : bytes_(std::move(other.bytes_)), size_(std::exchange(other.size_, 0)) {}
  ByteBuffer& operator=(ByteBuffer&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  // Takes over a block from std::malloc that holds `size` bytes.
  static ByteBuffer Adopt(char* bytes, std::size_t size) noexcept;

  char* data() noexcept { return bytes_.get(); }
  const char* data() const noexcept { return bytes_.get(); }
  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  std::string_view view() const noexcept { return {bytes_.get(), size_}; }
  operator std::string_view() const noexcept { return view(); }
  std::string str() const { return std::string(view()); }

  friend bool operator==(const ByteBuffer& a, std::string_view b) { return a.view() == b; }

 private:
  struct Free {
    void operator()(char* bytes) const noexcept { std::free(bytes); }
  };

  std::unique_ptr<char, Free> bytes_;
  std::size_t size_ = 0;
};
