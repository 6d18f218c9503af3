/*
 * Builds outgoing frames and cuts received bytes back into frames. Feed first completes a frame
 * left over from the last call, then reads whole frames straight from the input and keeps the
 * tail. Each length is checked before it is used to wait or cut.
 */
#include "net/frame.h"

#include <algorithm>

namespace {

int32_t ReadInt(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  // The cast to uint8_t stops bytes from 0x80 up from being sign-extended over the higher ones.
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return static_cast<int32_t>(value);
}

void AppendInt(std::string& bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(value >> shift));
}

size_t CheckedLength(std::string_view bytes, bool follows_another) {
  const int32_t length = ReadInt(bytes, 0);
  // Negative lengths must fail here, as the unsigned subtraction below would wrap. Accepted totals
  // run from 12 to 262148.
  if (length < static_cast<int32_t>(kFrameHeaderSize)) {
    throw FrameError("read msg, Too short package length!");
  }
  if (length - kFrameLengthSize > MAX_BUFF_SIZE) {
    throw FrameError(follows_another ? "remain msg ,Too long package length!"
                                     : " read msg, Too long package length!");
  }
  return length;
}

Frame Split(std::string_view frame) {
  return {ReadInt(frame, 4), ReadInt(frame, 8), frame.substr(kFrameHeaderSize),
          frame.substr(kFrameLengthSize)};
}

}  // namespace

std::string EncodeFrame(int32_t id, int32_t sequence, std::string_view body) {
  std::string frame;
  frame.reserve(kFrameHeaderSize + body.size());
  // The length counts itself: a body of 5 bytes gives 17.
  AppendInt(frame, static_cast<uint32_t>(kFrameHeaderSize + body.size()));
  AppendInt(frame, id);
  AppendInt(frame, sequence);
  frame += body;
  return frame;
}

void FrameDecoder::Feed(std::string_view bytes, FunctionRef<void(const Frame&)> on_frame) {
  bool follows_another = false;
  if (!partial_.empty()) {
    // The length can be read only once four bytes are there, hence two steps.
    if (!FillTo(kFrameLengthSize, bytes) || !FillTo(CheckedLength(partial_, false), bytes)) return;
    on_frame(Split(partial_));
    follows_another = true;
  }
  for (; bytes.size() >= kFrameLengthSize; follows_another = true) {
    const size_t length = CheckedLength(bytes, follows_another);
    if (bytes.size() < length) break;
    on_frame(Split(bytes.substr(0, length)));
    bytes.remove_prefix(length);
  }
  // Also discards the frame completed above.
  partial_ = bytes;
}

bool FrameDecoder::FillTo(size_t size, std::string_view& bytes) {
  if (partial_.size() < size) {
    const size_t taken = std::min(size - partial_.size(), bytes.size());
    partial_ += bytes.substr(0, taken);
    bytes.remove_prefix(taken);
  }
  return partial_.size() >= size;
}
