/*
 * Checks the windows and rows that show raid and tournament rewards, the tournament rules and the
 * battle log. Where the outcome depends on configuration, SetRows puts in small tables, so that
 * the expected cells and draws can be worked out by hand. Rows are tested in two ways: built alone
 * from their prefab, filled directly and destroyed by the test, or reached through a window that
 * the driver opens. Filling the same row repeatedly is deliberate, since list rows are reused and
 * must not keep what they showed before.
 */
#include <gmock/gmock.h>

#include "assets/asset_resource_manager.h"
#include "battle/model/raids_model.h"
#include "battle/ui/raid_box_reward_window.h"
#include "battle/ui/tournament_windows.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_item_drop.h"
#include "config/tables/conf_raid_rank.h"
#include "config/tables/conf_tournament_rank.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "protocol/common.pb.h"
#include "protocol/raid_contest.pb.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"

namespace {

using RaidRewards = PlayedGame;

// The names of the cells that show, in order.
std::vector<std::string> Shown(const Node& row) {
  std::vector<std::string> shown;
  for (const Ref<Node>& cell : row.Find("itemScrollView")->Children()) {
    // Inactive cells stay among the children, so counting children would not tell what the player
    // sees.
    if (cell->IsActive()) shown.push_back(cell->Name());
  }
  return shown;
}

// Together with Shown this accounts for the cells of a row: those built but switched off are
// counted here.
int Hidden(const Node& row) {
  int hidden = 0;
  for (const Ref<Node>& cell : row.Find("itemScrollView")->Children()) hidden += !cell->IsActive();
  return hidden;
}

TEST_F(RaidRewards, AChestRowPairsItsListsAndNeverKeepsAnotherRanksName) {
  // Two items with one count, a hero that does not exist, and a troop.
  SetRows<ConfDrops>(
      "sn,gemMax,foodMax,exp,sureItem,itemNum,sureHero,sureTroop\n"
      "8106,50,0,10,2001|2002,3,9999|1101,2101\n");
  // The row stands outside any window, so nothing else removes it and the test destroys it at the
  // end.
  const Ref<Node> node = InstantiateUI("Window_Raids/RaidBoxRewardItem");
  const Ref<RaidBoxRewardItem> row = node->Require<RaidBoxRewardItem>();
  const ConfRaidRank& legend = ConfRaidRank::array().at(5);
  // The list runs from the highest rank down, so index 0 is the top and the last index the lowest
  // rank. Two items with a single count give one MatetialItem cell, and the known hero 1101 still
  // shows after the unknown 9999.
  row->SetItemData(&legend, 0);
  EXPECT_THAT(Shown(*node), testing::ElementsAre("TokenItem", "TokenItem", "HeroItem",
                                                 "MatetialItem", "TroopItem"));
  EXPECT_EQ(Hidden(*node), 1) << "the unknown hero";
  EXPECT_EQ(node->Find("levelText")->Require<Label>()->Text(), "Legend");
  EXPECT_FALSE(node->Find("goldBg")->IsActive()) << "a new player is a rookie";

  // A rank without a drop still gets its own name and mark, and no cells.
  ConfRaidRank recruit = ConfRaidRank::array().at(0);
  // Changed on a copy, so the rank in the table keeps its reward.
  recruit.rewardId = 0;
  // The row still holds Legend's cells and name at this point, so a fill that stopped early for
  // want of a drop would leave them standing.
  row->SetItemData(&recruit, static_cast<int>(ConfRaidRank::array().size()) - 1);
  EXPECT_TRUE(Shown(*node).empty());
  EXPECT_EQ(node->Find("levelText")->Require<Label>()->Text(), "Rookie");
  EXPECT_TRUE(node->Find("goldBg")->IsActive());
  node->Destroy();
}

TEST_F(RaidRewards, TheChestListOpensAtThePlayersRankWhateverTheMedalLevel) {
  const int ranks = static_cast<int>(ConfRaidRank::array().size());
  // Levels count from 1 at the bottom while the list starts at the top, so the index is the number
  // of ranks less the level, with the level held between 1 and that number. With six ranks, level
  // 1 gives 5 and level 6 gives 0; 0 is taken as 1, and 9 as 6.
  const std::pair<int, int> cases[] = {{1, ranks - 1}, {ranks, 0}, {0, ranks - 1}, {ranks + 3, 0}};
  for (const auto& [level, index] : cases) {
    EXPECT_EQ(Window_RaidsBoxReward::IndexOfMedalLevel(level), index) << level;
  }
  player.Open(WindowType::Window_RaidBoxReward);
  // A new player's rank is the last row, so its mark is in view only if the list opened scrolled
  // to it.
  EXPECT_TRUE(player.Sees("RaidBoxRewardItem/goldBg")) << "the recruit's row is in view";
  player.Click("gameButton_ok");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_RaidBoxReward));
}

