#include "battle/model/battle_log_model.h"
#include "battle/raid_params.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "home/model/watchtower_model.h"
#include "platform/ads/ad_model.h"
#include "player/model/player_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/player_services.pb.h"
#include "protocol/pvp.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/player.h"
#include "tests/support/english_numbers.h"
#include "tests/support/played_game.h"
#include "tests/support/window_spy.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using W = WindowType;
using Watchtower = PlayedGame;

constexpr char kFoodCounter[] = "Window_WatchTower/Rect_Food/Text_FoodNums";

int64_t Food() { return PlayerModel::Instance().Food(); }
int64_t Iron() { return PlayerModel::Instance().Mineral(); }
int Gathered() { return WatchtowerModel::Instance().CurrentCollectFood(); }

bool Lit(Driver& player, const char* button) {
  return player.Find<GameButton>(button)->IsButtonEnable;
}

void FillStores(Driver& player, bool food, bool iron) {
  const PlayerModel& stock = PlayerModel::Instance();
  const int64_t food_room = food ? stock.Max_Food() - stock.Food() : 0;
  const int64_t iron_room = iron ? stock.Max_Mineral() - stock.Mineral() : 0;
  player.Give([=](sandbox::Player& account) {
    account.Grant({sandbox::Goods::Food(food_room), sandbox::Goods::Iron(iron_room)});
  });
  ASSERT_EQ(stock.IsFoodMax(), food);
  ASSERT_EQ(stock.IsMineralMax(), iron);
}

void AddDefence(msg::SCBattleLogUpdate& update, int id, int medals, int revenges) {
  msg::DBattleLog& log = *update.add_adds();
  log.setId(id);
  log.setType(1);
  log.setTargetId(1000 + id);
  log.setIsWin(medals > 0);
  log.setMedalChange(medals);
  log.setRevengeAmount(revenges);
}

TEST_F(Watchtower, CollectsAtOnceWhenTheDaysAdsAreUsedUpAndThenRests) {
  AdModel::Instance().adDic[AdType::WatchTower] = 10;
  // Not the first ring, so that its button is made while the ring is hidden.
  player.Click("Pos1001/HomeBuilding/Icon");
  player.Back();
  player.Click("Pos1002/HomeBuilding/Icon");
  player.Wait(1);
  player.Click("Btn_Watchtower");
  const int64_t before = Food();
  const int gathered = Gathered();
  player.Click("GameButton_Collect");
  EXPECT_GT(gathered, 0);
  EXPECT_EQ(Food(), before + gathered);
  // The counter waits for the flying icons.
  EXPECT_LT(ShownCount(player.TextOf(kFoodCounter)), Food());
  player.Wait(5);
  EXPECT_EQ(ShownCount(player.TextOf(kFoodCounter)), Food());
  EXPECT_TRUE(player.Sees("CollectInfo/CountDown"));
  // Until the next collection is due the button is grey, and a tap says when that is.
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Collect")->IsButtonEnable);
  player.Click("GameButton_Collect");
  EXPECT_TRUE(player.SeesText("The tribute can be collected again in"));
  EXPECT_EQ(Food(), before + gathered);

  player.Wait(WatchtowerModel::harvestIntervalTime());
  player.WaitUntil([&] { return !player.Sees("CollectInfo/CountDown"); });
}

// Only a count that is the day's limit ends the offer: one past it, which the server may report,
// still offers the video.
TEST_F(Watchtower, ACountPastTheDaysLimitStillOffersTheVideo) {
  AdModel::Instance().adDic[AdType::WatchTower] = 11;
  player.Open(W::Window_WatchTower);
  player.Click("GameButton_Collect");
  EXPECT_TRUE(player.IsOpen(W::Window_WatchTowerAd));
}

TEST_F(Watchtower, TheOutpostBonusIsShownOnlyOnceAnOutpostIsTaken) {
  ASSERT_EQ(WatchtowerModel::Instance().CompleteOutpostsCount(), 0);
  player.Open(W::Window_WatchTower);
  EXPECT_EQ(player.TextOf("Outposts/Count"), "x 0");
  EXPECT_EQ(player.Count("Outposts/Addition"), 0);
}

