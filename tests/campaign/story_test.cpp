// The campaign as a player goes through it: chapter after chapter, each reached by the last battle
// of the one before, with the story's task leading the way.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <glm/geometric.hpp>

#include <array>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/icons/icon_dictionaries.h"
#include "campaign/model/world_map_model.h"
#include "campaign/ui/level/level_window.h"
#include "campaign/ui/map/chapter_markers.h"
#include "config/tables/conf_chapter_list.h"
#include "config/tables/conf_key.h"
#include "config/tables/conf_level_data.h"
#include "config/tables/conf_level_info.h"
#include "engine/base/geometry.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/scene/scene.h"
#include "player/model/player_model.h"
#include "protocol/common.pb.h"
#include "protocol/missions.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/campaign.h"
#include "tests/activities/first_chapter.h"
#include "tests/campaign/pressed_wherever_tapped.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tools/driver/sample_offers.h"
#include "tools/driver/target.h"
#include "tools/gallery/entries/pop_ups.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using CampaignStory = PlayedGame;
using W = WindowType;

WorldMapModel& Map() { return WorldMapModel::Instance(); }

// Every chapter of the sample story has opened by then.
constexpr auto kAllChaptersOpen = std::chrono::days(200);

// Passes the levels of the first map's chapters up to `chapter`, less the last one of it, with
// energy enough for a long evening; the clock stands where every chapter is open.
void PlayUpTo(Driver& player, int chapter) {
  player.Server().MoveClock(kAllChaptersOpen);
  player.Give([chapter](sandbox::Player& account) {
    for (int each = 1; each <= chapter; ++each) {
      for (int stage = 1; stage <= 6; ++stage) {
        const int level = 10000 + each * 100 + stage;
        if (each < chapter || stage < 6) sandbox::PassLevel(account, level);
      }
    }
    account.Grant({sandbox::Goods::Energy(sandbox::kPveEnergy, 200)});
  });
  player.Restart();
  CloseLoginPopUps(player);
}

void OpenChapter(Driver& player, int slot) {
  if (player.Screen() != ScreenType::SELECT_GATE) {
    player.Click("GameButton_map");
    player.WaitForScreen(ScreenType::SELECT_GATE);
  }
  player.Click(fmt::format("ChapterItem{}/PolygonButton", slot));
  player.WaitForWindow(W::Window_ChapterInfo);
  player.Wait(0.5);  // The stage markers pop in.
}

// A stage of the open chapter, won by taps, and the way back to it past a new player level.
void WinStage(Driver& player, int stage) {
  player.Click(fmt::format("Item[{}]/GameButton_Atk", stage - 1));
  player.WaitForWindow(W::Window_LevelInfo);
  FightFromTheBriefing(player, "GameButton_Win", W::Window_BattleResult);
  player.Click("Window_BattleResult/GameButton_OK");
  player.Wait(1);
  if (player.IsOpen(W::Window_PlayerLevelUp)) player.Click("Window_PlayerLevelUp/GameButton_Next");
  player.WaitForWindow(W::Window_ChapterInfo);
  player.Wait(1);
}

// From the map to the city, which fades in before it takes a tap.
void BackToTheCity(Driver& player) {
  player.Back();
  player.WaitForScreen(ScreenType::HOME_SCREEN);
  player.Wait(1);
}

// Whether the chapter's marker shows it open, wherever the map stands.
bool IsReached(Driver& player, int slot) {
  return player.Find<WorldMapChapterItemScript>(fmt::format("ChapterItem{}", slot))->UlockState();
}

