/*
 * Writes and reads byte sequences in which a text is preceded by its length as a uint16_t. The
 * writer gathers everything in written_ and, when given a fixed span, mirrors the bytes there; the
 * reader advances index_ through content_.
 */
#include "util/byte_buffer.h"

#include <fmt/core.h>

#include <limits>
#include <stdexcept>

void ByteBuffer_Writer::RequireRoom(size_t count) const {
  if (closed_) throw std::logic_error("the byte buffer is closed");
  // Subtracting avoids the overflow that adding a huge count could cause: with 10 bytes fixed and
  // 8 written, 3 more throw.
  if (fixed_ && count > fixed_->size() - written_.size()) {
    throw std::out_of_range("the byte buffer is full");
  }
}

void ByteBuffer_Writer::Write(std::string_view text) {
  if (text.size() > std::numeric_limits<uint16_t>::max()) {
    throw std::length_error(fmt::format("a text of {} bytes is too long to write", text.size()));
  }
  // Checks prefix and text together, so a text that does not fit leaves no lone prefix: "abc"
  // needs 5 bytes.
  RequireRoom(sizeof(uint16_t) + text.size());
  Write(static_cast<uint16_t>(text.size()));
  Write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void ByteBuffer_Writer::Write(std::span<const uint8_t> bytes) {
  RequireRoom(bytes.size());
  // Must precede the insert, because written_.size() is the offset to copy to.
  if (fixed_) std::ranges::copy(bytes, fixed_->subspan(written_.size()).begin());
  written_.insert(written_.end(), bytes.begin(), bytes.end());
}

std::vector<uint8_t> ByteBuffer_Writer::ToBytes() const {
  // A count of 0 always fits, so this throws only once closed.
  RequireRoom(0);
  return written_;
}

std::vector<uint8_t> ByteBuffer_Writer::ToBytesAndClose() {
  RequireRoom(0);
  Close();
  return std::move(written_);
}

std::span<const uint8_t> ByteBuffer_Reader::Take(size_t count) {
  // Checked before index_ moves, so a failed take consumes nothing.
  if (count > Remaining()) {
    throw std::out_of_range(fmt::format("{} bytes wanted, {} left", count, Remaining()));
  }
  index_ += count;
  return content_.subspan(index_ - count, count);
}

std::vector<uint8_t> ByteBuffer_Reader::ReadBytes(size_t count) {
  const auto bytes = Take(count);
  return {bytes.begin(), bytes.end()};
}

std::string ByteBuffer_Reader::ReadString() {
  const auto bytes = Take(ReadUInt16());
  return {bytes.begin(), bytes.end()};
}
