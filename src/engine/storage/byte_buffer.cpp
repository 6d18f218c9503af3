/*
 * Fills a buffer by copying into a new malloc block or by taking one over; empty text allocates
 * nothing and leaves the pointer null.
 */
#include "engine/storage/byte_buffer.h"

#include <cstring>
#include <new>

ByteBuffer::ByteBuffer(std::string_view bytes) {
  if (bytes.empty()) return;
  bytes_.reset(static_cast<char*>(std::malloc(bytes.size())));
  if (!bytes_) throw std::bad_alloc();
  std::memcpy(bytes_.get(), bytes.data(), bytes.size());
  size_ = bytes.size();
}

ByteBuffer ByteBuffer::Adopt(char* bytes, std::size_t size) noexcept {
  ByteBuffer buffer;
  buffer.bytes_.reset(bytes);
  buffer.size_ = size;
  return buffer;
}