// The marker of a chapter lies on the screen, and no button is over its name.
void ExpectClearOnTheScreen(Driver& player, int slot) {
  const std::string marker = fmt::format("ChapterItem{}", slot);
  ASSERT_TRUE(player.CanClick(marker + "/PolygonButton")) << marker;
  const Rect name = player.Find(marker + "/Text_Name")->CanvasRect();
  const Rect screen = Service<Scene>().Root().CanvasRect();
  EXPECT_EQ(screen.Intersection(name), name) << marker;
  for (const Ref<GameButton>& button : AllShown<GameButton>(Service<Scene>().Root())) {
    if (button->GetNode().IsWithin(*player.Find(marker))) continue;
    EXPECT_FALSE(button->GetNode().CanvasRect().Overlaps(name))
        << button->GetNode().Name() << " covers the name of " << marker;
  }
}

TEST_F(CampaignStory, TheLastBattleOfAChapterOpensTheNextOneWithItsStages) {
  PlayUpTo(player, 2);
  OpenChapter(player, 2);
  WinStage(player, 6);
  player.Click("GameButton_BackMap");
  player.Wait(1);

  // The third chapter is reached, and only it.
  EXPECT_TRUE(IsReached(player, 3));
  for (const int slot : {4, 7, 10, 15, 18, 24}) EXPECT_FALSE(IsReached(player, slot)) << slot;
  EXPECT_EQ(Map().GetCurChapterInfo(1)->Id, 3);
  // It lies to the right of the first two; the map brings it into view, its name clear of the
  // buttons around the map.
  ExpectClearOnTheScreen(player, 3);
  OpenChapter(player, 3);
  EXPECT_EQ(player.Count("Item"), 6);
  EXPECT_TRUE(player.Sees("Item[0]/GameButton_Atk"));
  EXPECT_FALSE(player.Sees("Item[1]/GameButton_Atk"));

  // The story's task tells of the new chapter.
  player.Back();
  player.Wait(1);
  BackToTheCity(player);
  player.Click("GameButton_tasks");
  player.WaitForWindow(W::Window_Mission);
  EXPECT_EQ(player.TextOf("Text_MainTaskDesc"), "The pass is watched. Who holds the stone towers?");
  EXPECT_EQ(player.TextOf("Text_MainProgress"), "0/6");
}

// The story's task counts every stage won of its chapter, not only the first.
TEST_F(CampaignStory, TheStorysTaskCountsEachStageWon) {
  player.Server().MoveClock(kAllChaptersOpen);
  player.Give([](sandbox::Player& account) {
    for (int stage = 1; stage <= 6; ++stage) sandbox::PassLevel(account, 10100 + stage);
    account.Grant({sandbox::Goods::Energy(sandbox::kPveEnergy, 200)});
  });
  player.Restart();
  CloseLoginPopUps(player);
  GoToTheChapter(player, "GameButton_tasks", W::Window_Mission, ScreenType::SELECT_GATE);
  for (const int stage : {1, 2, 3}) WinStage(player, stage);
  player.Back();
  player.Wait(1);
  BackToTheCity(player);
  player.Click("GameButton_tasks");
  player.WaitForWindow(W::Window_Mission);
  EXPECT_EQ(player.TextOf("Text_MainProgress"), "3/6");
}

// Further on, the same: each chapter's last battle reaches the next.
TEST_F(CampaignStory, ChaptersGoOnInOrderFarIntoTheMap) {
  PlayUpTo(player, 11);
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  EXPECT_FALSE(IsReached(player, 12));
  OpenChapter(player, 11);
  EXPECT_EQ(player.Count("Item"), 6);
  WinStage(player, 6);
  player.Click("GameButton_BackMap");
  player.Wait(1);
  EXPECT_TRUE(IsReached(player, 12));
  EXPECT_FALSE(IsReached(player, 13));
  OpenChapter(player, 12);
  EXPECT_EQ(player.Count("Item"), 6);
  EXPECT_TRUE(player.Sees("Item[0]/GameButton_Atk"));
}

