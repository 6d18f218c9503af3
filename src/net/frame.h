// The wire format of both connections: total length, message id and sequence number, each a
// big-endian 32-bit integer, and then the body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/function_ref.h"

inline constexpr size_t kFrameLengthSize = 4;
inline constexpr size_t kFrameHeaderSize = 12;
// The most that may follow the length of a received frame.
inline constexpr size_t MAX_BUFF_SIZE = 262'144;

struct Frame {
  int32_t id;
  int32_t sequence;
  std::string_view body;
  std::string_view payload;  // All that follows the length.
};

class FrameError : public std::runtime_error {
  using runtime_error::runtime_error;
};

std::string EncodeFrame(int32_t id, int32_t sequence, std::string_view body);

// Cuts a byte stream into frames. Only a frame that spans two feeds is copied.
class FrameDecoder {
 public:
  // A frame's views last for the call of `on_frame`. Throws FrameError for a length that is too
  // short or too long; after any exception the stream is beyond repair.
  void Feed(std::string_view bytes, FunctionRef<void(const Frame&)> on_frame);

 private:
  bool FillTo(size_t size, std::string_view& bytes);

  std::string partial_;
};