// Gives each test one tournament row, built alone, and pools small enough to list every possible
// draw. The tables are replaced after the base setup and before any row is filled from them.
class TierRow : public RaidRewards {
 protected:
  void SetUp() override {
    RaidRewards::SetUp();
    // Pool 8201 draws twice from gems, food and an item that counts nothing; 8202 has no draws.
    SetRows<ConfItemDrop>("sn,itemID,rate,rateNum\n8201,1|2|2001|2101,1|1|1|1,5|900|0\n");
    SetRows<ConfDrops>("sn,item1DropID,item1Num\n8201,8201,2\n8202,8201,\n");
    node = InstantiateUI("Window_Raids/TournamentBoxRewardItem");
    row = node->Require<TournamentBoxRewardItemScript>();
  }
  void TearDown() override { node->Destroy(); }

  Ref<Node> node;
  // A component of the node above, so it is of no use once the node is destroyed.
  Ref<TournamentBoxRewardItemScript> row;
};

TEST_F(TierRow, ASampleDrawsFromThePoolsAndShowsOnlyWhatCounts) {
  ConfTournamentRank tier = ConfTournamentRank::array().at(0);
  // 8201 is named twice and 404 has no drop, so two entries remain, in the order of first mention.
  tier.rewardId = {8201, 8202, 8201, 404};
  // More than the two draws can yield, so the limit plays no part until it is lowered below.
  tier.rewardShownum = 10;
  row->SetItemData(&tier, 0);
  ASSERT_EQ(row->dicRandomData.size(), 2) << "each drop once, a missing one skipped";
  EXPECT_EQ(row->dicRandomData[0].second.randomTimes, 2);
  EXPECT_EQ(row->dicRandomData[1].second.randomTimes, 0) << "no count of draws";
  // Ids and counts pair by position: 1 with 5, 2 with 900, 2001 with 0. The fourth id, 2101, finds
  // no fourth count and is left out of the map.
  EXPECT_EQ(row->dicNumInfo, (std::map<int, int>{{1, 5}, {2, 900}, {2001, 0}}))
      << "an id past the shorter list has no count";
  // The draws are random, so many rolls are held against bounds and none against a fixed result.
  for (int roll = 0; roll < 20; ++roll) {
    row->RefreshDropsInfo();
    // Pool 8201 draws twice and 8202 not at all; a draw that lands on an id without a count adds
    // nothing, so fewer than two is allowed.
    EXPECT_LE(row->lootList.size(), 2);
    for (const int id : row->lootList) EXPECT_TRUE(id == 1 || id == 2) << id;
    EXPECT_EQ(Shown(*node).size(), row->lootList.size());
  }
  EXPECT_TRUE(row->randomState);

  // A limit of 0 still lets the first counted pick through.
  tier.rewardShownum = 0;
  // Both ids now have a count, so the first of the two draws is sure to give something and the
  // result is exactly 1, not 0 or 1.
  SetRows<ConfItemDrop>("sn,itemID,rateNum\n8201,1|2,5|9\n");
  row->SetItemData(&tier, 0);
  EXPECT_EQ(row->GetRandomRewards().size(), 1);
}