// An outpost is a raid on the chapter's road: won or lost, the way back leads to its chapter.
TEST_F(CampaignStory, AnOutpostFightGoesBackToItsChapter) {
  constexpr int kOutpostStage = 5;
  player.Give([](sandbox::Player& account) {
    for (int stage = 1; stage < kOutpostStage; ++stage) sandbox::PassLevel(account, 10100 + stage);
  });
  player.Restart();
  CloseLoginPopUps(player);
  OpenChapter(player, 1);
  for (const char* end : {"GameButton_Lose", "GameButton_Win"}) {
    player.Click(fmt::format("Item[{}]/GameButton_Atk", kOutpostStage - 1));
    player.WaitUntil([&] { return player.CanClick("Window_StagePvp/gameButton_Next"); });
    player.Click("Window_StagePvp/gameButton_Next");
    player.Click("Window_RaidReadyToBattle/GameButton_Fight");
    player.WaitForScreen(ScreenType::BATTLE_SCREEN);
    player.Click(end);
    player.Click("Window_BattleResult/GameButton_OK");
    player.Wait(1);
    if (player.IsOpen(W::Window_PlayerLevelUp))
      player.Click("Window_PlayerLevelUp/GameButton_Next");
    player.WaitForWindow(W::Window_ChapterInfo);
    player.Wait(1);
    EXPECT_EQ(player.TextOf("Text_ChapterName"), "Millbrook Vale") << end;
  }
  EXPECT_TRUE(player.Sees(fmt::format("Item[{}]/GameButton_Atk", kOutpostStage)));
}

}  // namespace

// The boon's puzzle leads to the second map's chapter that is being played, where its pieces are
// won, and not to the last chapter whose date has come.
TEST_F(CampaignStory, ThePuzzleLeadsToAChapterWithStagesOnTheSecondMap) {
  PassTheFirstMap(player);
  GoToTheChapter(player, "ActivityRow/GameButton_puzzle", W::Window_PuzzleGift,
                 ScreenType::SELECT_GATE_S2);
  EXPECT_EQ(Map().GetCurChapterInfo(2)->Id, 25);
  EXPECT_EQ(player.Count("Item"), 6);
  WinStage(player, 1);
  EXPECT_TRUE(Map().IsPassLevel(12501));
  EXPECT_TRUE(player.Sees("Item[1]/GameButton_Atk"));
}

// The battle that brings a new player level tells of that level before its own result; a task
// that the battle completes can still be claimed, and a count of wins is shown as a count.
TEST_F(CampaignStory, TasksDoneByABattleThatRaisesThePlayerCanBeClaimed) {
  player.Give([](sandbox::Player& account) {
    for (const int level : {10101, 10102, 10104, 10105}) sandbox::PassLevel(account, level);
    account.Grant({sandbox::Goods::Exp(5980)});  // Twenty short of the next level.
  });
  player.Restart();
  CloseLoginPopUps(player);
  const int level = PlayerModel::Instance().Level();
  OpenChapter(player, 1);
  WinStage(player, 3);
  EXPECT_EQ(PlayerModel::Instance().Level(), level + 1);
  player.Back();
  player.Wait(1);
  BackToTheCity(player);
  player.Click("GameButton_tasks");
  player.WaitForWindow(W::Window_Mission);
  // The battle is the fifth win, which the first task of wins asks for; the next counts on to
  // twelve.
  const auto row_named = [&](std::string_view name) {
    for (int i = 0; i < player.Count("MissionItem"); ++i) {
      const std::string row = fmt::format("MissionItem[{}]", i);
      if (player.Sees(row + "/Text_NormalTaskName") &&
          player.TextOf(row + "/Text_NormalTaskName") == name)
        return row;
    }
    return std::string();
  };
  const std::string won = row_named("Battle-Tested");
  ASSERT_FALSE(won.empty());
  EXPECT_TRUE(player.Sees(won + "/GameButton_GetAward"));
  player.Click(won + "/GameButton_GetAward");
  player.WaitForWindow(W::Window_MissionGetReward);
  player.Click("GameButton_OK");
  player.WaitFor<msg::SCMissionComplete>();
  player.Settle();
  const std::string veteran = row_named("Veteran");
  ASSERT_FALSE(veteran.empty()) << "the next task of wins";
  EXPECT_EQ(player.TextOf(veteran + "/Text_NormalProgress"), "5/12");
}

