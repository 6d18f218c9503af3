#include "tools/driver/monkey.h"

#include "tests/support/played_game.h"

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

}  // namespace