TEST_F(TierRow, TheOwnTierShowsItsMarkAndItsBoxInTheAnimation) {
  const ConfTournamentRank& silver = ConfTournamentRank::array().at(2);
  // Without contest data there is no own tier, so even the right row stays unmarked.
  RaidsModel::Instance().mSCRaidContestInit = nullptr;
  row->SetItemData(&silver, 2);
  EXPECT_TRUE(node->Find("box")->IsActive()) << "no tournament runs";
  EXPECT_FALSE(node->Find("slefRankTip")->IsActive());

  auto contest = std::make_shared<msg::SCRaidContestInit>();
  // The player's tier is matched by its sn, not by its place in the list.
  contest->mutableRaidContest().setRankRatio(silver.sn);
  RaidsModel::Instance().mSCRaidContestInit = contest;
  // The row reads the contest when it is filled, so the new data shows only after filling it
  // again.
  row->SetItemData(&silver, 2);
  EXPECT_FALSE(node->Find("box")->IsActive());
  EXPECT_TRUE(node->Find("slefRankTip")->IsActive());
  EXPECT_TRUE(node->Find("goldBg")->IsActive());
  const auto sprite_of = [&](const char* name) {
    const std::shared_ptr<Sprite>& sprite = node->Find(name)->Require<Image>()->GetSprite();
    return sprite ? sprite->name : std::string();
  };
  EXPECT_TRUE(node->Find("animObj")->IsActive());
  EXPECT_EQ(sprite_of("chest"), sprite_of("box")) << "the row keeps a box, in the animation";
  // Two missing sprites would compare equal as well, so the names must also not be empty.
  EXPECT_FALSE(sprite_of("box").empty());
  // A row that leaves the own tier has to get its plain box back.
  row->SetItemData(&ConfTournamentRank::array().at(0), 0);
  EXPECT_TRUE(node->Find("box")->IsActive());
}

TEST_F(RaidRewards, TheTierListRerollsItsRowsWhileOpen) {
  player.Open(WindowType::Window_TournamentBoxReward);
  const Ref<TournamentBoxRewardItemScript> first =
      player.Find<TournamentBoxRewardItemScript>("TournamentBoxRewardItem");
  // A roll may repeat the last one, so different samples are collected over thirty seconds instead
  // of comparing two neighbours.
  std::set<std::vector<int>> samples;
  for (int second = 0; second < 30; ++second) {
    samples.insert(first->lootList);
    player.Wait(1);
  }
  EXPECT_GT(samples.size(), 1);
  player.Click("gameButton_ok");
  // A copy taken after closing, to hold against the live list ten seconds later.
  const std::vector<int> kept = first->lootList;
  player.Wait(10);
  EXPECT_EQ(first->lootList, kept) << "a hidden list does not roll";
}

// The list stays built while hidden, and its rows' cells follow the random draws: kept, the
// hidden window would hold more nodes after one opening than after another.
TEST_F(RaidRewards, AClosedTierListLetsGoOfItsCellsAndFillsThemAgainOnOpening) {
  player.Open(WindowType::Window_TournamentBoxReward);
  const Ref<TournamentBoxRewardItemScript> first =
      player.Find<TournamentBoxRewardItemScript>("TournamentBoxRewardItem");
  // Spare rows included.
  const auto cells = [content = first->GetNode().Parent()] {
    int count = 0;
    for (const Ref<TournamentBoxRewardItemScript>& row :
         content->GetAllInChildren<TournamentBoxRewardItemScript>()) {
      // Counts inactive cells too, unlike Shown: a cell that is merely hidden would still be a
      // node kept.
      count += std::ssize(row->GetNode().Find("itemScrollView")->Children());
    }
    return count;
  };
  // An empty first row would make the checks on it hold without showing anything.
  ASSERT_FALSE(first->lootList.empty());
  EXPECT_EQ(Shown(first->GetNode()).size(), first->lootList.size());
  player.Click("gameButton_ok");
  player.Wait(1);
  ASSERT_FALSE(player.IsOpen(WindowType::Window_TournamentBoxReward));
  // Closing removes the cells themselves, yet the window's rows survive, which is why `first` can
  // still be used.
  EXPECT_EQ(cells(), 0);
  EXPECT_FALSE(first->lootList.empty()) << "the sample stays until the row is filled again";

  player.Open(WindowType::Window_TournamentBoxReward);
  EXPECT_GT(cells(), 0);
  // Reopening fills the same row again, so cells and sample must agree once more.
  EXPECT_EQ(Shown(first->GetNode()).size(), first->lootList.size());
}