namespace {

// Passes every level of the first map, and of the second map's chapters before `chapter`, and its
// stages but the last.
void PlayUpToOnTheSecondMap(Driver& player, int chapter) {
  player.Server().MoveClock(kAllChaptersOpen);
  player.Give([chapter](sandbox::Player& account) {
    sandbox::PassChapters(account, 1, 24);
    for (int each = 25; each <= chapter; ++each) {
      for (int stage = 1; stage <= 6; ++stage) {
        if (each < chapter || stage < 6) sandbox::PassLevel(account, 10000 + each * 100 + stage);
      }
    }
    account.Grant({sandbox::Goods::Energy(sandbox::kPveEnergy, 200)});
  });
  player.Restart();
  CloseLoginPopUps(player);
}

}  // namespace

// The story's task leads to the chapter that is being played, with its stages, far into the map.
TEST_F(CampaignStory, TheStoryTasksGoOpensTheChapterBeingPlayed) {
  PlayUpTo(player, 5);
  GoToTheChapter(player, "GameButton_tasks", W::Window_Mission, ScreenType::SELECT_GATE);
  EXPECT_EQ(player.TextOf("Text_ChapterName"), "The Amber Coast");
  EXPECT_EQ(player.Count("Item"), 6);
  WinStage(player, 6);
  EXPECT_TRUE(Map().IsPassLevel(10506));
  EXPECT_EQ(Map().GetCurChapterInfo(1)->Id, 6);
}

// On the second map too, each chapter's last battle reaches the next, which has its stages.
TEST_F(CampaignStory, TheSecondMapsChaptersFollowOneAnother) {
  PlayUpToOnTheSecondMap(player, 26);
  GoToTheChapter(player, "ActivityRow/GameButton_puzzle", W::Window_PuzzleGift,
                 ScreenType::SELECT_GATE_S2);
  EXPECT_EQ(player.TextOf("Text_ChapterName"), "Burning Oasis");
  EXPECT_EQ(player.Count("Item"), 6);
  // Its battles are fought in the desert, and the briefing shows it so.
  player.Click("Item[0]/GameButton_Atk");
  player.WaitForWindow(W::Window_LevelInfo);
  const auto field = [](const char* atlas) {
    return AssetItemManager_IconObjectDictionary::Instance().GetIconSprite1(atlas, "mission_bg");
  };
  const auto shown = player.Find<Image>("Rect_Top/Image_MapIcon")->GetSprite();
  EXPECT_EQ(shown, field("bm_g_desert_1"));
  EXPECT_NE(shown, field("bm_g_forest_1"));
  player.Click("Rect_Top/GameButton_Close");
  WinStage(player, 6);
  EXPECT_EQ(Map().GetCurChapterInfo(2)->Id, 27);
  player.Click("GameButton_BackMap");
  player.Wait(1);
  EXPECT_TRUE(IsReached(player, 3));
  EXPECT_FALSE(IsReached(player, 4));
}

