#include "tools/driver/monkey.h"

#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "engine/system/app_folders.h"
#include "tests/support/played_game.h"
#include "tests/support/temp_dir.h"

namespace {

int Setting(const char* name, int usual) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : usual;
}

class MonkeyPlay : public PlayedGame, public testing::WithParamInterface<int> {};

TEST_P(MonkeyPlay, BreaksNothing) {
  Monkey monkey(player, Setting("MONKEY_SEED", 1) + GetParam());
  EXPECT_NO_THROW(monkey.Play(Setting("MONKEY_ACTIONS", 150)));
  if (HasFailure()) std::cout << monkey.Diary();
}

INSTANTIATE_TEST_SUITE_P(, MonkeyPlay, testing::Range(0, 3));

TEST(Monkey, PlaysTheSameGameForTheSameSeed) {
  const auto play = [] {
    const TempDir data;
    Service<AppFolders>().SetData(data.Path());
    Driver player;
    player.LogIn();
    Monkey monkey(player, 1);
    monkey.Play(60);
    return monkey.Diary() + player.Tree() + std::to_string(Clock::Frame());
  };
  EXPECT_EQ(play(), play());
}

}  // namespace
