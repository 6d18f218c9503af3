#include "tools/driver/monkey.h"

#include <cstdint>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "engine/system/app_folders.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/alliance_war.h"
#include "tests/support/played_game.h"
#include "tests/support/temp_dir.h"

namespace {

int Setting(const char* name, int usual) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : usual;
}

class MonkeyPlay : public PlayedGame, public testing::WithParamInterface<int> {
 protected:
  void Play() {
    Monkey monkey(player, Setting("MONKEY_SEED", 1) + GetParam());
    EXPECT_NO_THROW(monkey.Play(Setting("MONKEY_ACTIONS", 150)));
    if (HasFailure()) std::cout << monkey.Diary();
  }
};

TEST_P(MonkeyPlay, BreaksNothing) { Play(); }

// A member of an alliance at war, whose windows change by themselves as the war moves on.
TEST_P(MonkeyPlay, BreaksNothingInAnAllianceAtWar) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleWarAlliance(account, true); });
  Play();
}

INSTANTIATE_TEST_SUITE_P(, MonkeyPlay, testing::Range(0, 3));

struct Game {
  std::string diary;
  std::string tree;
  int64_t frames = 0;
};

TEST(Monkey, PlaysTheSameGameForTheSameSeed) {
  const auto play = [] {
    const TempDir data;
    Service<AppFolders>().SetData(data.Path());
    Driver player;
    player.LogIn();
    Monkey monkey(player, 1);
    monkey.Play(60);
    return Game{monkey.Diary(), player.Tree(), Clock::Frame()};
  };
  const Game first = play();
  const Game second = play();
  EXPECT_EQ(first.diary, second.diary);
  EXPECT_EQ(first.tree, second.tree);
  EXPECT_EQ(first.frames, second.frames);
}

}  // namespace