// Past the first map the story's task leads on to the second, chapter after chapter; the map
// button then opens the map where the story is.
TEST_F(CampaignStory, TheStoryGoesOnFromTheFirstMapToTheSecond) {
  player.Give([](sandbox::Player& account) {
    for (int level = 12501; level <= 12505; ++level) sandbox::PassLevel(account, level);
  });
  PlayUpTo(player, 24);
  GoToTheChapter(player, "GameButton_tasks", W::Window_Mission, ScreenType::SELECT_GATE);
  EXPECT_EQ(player.TextOf("Text_ChapterName"), "The Last Keep");
  WinStage(player, 6);
  EXPECT_TRUE(Map().IsComplete(Season::S1));
  const auto home = [&] {
    player.Back();
    player.Wait(1);
    BackToTheCity(player);
  };
  home();

  // The first chapter of the second map, with its stages.
  const auto go_on = [&](std::string_view scene, std::string_view progress,
                         std::string_view chapter) {
    player.Click("GameButton_tasks");
    player.WaitForWindow(W::Window_Mission);
    EXPECT_EQ(player.TextOf("Text_MainTaskDesc"), scene);
    EXPECT_EQ(player.TextOf("Text_MainProgress"), progress);
    player.Click("GameButton_Go");
    player.WaitForScreen(ScreenType::SELECT_GATE_S2);
    player.WaitForWindow(W::Window_ChapterInfo);
    player.Wait(1);
    EXPECT_EQ(player.TextOf("Text_ChapterName"), chapter);
    EXPECT_EQ(player.Count("Item"), 6);
    EXPECT_TRUE(player.Sees("Item[0]/GameButton_Atk"));
  };
  go_on("Past the last keep, the desert waits, and its sands never lie still.", "5/6",
        "The Shifting Sands");
  EXPECT_TRUE(player.Sees("Item[5]/GameButton_Atk"));
  EXPECT_TRUE(player.Sees("Item[5]/Rect_Box"));  // Its chest, as every chapter has.
  WinStage(player, 6);
  EXPECT_EQ(Map().GetCurChapterInfo(2)->Id, 26);
  home();

  // Its last battle leads on to the next chapter.
  go_on("The oasis burns day and night.", "0/6", "Burning Oasis");
  EXPECT_FALSE(player.Sees("Item[1]/GameButton_Atk"));
  home();
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE_S2);
}

// Each map shows the way to the maps beside it that the player has reached, and back; the way
// hides while a chapter is open. The desert is reached with the first map's last battle, and not
// before: its first chapter stays locked until then.
TEST_F(CampaignStory, EachMapLeadsToTheMapsReached) {
  const auto desert_is_shown = [&](int chapters_played) {
    PlayUpTo(player, chapters_played);
    player.Click("GameButton_map");
    player.WaitForScreen(ScreenType::SELECT_GATE);
    player.Wait(1);  // Past the fade.
    const bool shown = player.Sees("GameButton_NextMap");
    EXPECT_FALSE(player.Sees("GameButton_LastMap")) << chapters_played;
    EXPECT_EQ(Map().GetCurChapterInfo(2), nullptr) << chapters_played;
    EXPECT_EQ(Map().GetChapterInfo(25)->ChapterState(), ChapterState::Lock) << chapters_played;
    BackToTheCity(player);
    return shown;
  };
  for (const int chapter : {1, 2, 24}) EXPECT_FALSE(desert_is_shown(chapter)) << chapter;

  player.Give([](sandbox::Player& account) { sandbox::PassLevel(account, 12406); });
  player.Restart();
  CloseLoginPopUps(player);
  OpenSampleOffers(player);  // The gift offers' column is full, above the ways.
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  EXPECT_FALSE(player.Sees("GameButton_LastMap"));
  EXPECT_EQ(player.TextOf("GameButton_NextMap"), "Season 2");
  player.Wait(1);  // Past the fade.
  ExpectPressedWhereverTapped(player, "GameButton_NextMap");
  player.Click("GameButton_NextMap");
  player.WaitForScreen(ScreenType::SELECT_GATE_S2);
  player.Wait(1);
  EXPECT_TRUE(IsReached(player, 1));
  EXPECT_FALSE(player.Sees("GameButton_NextMap"));
  EXPECT_EQ(player.TextOf("GameButton_LastMap"), "Season 1");
  player.Wait(1);
  ExpectPressedWhereverTapped(player, "GameButton_LastMap");

  // Back on the first map, with its chapters and their harder stages.
  player.Click("GameButton_LastMap");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  player.Wait(1);
  OpenChapter(player, 24);
  EXPECT_FALSE(player.Sees("GameButton_NextMap"));
  player.Click("Item[0]/GameButton_Atk");
  player.WaitForWindow(W::Window_LevelInfo);
  player.Click("Item2/Background");  // Hard
  const auto& level =
      dynamic_cast<const Window_LevelInfoScript&>(*WindowManager::GetWindow(W::Window_LevelInfo));
  EXPECT_EQ(level.CurrentLevel()->Id, 22401);

  // The map button opens the map that was entered last.
  player.Back();
  player.Wait(1);
  player.Back();
  player.Wait(1);
  player.Click("GameButton_NextMap");
  player.WaitForScreen(ScreenType::SELECT_GATE_S2);
  player.Wait(1);
  BackToTheCity(player);
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE_S2);
  player.Wait(1);
  BackToTheCity(player);

  // The way on ends where the maps with stages end: the second map won, no third is offered.
  player.Server().MoveClock(kAllChaptersOpen);
  player.Give([](sandbox::Player& account) { sandbox::PassChapters(account, 25, 48); });
  player.Restart();
  CloseLoginPopUps(player);
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE_S2);
  player.Wait(1);
  EXPECT_TRUE(player.Sees("GameButton_LastMap"));
  EXPECT_FALSE(player.Sees("GameButton_NextMap"));
}