TEST_F(Watchtower, AnAdDoublesTheYield) {
  player.Open(W::Window_WatchTower);
  player.Click("GameButton_Collect");
  const int64_t before = Food();
  const int gathered = Gathered();
  // The video's figure stands in place of what the tower holds, not on top of it.
  EXPECT_EQ(player.TextOf("Window_WatchTowerAd/foodNum"),
            InEnglish(gathered) + "  →  " + InEnglish(2 * gathered));
  EXPECT_FALSE(player.Sees("Window_WatchTowerAd/Text_Capped"));
  player.WaitUntil([&] { return !player.Sees("rotator"); });
  // The figure follows the tower while the window is open, and the video pays what it promised
  // when it began; what the tower gathers meanwhile stays there.
  player.Wait(60);
  const std::string shown = player.TextOf("Window_WatchTowerAd/foodNum");
  const int64_t promised = ShownCount(shown.substr(shown.rfind(' ') + 1));
  EXPECT_GT(promised, 2 * gathered);
  player.Click("GameButton_OK");
  player.WaitUntil([&] { return player.Sees("Text_Earned"); });
  player.Wait(60);
  player.Click("Button_CloseAd");
  player.WaitUntil([&] { return !player.IsOpen(W::Window_WatchTowerAd); });
  EXPECT_EQ(Food() - before, promised);
  // What the tower gathered while the video played stays there, but no store was short of room.
  EXPECT_GT(Gathered(), 0);
  EXPECT_FALSE(player.SeesText("Your granary is full."));
  EXPECT_FALSE(player.SeesText("Your iron depot is full."));
  EXPECT_THAT(player.Server().Requests<msg::CSWatchAdverReward>(), testing::SizeIs(1));

  EXPECT_EQ(WatchtowerModel::AdYield(eHarvestType::Food, 50'000), 90'000);
  EXPECT_EQ(WatchtowerModel::AdYield(eHarvestType::Iron, 30'000), 45'000);
}

// A store that is full takes nothing of the video's yield: the offer says so, and the video pays
// the iron that it promised.
TEST_F(Watchtower, WithTheFoodStoreFullTheAdPromisesAndPaysOnlyIron) {
  const int64_t room = PlayerModel::Instance().Max_Food() - Food();
  player.Give([room](sandbox::Player& account) { account.Grant({sandbox::Goods::Food(room)}); });
  ASSERT_TRUE(PlayerModel::Instance().IsFoodMax());
  player.Click("Pos1002/HomeBuilding/Icon");
  player.Wait(1);
  player.Click("Btn_Watchtower");
  player.Click("GameButton_Collect");
  player.WaitForWindow(W::Window_WatchTowerAd);
  EXPECT_EQ(player.TextOf("Window_WatchTowerAd/foodNum"), InEnglish(Gathered()) + "  →  0");
  EXPECT_TRUE(player.Sees("Window_WatchTowerAd/Text_Capped"));
  player.WaitUntil([&] { return !player.Sees("rotator"); });
  const std::string shown = player.TextOf("Window_WatchTowerAd/ironNum");
  const int64_t promised = ShownCount(shown.substr(shown.rfind(' ') + 1));
  EXPECT_GT(promised, 0);
  const int64_t food = Food();
  const int64_t iron = PlayerModel::Instance().Mineral();
  player.Click("GameButton_OK");
  player.WaitUntil([&] { return player.Sees("Text_Earned"); });
  player.Click("Button_CloseAd");
  player.WaitUntil([&] { return !player.IsOpen(W::Window_WatchTowerAd); });
  EXPECT_EQ(Food(), food);
  EXPECT_EQ(PlayerModel::Instance().Mineral() - iron, promised);
  // Only the store that had no room says so.
  EXPECT_TRUE(player.SeesText("Your granary is full."));
  EXPECT_FALSE(player.SeesText("Your iron depot is full."));
}

// With no room for food or iron a collect can only be refused: the buttons are grey and a tap
// says why, without sending anything or offering the video.
TEST_F(Watchtower, WithBothStoresFullTheCollectButtonsAreGreyAndSayWhy) {
  player.Open(W::Window_WatchTower);
  player.Click("GameButton_Collect");
  player.WaitForWindow(W::Window_WatchTowerAd);
  EXPECT_TRUE(Lit(player, "Window_WatchTowerAd/GameButton_Collect"));
  EXPECT_TRUE(Lit(player, "Window_WatchTowerAd/GameButton_OK"));
  FillStores(player, true, true);
  const int64_t food = Food();
  const int64_t iron = Iron();
  player.Wait(1);
  for (const char* button : {"Window_WatchTowerAd/GameButton_Collect", "GameButton_OK"}) {
    SCOPED_TRACE(button);
    EXPECT_FALSE(Lit(player, button));
    player.Click(button);
    EXPECT_TRUE(player.SeesText("Your granary and your iron depot are full."));
    EXPECT_TRUE(player.IsOpen(W::Window_WatchTowerAd));
    player.Wait(5);
  }
  player.Click("Window_WatchTowerAd/GameButton_Close");
  player.WaitUntil([&] { return !player.IsOpen(W::Window_WatchTowerAd); });

  EXPECT_FALSE(Lit(player, "Window_WatchTower/GameButton_Collect"));
  player.Click("Window_WatchTower/GameButton_Collect");
  EXPECT_TRUE(player.SeesText("Your granary and your iron depot are full."));
  EXPECT_FALSE(player.IsOpen(W::Window_WatchTowerAd));
  player.Wait(5);
  EXPECT_THAT(player.Server().Requests<msg::CSCollectBuilding>(), testing::IsEmpty());
  EXPECT_THAT(player.Server().Requests<msg::CSWatchAdverRewardStart>(), testing::IsEmpty());
  EXPECT_EQ(Food(), food);
  EXPECT_EQ(Iron(), iron);
}

// One store with room is enough: the collect takes what fits and the rest stays in the tower.
TEST_F(Watchtower, WithOnlyTheFoodStoreFullTheTributeIsStillCollected) {
  FillStores(player, true, false);
  player.Open(W::Window_WatchTower);
  EXPECT_TRUE(Lit(player, "Window_WatchTower/GameButton_Collect"));
  player.Click("GameButton_Collect");
  player.WaitForWindow(W::Window_WatchTowerAd);
  EXPECT_TRUE(Lit(player, "Window_WatchTowerAd/GameButton_Collect"));
  const int64_t food = Food();
  const int64_t iron = Iron();
  const int gathered_iron = WatchtowerModel::Instance().CurrentCollectIron();
  ASSERT_GT(gathered_iron, 0);
  player.Click("Window_WatchTowerAd/GameButton_Collect");
  player.WaitUntil([&] { return !player.IsOpen(W::Window_WatchTowerAd); });
  player.WaitUntil([&] { return Iron() > iron; });
  EXPECT_GE(Iron() - iron, gathered_iron);
  EXPECT_EQ(Food(), food);
  EXPECT_GT(Gathered(), 0);
  EXPECT_THAT(player.Server().Requests<msg::CSCollectBuilding>(), testing::SizeIs(1));
}

TEST_F(Watchtower, RaidsAreReportedAndOnlyALostOneWithARevengeLeftCanBeAvenged) {
  const WindowSpy revenge(W::WINDOW_RAIDSREADYTOBATTLE);
  const WindowSpy raider(W::WINDOW_PLAYERINFO);
  msg::SCBattleLogUpdate update;
  AddDefence(update, 7, -20, 1);
  AddDefence(update, 9, 10, 1);
  AddDefence(update, 8, -15, 0);
  BattleLogModel::Instance().OnSCBattleLogUpdate(update);
  MessageQueueManager::Instance().CheckMessageQueue();
  player.WaitForWindow(W::Window_EnemyRaid);
  EXPECT_EQ(player.TextOf("cup_num"), "-25");
  EXPECT_EQ(player.TextOf("PvpBattleLogItem[0]/alliance"), Tr("raid_land_report_desc_004"));
  EXPECT_FALSE(player.Sees("PvpBattleLogItem[1]/alliance")) << "a lost defence says nothing";
  EXPECT_EQ(player.Count("gameButton_Revenge"), 2);
  player.Click("PvpBattleLogItem[0]");
  EXPECT_EQ(raider.Param<RaidPlayerInfoParam>().targetId, 1009);

  player.Open(W::Window_WatchTower);
  player.Click("PvpBattleLogItem[1]/gameButton_Revenge");
  EXPECT_FALSE(player.IsOpen(W::WINDOW_RAIDSREADYTOBATTLE));
  EXPECT_TRUE(player.SeesText("You have taken your revenge for this raid already."));
  // The revenge is noted once its window is asked for.
  const LogLevel threshold = LogThreshold();
  SetLogThreshold(LogLevel::Info);
  std::vector<bool> open_when_noted;
  const LogSink notes([&](LogLevel, std::string_view line) {
    if (line.starts_with("log id===========7")) {
      const auto* asked = WindowManager::GetWindowData(W::WINDOW_RAIDSREADYTOBATTLE)
                              ->Data.If<Window_RaidReadyToBattleScriptParam>();
      open_when_noted.push_back(asked && asked->logId == 7);
    }
  });
  player.Click("PvpBattleLogItem[2]/gameButton_Revenge");
  SetLogThreshold(threshold);
  EXPECT_THAT(open_when_noted, testing::ElementsAre(true));
  const auto asked = revenge.Param<Window_RaidReadyToBattleScriptParam>();
  EXPECT_EQ(asked.logId, 7);
  EXPECT_EQ(asked.OpenRaidReadyToBattleType, 5);
}

}  // namespace
