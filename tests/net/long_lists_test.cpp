// Every message that the client handles, with its lists as long as one frame allows. A hostile or
// faulty server can send such a message at any time, and the game must not stall on it: each is
// handled, with the frames that follow, within a limit set against hangs (not a speed figure).

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <ranges>

#include "core/event_helper.h"
#include "engine/engine.h"
#include "net/frame.h"
#include "net/msg_handler.h"
#include "net/net_manager.h"
#include "protocol/catalogue.h"
#include "protocol/codec.h"
#include "tests/support/played_game.h"
#include "tests/support/random_message.h"

namespace {

constexpr int kShards = 8;
// The longest message that one frame carries.
constexpr size_t kMessageBytes = MAX_BUFF_SIZE + kFrameLengthSize - kFrameHeaderSize;
// The frames in which posted events, rebuilt lists and refreshed windows take effect.
constexpr int kFramesAfter = 3;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BH_SANITIZED 1
#endif
#endif

#ifdef BH_SANITIZED
constexpr std::chrono::milliseconds kLimit{1'000};
#else
constexpr std::chrono::milliseconds kLimit{50};
#endif

// LONG_LISTS_ONLY=SCBattleLogUpdate delivers that message alone, to measure or profile it.
const char* const kOnly = std::getenv("LONG_LISTS_ONLY");

// The processor time of this thread, which is the game's.
std::chrono::nanoseconds ThreadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

class LongLists : public PlayedGame, public testing::WithParamInterface<int> {
 protected:
  // How long the handler and the frames after it took. The servers are not timed.
  std::chrono::nanoseconds Deliver(int id, const msg_base& message) {
    const std::string body = EncodeMessage(message);
    EXPECT_LE(body.size(), kMessageBytes);
    const std::unique_ptr<msg_base> parsed = MsgHandler::ParseMessage(id, body);
    player.Server().Settle();
    std::chrono::nanoseconds start = ThreadTime();
    EventHelper::Do([&] { MsgHandler::Call(id, *parsed); });
    std::chrono::nanoseconds spent = ThreadTime() - start;
    for (int frame = 0; frame < kFramesAfter && NetManager::Instance().IsConnected(); ++frame) {
      player.Server().Settle();
      start = ThreadTime();
      Service<Engine>().Step(Driver::kFrame);
      spent += ThreadTime() - start;
    }
    return spent;
  }
};

TEST_P(LongLists, AreHandledWithoutAStall) {
  const std::vector<int> ids = MsgHandler::RegisteredIds();
  ASSERT_GT(ids.size(), kShards);
  AllowErrors();

  std::vector<std::pair<std::chrono::nanoseconds, int>> times;
  for (size_t i = GetParam(); i < ids.size(); i += kShards) {
    const int id = ids[i];
    if (kOnly && MsgHandler::GetMsgdef(id) != kOnly) continue;
    const std::unique_ptr<msg_base> message = NewMessage(id);
    FillRandomly(*message, id);
    LengthenLists(*message, id, kMessageBytes);
    const std::chrono::nanoseconds spent = Deliver(id, *message);
    EXPECT_LT(spent, kLimit) << MsgHandler::GetMsgdef(id) << " took "
                             << std::chrono::duration<double>(spent).count() << " s";
    times.emplace_back(spent, id);
    if (!NetManager::Instance().IsConnected()) {
      player.Restart();
      player.LogIn();
    } else {
      player.Settle();
    }
  }
  // The slowest of the shard, to see how near the limit it comes.
  std::ranges::sort(times, std::greater());
  for (const auto& [spent, id] : times | std::views::take(3)) {
    std::cout << MsgHandler::GetMsgdef(id) << " "
              << std::chrono::duration<double, std::milli>(spent).count() << " ms\n";
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, LongLists, testing::Range(0, kShards));

}  // namespace
