// However a byte stream is cut into receives, the same frames come out and the same fault ends it.

#include <cstdlib>
#include <string>
#include <string_view>

#include "net/frame.h"

namespace {

struct Outcome {
  std::string frames;  // Encoded again.
  bool failed = false;

  bool operator==(const Outcome&) const = default;
};

Outcome Decode(std::string_view stream, size_t piece) {
  Outcome outcome;
  FrameDecoder decoder;
  try {
    for (size_t at = 0; at < stream.size(); at += piece) {
      const std::string receive(stream.substr(at, piece));  // So that a view kept of it dangles.
      decoder.Feed(receive, [&](const Frame& frame) {
        outcome.frames += EncodeFrame(frame.id, frame.sequence, frame.body);
      });
    }
  } catch (const FrameError&) {
    outcome.failed = true;
  }
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
  const Outcome whole = Decode(stream, size);
  if (!stream.starts_with(whole.frames) || Decode(stream, data[0] + 1) != whole) std::abort();
  return 0;
}
