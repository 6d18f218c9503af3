/*
 * Passes frames through EncodeFrame and FrameDecoder, feeding the decoder chosen splits of the
 * byte stream and checking which frames come out or which error is thrown.
 */
#include "net/frame.h"

#include <gmock/gmock.h>

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

std::vector<std::string> Decode(std::initializer_list<std::string> receives) {
  std::vector<std::string> frames;
  FrameDecoder decoder;
  for (const std::string& bytes : receives) {
    decoder.Feed(bytes, [&](const Frame& frame) {
      frames.push_back(fmt::format("{} {} {}", frame.id, frame.sequence, frame.body));
    });
  }
  return frames;
}

TEST(Frames, AreThreeBigEndianIntegersAndTheBody) {
  // The length counts itself: 4 + 4 + 4 + 2 body bytes give 0x0E, and 1109 is 0x0455.
  EXPECT_EQ(EncodeFrame(1109, 2, "hi"), "\0\0\0\x0E\0\0\x04\x55\0\0\0\x02hi"s);
}

TEST(Frames, SplitAtAnyBytesArriveWholeAndInOrder) {
  const std::string all =
      EncodeFrame(1, 2, "one") + EncodeFrame(3, 4, "") + EncodeFrame(5, -6, "z");
  for (size_t a = 0; a <= all.size(); ++a) {
    for (size_t b = a; b <= all.size(); ++b) {
      ASSERT_THAT(Decode({all.substr(0, a), all.substr(a, b - a), all.substr(b)}),
                  ElementsAre("1 2 one", "3 4 ", "5 -6 z"))
          << a << " " << b;
    }
  }
}

TEST(Frames, OfAnImpossibleLengthAreRefusedFromTheLengthAlone) {
  // 262,136 body bytes and 12 of header make 262,148, or 0x40004; too_long below claims one byte
  // more.
  const std::string largest = EncodeFrame(1, 1, std::string(262'136, 'x'));
  EXPECT_EQ(Decode({largest}).size(), 1);

  const std::string too_long = "\0\x04\0\x05"s;
  EXPECT_THAT([&] { Decode({too_long}); },
              ThrowsMessage<FrameError>(StrEq(" read msg, Too long package length!")));
  EXPECT_THAT([&] { Decode({largest + too_long}); },
              ThrowsMessage<FrameError>(StrEq("remain msg ,Too long package length!")));
  // 11 is less than the 12 bytes of the header, and the length itself arrives in two halves.
  EXPECT_THROW(Decode({"\0\0"s, "\0\x0B"s}), FrameError);
  EXPECT_THROW(Decode({"\xFF\xFF\xFF\xFF"s}), FrameError);
}

}  // namespace