TEST_F(RaidRewards, TheRulesShowEachTabFromTheTop) {
  player.Open(WindowType::WINDOW_TOURNAMENTRULE);
  const std::string general = player.TextOf("Text_ContentText");
  EXPECT_EQ(general, Window_TournamentRule::GetGlobalRules());
  player.Click("Toggle_Tournament");
  EXPECT_THAT(player.TextOf("Text_ContentText"), testing::HasSubstr("*****"));
  EXPECT_THAT(player.TextOf("Text_ContentText"), testing::HasSubstr("\n****"));
  // The untouched position is remembered first; the content is then moved by hand and the tab left
  // and entered again, which has to bring it back.
  const Vec2 top = player.Find("LoopListView/Viewport/Content")->Position();
  player.Find("LoopListView/Viewport/Content")->SetPosition({0, 300});
  player.Click("Toggle_Glabal");
  player.Click("Toggle_Tournament");
  player.Wait(1);
  EXPECT_EQ(player.Find("LoopListView/Viewport/Content")->Position(), top);
  player.Back();
  EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_TOURNAMENTRULE));
}

TEST_F(RaidRewards, TheTierRewardShowsTheScoreOrClosesWithoutRewards) {
  auto drop = std::make_shared<msg::DDropInfo>();
  drop->setDiamond(80);
  player.Open(WindowType::WINDOW_TOURNAMENTREWARD,
              TournamentRewardParam{.Score = 1480, .RankRatio = 3, .DDropInfo = drop});
  // The score gets a thousands separator, and RankRatio 3 selects the name of the tier.
  EXPECT_EQ(player.TextOf("Text_Score"), "Your score: 1,480, tier Silver");
  player.Click("GameButton_EffectBg");
  player.Click("GameButton_Ok");
  EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_TOURNAMENTREWARD));

  // A missing drop and one with nothing in it are treated alike: the window closes by itself.
  for (auto nothing : {std::shared_ptr<msg::DDropInfo>(), std::make_shared<msg::DDropInfo>()}) {
    WindowManager::ShowWindow(WindowType::WINDOW_TOURNAMENTREWARD,
                              TournamentRewardParam{.Score = 5, .DDropInfo = nothing});
    player.Wait(0.5);
    EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_TOURNAMENTREWARD));
  }
}

TEST_F(RaidRewards, ATournamentLogRowSpeaksForThePlayer) {
  const Ref<Node> node = InstantiateUI("Window_Raids/TournamentBattleLogItem");
  const Ref<TournamentBattleLogItem> row = node->Require<TournamentBattleLogItem>();
  const struct {
    // The log tells whether the attacker won, so the player's result is whether the two flags
    // agree: a defender whose attacker lost has a victory.
    bool attacker, attacker_won;
    // The name's length in letters: 20 still fit at size 46, while 21 bring the size down to 40.
    size_t name;
    // `score` expects the medals image, which shows in the attacker's rows and not in the
    // defender's.
    bool won, score;
    float size;
    int change;
    const char* shown;
  } cases[] = {{true, true, 20, true, true, 46, 24, "x24"},
               // A loss takes trophies away, and reads as the change it is.
               {true, false, 21, false, true, 40, -12, "-12"},
               {false, false, 5, true, false, 46, 0, "x0"},
               {false, true, 5, false, false, 46, 12, "x12"}};
  for (const auto& each : cases) {
    msg::DRaidContestBattleLog log;
    log.setIsAttacker(each.attacker);
    log.setIsWin(each.attacker_won);
    log.setTargetName(std::string(each.name, 'a'));
    log.setAddScore(each.change);
    log.setTargetId(77);
    // One row serves the four cases in turn, so each fill has to undo the size, marks and text of
    // the one before.
    row->SetData(&log);
    EXPECT_EQ(node->Find("win_bg")->IsActive(), each.won);
    EXPECT_EQ(node->Find("lose_bg")->IsActive(), !each.won);
    EXPECT_EQ(node->Find("result")->Require<Label>()->Text(), each.won ? "Victory" : "Defeat");
    EXPECT_EQ(node->Find("Image_Medals")->IsActive(), each.score);
    EXPECT_EQ(node->Find("name")->Require<Label>()->FontSize(), each.size);
    EXPECT_EQ(node->Find("num")->Require<Label>()->Text(), each.shown);
  }
  // Without a log there is nobody to take revenge on, and the row must bear being filled with
  // null.
  row->SetData(nullptr);
  EXPECT_FALSE(node->Find("gameButton_Revenge")->IsActive());
  node->Destroy();
}

}  // namespace
