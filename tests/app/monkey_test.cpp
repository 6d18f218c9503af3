#include "tools/driver/monkey.h"

#include <fmt/ranges.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "engine/system/app_folders.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/alliance_war.h"
#include "tests/support/played_game.h"
#include "tests/support/temp_dir.h"

namespace {

int Setting(const char* name, int usual) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : usual;
}

// Plays the seed MONKEY_SEED + `seed` for MONKEY_ACTIONS actions, and names the windows it met.
void PlayAtRandom(Driver& player, int seed, std::string city_button = "") {
  Monkey monkey(player, Setting("MONKEY_SEED", 1) + seed);
  if (!city_button.empty()) monkey.PlayFrom(std::move(city_button));
  EXPECT_NO_THROW(monkey.Play(Setting("MONKEY_ACTIONS", 150)));
  testing::Test::RecordProperty("windows", fmt::format("{}", fmt::join(monkey.WindowsSeen(), " ")));
  if (testing::Test::HasFailure()) std::cout << monkey.Diary();
}

class MonkeyPlay : public PlayedGame, public testing::WithParamInterface<int> {};

TEST_P(MonkeyPlay, BreaksNothing) { PlayAtRandom(player, GetParam()); }

// A member of an alliance at war, whose windows change by themselves as the war moves on.
TEST_P(MonkeyPlay, BreaksNothingInAnAllianceAtWar) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleWarAlliance(account, true); });
  PlayAtRandom(player, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, MonkeyPlay, testing::Range(0, 3));

// The places beyond the city, each by its button on the city's menu; back in the city, the monkey
// goes there again.
class MonkeyAway : public PlayedGame, public testing::WithParamInterface<std::string> {};

TEST_P(MonkeyAway, BreaksNothing) {
  if (GetParam() == "alliance") {
    player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
  }
  PlayAtRandom(player, 0, "GameButton_" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(, MonkeyAway, testing::Values("map", "shop", "summon", "alliance", "bag"),
                         [](const auto& info) { return info.param; });

using MonkeyPlace = PlayedGame;

TEST_F(MonkeyPlace, GoesBackThereWheneverTheCityIsBare) {
  Monkey monkey(player, 1);
  monkey.PlayFrom("GameButton_bag");
  for (int visit = 0; visit < 2; ++visit) {
    monkey.Play(1);
    EXPECT_TRUE(player.IsOpen(WindowType::WINDOW_BAG));
    player.Back();
  }
  EXPECT_EQ(monkey.Diary(), "click GameButton_bag\nclick GameButton_bag\n");
}

// Aloud, each line of the diary comes as it is played, after the number of its action, so that
// what an action logs follows it. A tap that asks for typing and its text are one action.
TEST_F(MonkeyPlace, SaysAloudWhatItDoesAsItDoesIt) {
  std::ostringstream aloud;
  Monkey monkey(player, 1);
  monkey.SayAloud(aloud);
  monkey.Play(40);
  std::istringstream lines(aloud.str());
  std::string diary;
  int last = 0;
  for (std::string line; std::getline(lines, line);) {
    const int number = std::stoi(line.substr(0, 6));
    EXPECT_TRUE(number >= last && number >= 1 && number <= 40) << line;
    EXPECT_EQ(line.substr(6, 1), " ");
    last = number;
    diary += line.substr(7) + "\n";
  }
  EXPECT_EQ(diary, monkey.Diary());
}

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