// A chapter's last battle is against its own boss, who ends its waves and is named as the battle.
TEST_F(CampaignStory, EachChaptersBossIsItsOwn) {
  PlayUpTo(player, 16);
  GoToTheChapter(player, "GameButton_tasks", W::Window_Mission, ScreenType::SELECT_GATE);
  player.Click("Item[5]/GameButton_Atk");
  player.WaitForWindow(W::Window_LevelInfo);
  player.Click("Content/EnemyBossItem/GameButton_Bg");
  EXPECT_EQ(player.TextOf("Text_MonsterName"), "The Raven Queen");

  std::map<int, int> chapter_of_boss;
  for (const ConfLevelInfo& level : ConfLevelInfo::array()) {
    if (level.bossList.empty()) continue;
    const auto waves = ConfLevelData::Get(level.battleData);
    ASSERT_TRUE(waves) << level.sn;
    for (const int boss : level.bossList) {
      EXPECT_THAT(waves->enemyListEnd, testing::Contains(boss)) << level.sn;
      EXPECT_EQ(chapter_of_boss.emplace(boss, level.chapter).first->second, level.chapter)
          << level.sn << " fights the boss of another chapter";
    }
  }
}

// In every chapter and mode, the dots of the road to a stage lie between it and the stage before,
// clear of both badges and the numbers under them; the first stage, with no stage before it, has
// none.
TEST(ChapterRoads, EachStagesDotsLeadFromTheStageBefore) {
  LoadSampleTables();
  constexpr float kClearOfBadge = 100;
  std::map<std::tuple<int, int, int>, const ConfLevelInfo*> stages;
  for (const ConfLevelInfo& level : ConfLevelInfo::array()) {
    stages[{level.chapter, level.difficult, level.stage}] = &level;
  }
  for (const auto& [place, level] : stages) {
    const auto& [chapter, mode, stage] = place;
    const std::array dots{&level->p1xy, &level->p2xy, &level->p3xy};
    const auto before = stages.find({chapter, mode, stage - 1});
    if (before == stages.end()) {
      for (const auto* dot : dots) EXPECT_TRUE(dot->empty()) << level->sn;
      continue;
    }
    const Vec2 from(before->second->posX, before->second->posY);
    const Vec2 to(level->posX, level->posY);
    for (const auto* dot : dots) {
      ASSERT_EQ(dot->size(), 2u) << level->sn;
      const Vec2 at((*dot)[0], (*dot)[1]);
      EXPECT_GE(glm::distance(at, from), kClearOfBadge) << level->sn;
      EXPECT_GE(glm::distance(at, to), kClearOfBadge) << level->sn;
      EXPECT_TRUE(at.x >= std::min(from.x, to.x) && at.x <= std::max(from.x, to.x) &&
                  at.y >= std::min(from.y, to.y) && at.y <= std::max(from.y, to.y))
          << level->sn << " has a dot off the way from the stage before";
    }
  }
}

// Every chapter has a name of its own in each language: no two chapters share one, and no word but
// an article stands in the names of more than two, as it would in names made of a few words.
TEST(ChapterNames, EachChapterHasANameOfItsOwnInEachLanguage) {
  LoadSampleTables();
  const std::set<std::string> articles = {"the", "of", "der", "die", "das", "des"};
  const std::pair<const char*, TableText ConfKey::*> languages[] = {{"en", &ConfKey::English},
                                                                    {"de", &ConfKey::German}};
  ASSERT_GT(ConfChapterList::array().size(), 150u);
  for (const auto& [language, column] : languages) {
    std::map<std::string, int> chapter_named;
    std::map<std::string, std::vector<int>> chapters_with_word;
    for (const ConfChapterList& chapter : ConfChapterList::array()) {
      const auto row = ConfKey::Get(chapter.chapterName);
      ASSERT_TRUE(row) << chapter.sn;
      const std::string name((*row).*column);
      ASSERT_FALSE(name.empty()) << language << " " << chapter.sn;
      const int first = chapter_named.emplace(ToLower(name), chapter.sn).first->second;
      EXPECT_EQ(first, chapter.sn)
          << language << ": chapters " << first << " and " << chapter.sn << " are both " << name;
      for (const std::string_view word : Split(name, ' ')) {
        if (!articles.contains(ToLower(word)))
          chapters_with_word[ToLower(word)].push_back(chapter.sn);
      }
    }
    for (const auto& [word, chapters] : chapters_with_word) {
      EXPECT_LE(chapters.size(), 2u) << language << ": " << word << " names chapters "
                                     << fmt::format("{}", fmt::join(chapters, ", "));
    }
  }
}

// No two stages share a name in either language, on any map, an article aside, or a task that
// names its battle could mean either; nor does a stage bear its own chapter's name.
TEST(StageNames, EachStageHasANameOfItsOwnInEachLanguage) {
  LoadSampleTables();
  const std::pair<const char*, TableText ConfKey::*> languages[] = {{"en", &ConfKey::English},
                                                                    {"de", &ConfKey::German}};
  std::map<std::string, int> chapter_of;  // by the name's key
  for (const ConfLevelInfo& level : ConfLevelInfo::array()) {
    chapter_of.emplace(std::string(level.name), level.chapter);
  }
  ASSERT_GT(chapter_of.size(), 250u);
  const auto bare = [](std::string_view text) {
    std::string name = ToLower(std::string(text));
    for (const std::string_view article : {"the ", "der ", "die ", "das "}) {
      if (name.starts_with(article)) name.erase(0, article.size());
    }
    return name;
  };
  for (const auto& [language, column] : languages) {
    std::map<std::string, std::string> stage_named;
    for (const auto& [key, chapter] : chapter_of) {
      const auto row = ConfKey::Get(key);
      ASSERT_TRUE(row) << key;
      const std::string name = bare((*row).*column);
      ASSERT_FALSE(name.empty()) << language << " " << key;
      const std::string& first = stage_named.emplace(name, key).first->second;
      EXPECT_EQ(first, key) << language << ": " << first << " and " << key << " are both "
                            << std::string((*row).*column);
      const auto list = ConfChapterList::Get(chapter);
      ASSERT_TRUE(list) << key;
      const auto chapter_name = ConfKey::Get(list->chapterName);
      ASSERT_TRUE(chapter_name) << key;
      EXPECT_NE(bare((*chapter_name).*column), name)
          << language << ": " << key << " bears its chapter's name";
    }
  }
}
