#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "activities/model/activity_model.h"
#include "activities/tarot/tarot_cells.h"
#include "activities/tarot/tarot_draw_window.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "net/net.h"
#include "platform/ads/ad_manager.h"
#include "player/model/player_model.h"
#include "protocol/activities.pb.h"
#include "protocol/player_services.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/rules/tarot.h"
#include "tests/activities/first_chapter.h"
#include "tests/support/log_check.h"
#include "tests/support/played_game.h"
#include "tools/driver/target.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using Tarot = PlayedGame;
using W = WindowType;

ActivityModel& Activities() { return ActivityModel::Instance(); }

// The sandbox's suits, in order: gems and potions, then food, iron and gear, then charms.
std::string Reward(int suit, int index) {
  return "TarotSelectGroupItem[" + std::to_string(suit) + "]/TarotSelectItem[" +
         std::to_string(index) + "]/selectButton";
}

bool CanGenerate(Driver& player) {
  return player.Find<GameButton>("Rect_Bottom/GameButton")->IsButtonEnable;
}

std::string Title(Driver& player, int suit) {
  return player.TextOf("TarotSelectGroupItem[" + std::to_string(suit) + "]/groupNameText");
}

void Pick(Driver& player, int suit, int index) {
  player.ScrollTo("ScrollView", Reward(suit, index));
  player.Click(Reward(suit, index));
}

TEST_F(Tarot, SixRewardsChosenFromTheHomeCityAreDealt) {
  PassFirstChapter(player);
  player.Click("ActivityRow/GameButton_tarot");
  player.WaitForWindow(W::Window_TarotSelect);
  EXPECT_TRUE(player.SeesText("Pick 6 rewards"));

  Pick(player, 0, 0);
  Pick(player, 0, 1);
  EXPECT_EQ(Title(player, 0), "Cups  2/2");
  // A full suit takes no more, but still lets a pick go.
  Pick(player, 0, 2);
  EXPECT_TRUE(player.SeesText("only 2 rewards"));
  EXPECT_EQ(Activities().GetSelectRewardList().size(), 2);
  Pick(player, 0, 1);
  EXPECT_EQ(Title(player, 0), "Cups  1/2");
  Pick(player, 0, 2);

  Pick(player, 1, 2);
  Pick(player, 1, 3);
  Pick(player, 2, 0);
  EXPECT_FALSE(CanGenerate(player));
  // The grey deal says what is missing, and sends nothing.
  player.Wait(2);
  player.Click("Rect_Bottom/GameButton");
  EXPECT_TRUE(player.SeesText("Pick 1 more before you deal the cards."));
  EXPECT_TRUE(player.Server().Requests<msg::CSActivityTarotSelectPool>().empty());
  Pick(player, 2, 1);
  ASSERT_TRUE(CanGenerate(player));

  player.Click("Rect_Bottom/GameButton");
  EXPECT_EQ(player.WaitFor<msg::SCActivityTarotSelectPool>().getRet(), 0);
  EXPECT_EQ(Activities().tarotState, ActivityModel::TarotState::Select);
  EXPECT_THAT(Activities().selectSns, testing::UnorderedElementsAre(101, 103, 203, 204, 301, 302));
  EXPECT_TRUE(Activities().GetSelectRewardList().empty());
}

// Food is only picked through the storage dialog's pick button; beyond the storage it can also be
// given up there.
TEST_F(Tarot, FoodAsksAboutTheStorageFirst) {
  PassFirstChapter(player);
  player.Open(W::Window_TarotSelect);
  ASSERT_LT(PlayerModel::Instance().Max_Food(), 500'000);
  Pick(player, 1, 0);
  player.WaitForWindow(W::Window_TwiceNotarize);
  EXPECT_EQ(player.TextOf("GameButton_Notarize"), "Cancel");
  player.Click("GameButton_Notarize");
  EXPECT_TRUE(Activities().GetSelectRewardList().empty());
  Pick(player, 1, 0);
  player.WaitForWindow(W::Window_TwiceNotarize);
  player.Click("GameButton_Cancel");
  EXPECT_THAT(Activities().GetSelectRewardList(), testing::ElementsAre(201));
  EXPECT_EQ(Title(player, 1), "Swords  1/2");

  ASSERT_GE(PlayerModel::Instance().Max_Food(), 5'000);
  Pick(player, 2, 4);
  player.WaitForWindow(W::Window_TwiceNotarize);
  EXPECT_FALSE(player.Sees("GameButton_Cancel"));
  // A reward that the storage can hold is lost only where the storage has no room left.
  EXPECT_FALSE(player.SeesText("fits your storage"));
  player.Click("GameButton_OK");
  EXPECT_THAT(Activities().GetSelectRewardList(), testing::ElementsAre(201, 305));
}

// A player whose stores are already past their caps is asked first about the food and the iron
// alike; closing the question leaves the suit as it was.
TEST_F(Tarot, FullStoresStillAskFirst) {
  PassFirstChapter(player);
  PlayerModel& model = PlayerModel::Instance();
  model.SetFood(model.Max_Food() + 250'000);
  model.SetMineral(model.Max_Mineral() + 250'000);
  player.Open(W::Window_TarotSelect);
  for (const int index : {0, 1}) {
    SCOPED_TRACE(index);
    Pick(player, 1, index);
    player.WaitForWindow(W::Window_TwiceNotarize);
    player.Click("GameButton_Close");
    EXPECT_FALSE(player.IsOpen(W::Window_TwiceNotarize));
    EXPECT_TRUE(Activities().GetSelectRewardList().empty());
    EXPECT_EQ(Title(player, 1), "Swords  0/2");
  }
}

// A tap on a reward's picture picks it, as a tap anywhere on its card does; the info button only
// explains it.
TEST_F(Tarot, ATapOnARewardsPicturePicksIt) {
  PassFirstChapter(player);
  player.Open(W::Window_TarotSelect);
  const std::string card = "TarotSelectGroupItem[0]/TarotSelectItem[0]";
  player.ClickAt(ScreenCentreOf(*player.Find(card + "/Rect_Award")));
  EXPECT_THAT(Activities().GetSelectRewardList(), testing::ElementsAre(101));
  EXPECT_TRUE(player.Sees(card + "/selectedGo"));
  player.Click(card + "/infoButton");
  EXPECT_THAT(Activities().GetSelectRewardList(), testing::ElementsAre(101));
}

// A pick that no suit offers any more can neither be seen nor dropped: it must not count, nor be
// sent, nor keep the choice from going through.
TEST_F(Tarot, AStalePickNeitherCountsNorHoldsTheChoiceUp) {
  PassFirstChapter(player);
  for (const int sn : {999, 101, 102, 103}) Activities().SetSelectRewardList(1, sn);
  player.Open(W::Window_TarotSelect);
  EXPECT_THAT(Activities().GetSelectRewardList(), testing::ElementsAre(101, 102));
  EXPECT_EQ(Title(player, 0), "Cups  2/2");
  for (const auto& [suit, index] : {std::pair{1, 2}, {1, 3}, {2, 0}, {2, 1}})
    Pick(player, suit, index);
  player.Click("Rect_Bottom/GameButton");
  EXPECT_EQ(player.WaitFor<msg::SCActivityTarotSelectPool>().getRet(), 0);
}

// The picks outlive the window, and the server's last choice comes back at the next login.
TEST_F(Tarot, PicksAreKeptAndTheLastChoiceReturns) {
  PassFirstChapter(player);
  player.Open(W::Window_TarotSelect);
  Pick(player, 0, 3);
  player.Click("Rect_Top/GameButton_Close");
  player.Open(W::Window_TarotSelect);
  EXPECT_THAT(Activities().GetSelectRewardList(), testing::ElementsAre(104));
  EXPECT_TRUE(player.Sees("TarotSelectGroupItem[0]/TarotSelectItem[3]/selectedGo"));
  EXPECT_FALSE(player.Sees("TarotSelectGroupItem[0]/TarotSelectItem[2]/selectedGo"));

  for (const auto& [suit, index] : {std::pair{0, 0}, {1, 2}, {1, 3}, {2, 0}, {2, 1}})
    Pick(player, suit, index);
  player.Click("Rect_Bottom/GameButton");
  player.WaitFor<msg::SCActivityTarotSelectPool>();
  player.Restart();
  EXPECT_THAT(Activities().GetSelectRewardList(),
              testing::UnorderedElementsAre(101, 104, 203, 204, 301, 302));
}

// Before any choice went through, the login's last choice is empty: the server holds no picks,
// and the picks that were never sent are forgotten with it.
TEST_F(Tarot, PicksNotYetSentGiveWayToTheServersEmptyChoiceAtARestart) {
  PassFirstChapter(player);
  player.Open(W::Window_TarotSelect);
  Pick(player, 0, 3);
  Pick(player, 2, 0);
  player.Click("Rect_Top/GameButton_Close");
  player.Restart();
  EXPECT_TRUE(Activities().GetSelectRewardList().empty());
  player.Open(W::Window_TarotSelect);
  EXPECT_FALSE(player.Sees("TarotSelectGroupItem[0]/TarotSelectItem[3]/selectedGo"));
  EXPECT_EQ(Title(player, 2), "Stars  0/2");
}

TEST_F(Tarot, TheServerRefusesAChoiceThatLacksAPick) {
  AllowErrors("SCActivityTarotSelectPool Error Code=1");
  PassFirstChapter(player);
  msg::CSActivityTarotSelectPool choice;
  for (const int sn : {101, 102, 201, 202, 301}) choice.addSelectSns(sn);
  Net::Send(choice, true);
  EXPECT_NE(player.WaitFor<msg::SCActivityTarotSelectPool>().getRet(), 0);
  EXPECT_EQ(Activities().tarotState, ActivityModel::TarotState::None);
}

// A card shows its reward's chance among those not yet won, never below 0.01 and never without a
// weight to share.
TEST_F(Tarot, ACardShowsItsChance) {
  PassFirstChapter(player);
  player.Open(W::Window_TarotSelect);
  const Ref<TarotDrawCardItem> card =
      TarotDrawCardItem::GetItem(player.Find("ScrollView/Viewport/Content"), 1);
  const int weight = Activities().GetRewardConfig(101)->getWeight();  // 2
  struct Case {
    int total;
    const char* shown;
  } cases[] = {{8, "+25.00%"}, {weight * 100'000, "+0.01%"}, {6, "+33.33%"}, {0, nullptr}};
  for (const Case& each : cases) {
    card->SetFrontSide(101, true, each.total);
    EXPECT_EQ(card->percentText->GetNode().IsActive(), each.shown != nullptr) << each.total;
    if (each.shown) EXPECT_EQ(card->percentText->Text(), each.shown) << each.total;
  }
  // Its amount reads as on every other reward cell.
  EXPECT_EQ(card->numText->PlainText(), "x300");
  card->SetData(static_cast<int>(ActivityModel::TarotState::Start), 0);
  EXPECT_TRUE(card->reverseSideGo->IsActive());
  card->SetData(static_cast<int>(ActivityModel::TarotState::Start), 104);
  EXPECT_FALSE(card->reverseSideGo->IsActive());
  EXPECT_TRUE(card->claimedGo->IsActive());
  EXPECT_EQ(card->Star, 3);
  card->SetData(static_cast<int>(ActivityModel::TarotState::Select), 104);
  EXPECT_FALSE(card->claimedGo->IsActive());
}

}  // namespace

namespace {

// Opens the tarot from the city and takes the `picks`, each a suit and a place in it, to the draw.
void Choose(Driver& player, std::initializer_list<std::pair<int, int>> picks) {
  player.Click("ActivityRow/GameButton_tarot");
  player.WaitForWindow(W::Window_TarotSelect);
  for (const auto& [suit, index] : picks) Pick(player, suit, index);
  player.Click("Rect_Bottom/GameButton");
  player.WaitForWindow(W::Window_TarotDrawCard);
}

void ChooseSix(Driver& player) { Choose(player, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}}); }

// Deals a tarot of four cards, as `change` leaves the server's layout, and takes four to the draw.
void ChooseFour(Driver& player, std::function<void(msg::SCActivityTarotInit&)> change = {}) {
  player.Give([change = std::move(change)](sandbox::Player& account) {
    msg::SCActivityTarotInit tarot = sandbox::LayOutFourCards(account);
    if (change) change(tarot);
    account.Send(tarot);
  });
  Choose(player, {{0, 0}, {0, 1}, {1, 2}, {2, 0}});
}

// Starts the draw and waits until its cards have turned.
void StartTheDraw(Driver& player) {
  player.Click("GameButton_Start");
  player.WaitFor<msg::SCActivityTarotStart>();
  player.Wait(5);
}

// Gems won away from the tarot: back at it, its gem window comes up with them.
void ComeBackWithGems(Driver& player, int gems) {
  player.Give([gems](sandbox::Player& account) { account.Grant({sandbox::Goods::Gems(gems)}); });
  player.Click("Rect_Top/GameButton_Close");
  player.Click("ActivityRow/GameButton_tarot");
  player.WaitForWindow(W::Window_TarotGainDiamond);
}

// The gem window's OK, and the gems flown in.
void CollectTheGems(Driver& player) {
  player.Click("GameButton_OK");
  player.WaitUntil([&] { return !player.IsOpen(W::Window_TarotGainDiamond); }, "the gems");
}

// Six rewards dealt, then gems beyond every task won and collected: the bar has counted up to its
// end and every key is held.
void HoldEveryKey(Driver& player) {
  PassFirstChapter(player);
  ChooseSix(player);
  StartTheDraw(player);
  ComeBackWithGems(player, 1060);
  CollectTheGems(player);
  player.Wait(6);
}

// A new day deals no cards. What is picked then and not yet sent gives way, at the next login, to
// the last choice that the server keeps.
TEST_F(Tarot, AtLoginTheServersLastChoiceTakesThePlaceOfUnsentPicks) {
  PassFirstChapter(player);
  ChooseSix(player);
  player.Server().MoveClock(std::chrono::hours(12));
  player.WaitFor<msg::SCActivityTarotUpdate>();
  player.Settle();
  while (WindowManager::CurrentWindow() > 0) {
    WindowManager::HideWindow(WindowManager::CurrentWindow());
    player.Settle();
  }
  ASSERT_EQ(Activities().tarotState, ActivityModel::TarotState::None);
  player.Click("ActivityRow/GameButton_tarot");
  player.WaitForWindow(W::Window_TarotSelect);
  Pick(player, 0, 3);
  EXPECT_THAT(Activities().GetSelectRewardList(), testing::ElementsAre(104));
  player.Click("Rect_Top/GameButton_Close");
  player.Restart();
  EXPECT_THAT(Activities().GetSelectRewardList(),
              testing::UnorderedElementsAre(101, 102, 203, 204, 301, 302));
}

TEST_F(Tarot, CardsAreDealtAndTurnedWithKeysFromGemsAndAVideo) {
  PassFirstChapter(player);
  ChooseSix(player);
  EXPECT_EQ(player.Count("TarotDrawCardGroup6/TarotDrawCardItem/reverseSideGo"), 0);
  StartTheDraw(player);
  EXPECT_EQ(player.Count("TarotDrawCardGroup6/TarotDrawCardItem/reverseSideGo"), 6);

  // No key yet: the button is grey, and a tap says why.
  const auto flop_lit = [&] { return player.Find<GameButton>("GameButton_Flop")->IsButtonEnable; };
  EXPECT_FALSE(flop_lit());
  player.Click("GameButton_Flop");
  EXPECT_TRUE(player.SeesText("no key"));

  // The day's gems finish the first two tasks.
  ComeBackWithGems(player, 150);
  EXPECT_EQ(player.TextOf("Diamond/Text"), "x150");
  EXPECT_EQ(player.TextOf("GameButton_Flop/Count"), "x0");
  // The gems fly to the bar, which counts up while a key flies for each task passed.
  CollectTheGems(player);
  player.Wait(3);
  EXPECT_EQ(player.TextOf("GameButton_Flop/Count"), "x2");
  EXPECT_TRUE(flop_lit());
  EXPECT_EQ(player.TextOf("Rect_Slider/Text_DiamondState"), "0/150");
  EXPECT_EQ(Activities().GetLastPlayAnimDiamond(), 150);
  player.Click("GameButton_Flop");
  const auto turn = player.WaitFor<msg::SCActivityTarotOpen>();
  ASSERT_EQ(turn.getRet(), 0);
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.Back();
  EXPECT_EQ(Activities().openSns.at(turn.getPos() - 1), turn.getOpenSn());
  EXPECT_EQ(player.Count("TarotDrawCardGroup6/TarotDrawCardItem/reverseSideGo"), 5);

  // The record shows the won card where it was turned, and the chance of each of the others.
  player.Click("GameButton_Record");
  player.WaitForWindow(W::Window_TarotRewardsRecord);
  EXPECT_EQ(player.Count("Window_TarotRewardsRecord/claimedGo"), 1);
  EXPECT_EQ(player.Count("Window_TarotRewardsRecord/percentText"), 5);
  EXPECT_TRUE(player.Sees("Window_TarotRewardsRecord/item" + std::to_string(6 - turn.getPos() + 1) +
                          "/claimedGo"));
  player.Click("Image_Bg/GameButton_Flop");
  EXPECT_FALSE(player.IsOpen(W::Window_TarotRewardsRecord));

  // A video gives one more.
  player.WaitUntil([] { return AdManager::Instance().IsReady(); }, "a video");
  player.Click("GameButton_Play");
  player.WaitUntil([&] { return player.Sees("Text_Earned"); }, "the end of the video");
  player.Click("Button_CloseAd");
  player.WaitFor<msg::SCWatchAdverReward>();
  // The big key flies to the turn button at an even pace.
  const auto key = player.Find("BigIcon");
  const auto target = player.Find("GameButton_Flop/Icon")->WorldPosition();
  player.WaitUntil([&] { return key->IsActive(); }, "the big key");
  std::vector<float> flown;
  for (int step = 0; step < 3; ++step) {
    player.Wait(0.25);
    flown.push_back(glm::distance(key->WorldPosition(), target));
  }
  EXPECT_NEAR(flown[0] - flown[1], flown[1] - flown[2], 0.1F * (flown[0] - flown[2]));
  player.Wait(1);
  EXPECT_EQ(player.TextOf("GameButton_Flop/Count"), "x2");
  EXPECT_EQ(Activities().currentPlayAdvertCount, 1);
  // A spinner stands in for the video button's count while the next video loads; then the count
  // tells the one video left.
  player.WaitUntil([&] { return player.Sees("GameButton_Play/Count"); }, "the next video", 5);
  EXPECT_EQ(player.TextOf("GameButton_Play/Count"), "x1");
  EXPECT_FALSE(player.Sees("GameButton_Play/Rotator"));
}

// More gems than all the tasks ask: the bar counts up through every task, a key for each, and ends
// with them all done; the button then shows the keys held, one fewer after a turn.
TEST_F(Tarot, ADayOfGemsBeyondEveryTaskEndsWithAllItsKeys) {
  PassFirstChapter(player);
  ChooseSix(player);
  StartTheDraw(player);
  ComeBackWithGems(player, 1060);
  EXPECT_EQ(player.TextOf("Diamond/Text"), "x1,060");
  CollectTheGems(player);
  player.Wait(6);
  EXPECT_EQ(player.TextOf("Rect_Slider/Text_DiamondState"), "All tasks done");
  EXPECT_EQ(player.TextOf("GameButton_Flop/Count"), "x4");
  player.Click("GameButton_Flop");
  ASSERT_EQ(player.WaitFor<msg::SCActivityTarotOpen>().getRet(), 0);
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.Back();
  player.Settle();
  EXPECT_EQ(player.TextOf("Rect_Slider/Text_DiamondState"), "All tasks done");
  EXPECT_EQ(player.TextOf("GameButton_Flop/Count"), "x3");
}

// With every gem task done the description under the bar counts down to the new cards, so the
// same count-down does not stand a second time at the top.
TEST_F(Tarot, TheNewCardsCountDownStandsOnce) {
  HoldEveryKey(player);
  const std::string reset = player.TextOf("Text_GainDiamondDesc");
  ASSERT_THAT(reset, testing::StartsWith("New cards in"));
  EXPECT_EQ(player.Count("text=" + reset), 1);
}

// Where the bar stands on the sandbox's ladder of 50, 100, 150 and 200, as gems counted so far.
int CountedOnTheBar(Driver& player) {
  const std::string state = player.TextOf("Rect_Slider/Text_DiamondState");
  const auto slash = state.find('/');
  if (slash == std::string::npos) return 500;
  const int need = std::stoi(state.substr(slash + 1));
  const int before = need * (need / 50 - 1) / 2;  // 50 + 100 + ... below this task
  return before + std::stoi(state.substr(0, slash));
}

// The day's gems won before the cards are dealt: once the shuffle ends the notice offers them, and
// the bar counts up through every task at an even pace, a key for each, to all done.
TEST_F(Tarot, GemsWonBeforeTheDealCountUpEvenlyThroughEveryTask) {
  PassFirstChapter(player);
  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Gems(2845)}); });
  ChooseSix(player);
  player.Click("GameButton_Start");
  player.WaitFor<msg::SCActivityTarotStart>();
  player.WaitForWindow(W::Window_TarotGainDiamond);
  EXPECT_EQ(player.TextOf("Diamond/Text"), "x2,845");
  player.Click("GameButton_OK");
  player.WaitUntil([&] { return CountedOnTheBar(player) > 0; }, "the count-up");
  // Four tasks take four seconds, a quarter of the way each second.
  std::vector<int> counted;
  for (int step = 0; step < 4; ++step) {
    counted.push_back(CountedOnTheBar(player));
    player.Wait(0.75);
  }
  ASSERT_EQ(counted.size(), 4U);
  for (size_t i = 1; i < counted.size(); ++i)
    EXPECT_NEAR(counted[i] - counted[i - 1], 500 * 0.75 / 4, 15) << "step " << i;
  player.WaitUntil(
      [&] { return player.TextOf("Rect_Slider/Text_DiamondState") == "All tasks done"; },
      "the end of the count-up");
  EXPECT_EQ(player.TextOf("Rect_Slider/Text_DiamondState"), "All tasks done");
  EXPECT_EQ(player.TextOf("GameButton_Flop/Count"), "x4");
}

// Its notice says that every gem won today counts towards its keys: so do those won before the
// tarot opens, from the start of the day, but not those of the day before.
TEST_F(Tarot, GemsWonTodayBeforeItOpensCountTowardsItsKeys) {
  const auto win = [&](int gems) {
    player.Give([gems](sandbox::Player& account) { account.Grant({sandbox::Goods::Gems(gems)}); });
    player.Settle();
  };
  win(70);
  const int64_t yesterday = PlayerModel::Instance().Gem();
  player.Server().MoveClock(std::chrono::hours(24));
  win(80);
  PassFirstChapter(player);
  // With what the new day's login brings.
  const int64_t today = PlayerModel::Instance().Gem() - yesterday;
  ASSERT_GE(today, 80);
  EXPECT_EQ(Activities().dayGainDiamond, today);
  ChooseSix(player);
  player.Click("GameButton_Start");
  player.WaitFor<msg::SCActivityTarotStart>();
  player.WaitForWindow(W::Window_TarotGainDiamond);
  EXPECT_EQ(player.TextOf("Diamond/Text"), "x" + std::to_string(today));
}

// A card lying face down keeps its reward to itself: a tap on its back explains nothing.
TEST_F(Tarot, ACardFaceDownTellsNothingOfItsReward) {
  PassFirstChapter(player);
  ChooseSix(player);
  StartTheDraw(player);
  const std::string card = "TarotDrawCardGroup6/TarotDrawCardItem";
  ASSERT_EQ(player.Count(card + "/reverseSideGo"), 6);
  // Where its reward's picture would lie.
  const auto cell = player.Find<TarotDrawCardItem>(card);
  player.ClickAt(ScreenCentreOf(*cell->frontSideGo->Find("Rect_Award")));
  player.Wait(0.5);
  for (const auto& entry : TipManager::uiMap())
    EXPECT_FALSE(TipManager::IsShown(entry.first)) << "tip " << entry.first;
}

// A tarot of four cards lays them two by two, shuffles them and records them in that layout.
TEST_F(Tarot, FourCardsAreDealtAndRecordedInTheirOwnLayout) {
  PassFirstChapter(player);
  ChooseFour(player);
  EXPECT_EQ(player.Count("TarotDrawCardGroup4/item1/TarotDrawCardItem"), 1);
  EXPECT_EQ(player.Count("TarotDrawCardGroup4/TarotDrawCardItem/frontSideGo"), 4);
  StartTheDraw(player);
  EXPECT_EQ(player.Count("TarotDrawCardGroup4/TarotDrawCardItem/reverseSideGo"), 4);

  player.Click("GameButton_Record");
  player.WaitForWindow(W::Window_TarotRewardsRecord);
  EXPECT_EQ(player.Count("Window_TarotRewardsRecord/TarotDrawCardGroup4/item4/TarotDrawCardItem"),
            1);
  EXPECT_EQ(player.Count("Window_TarotRewardsRecord/percentText"), 4);
}

// The server's weights are added up for the chances, at any size.
TEST_F(Tarot, TheRecordShowsChancesForTheLargestWeights) {
  PassFirstChapter(player);
  ChooseFour(player, [](msg::SCActivityTarotInit& heavy) {
    for (auto& pool : *heavy.mutable_tarotconf()->mutable_poolconfs()) {
      for (auto& item : *pool.mutable_items()) item.setWeight(INT32_MAX);
    }
  });
  StartTheDraw(player);
  player.Click("GameButton_Record");
  player.WaitForWindow(W::Window_TarotRewardsRecord);
  EXPECT_EQ(player.Count("Window_TarotRewardsRecord/percentText"), 4);
}

// The gem tasks' counts are added up as the bar counts up, at any size.
TEST_F(Tarot, TheGemBarCountsUpToTheLargestTasks) {
  PassFirstChapter(player);
  ChooseFour(player, [](msg::SCActivityTarotInit& heavy) {
    for (auto& task : *heavy.mutable_tarotconf()->mutable_diamondtaskconf()) {
      task.setCount(INT32_MAX);
    }
  });
  StartTheDraw(player);
  ComeBackWithGems(player, 150);
  CollectTheGems(player);
  player.Wait(3);
  EXPECT_EQ(player.TextOf("GameButton_Flop/Count"), "x0");
}

// A turn that names no card, or brings no reward, neither locks the window nor shows an older
// prize.
TEST_F(Tarot, ATurnWithoutACardOrARewardEndsCleanly) {
  PassFirstChapter(player);
  ChooseSix(player);
  player.Click("GameButton_Start");
  player.Wait(5);
  ComeBackWithGems(player, 500);
  player.Click("GameButton_OK");
  player.Wait(6);

  msg::SCActivityTarotOpen empty;
  empty.setRet(0);
  empty.setPos(0);
  player.Push(empty);
  player.Wait(1);
  EXPECT_FALSE(player.Sees("Lock"));
  EXPECT_FALSE(player.IsOpen(W::Window_SummonBoxGetReward));
  player.Click("GameButton_Flop");
  player.WaitFor<msg::SCActivityTarotOpen>();
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.Back();
  player.Settle();
  // The next turn reply carries no reward: the last prize is not shown again.
  empty.setPos(1);
  player.Push(empty);
  player.Wait(2);
  EXPECT_FALSE(player.IsOpen(W::Window_SummonBoxGetReward));
  EXPECT_FALSE(player.Sees("Lock"));
  EXPECT_TRUE(player.CanClick("GameButton_Flop"));
}

// Each task counts on top of those before it.
TEST_F(Tarot, AGemAmountStandsOnTheLadderOfTasks) {
  Activities().diamondTaskList = {100, 200, 300};
  struct Case {
    int gems, finished, remain, need;
  } cases[] = {{0, 0, 0, 100}, {100, 1, 0, 200}, {350, 2, 50, 300}, {600, 3, 0, 0}, {900, 3, 0, 0}};
  for (const Case& each : cases) {
    const auto state = Window_TarotDrawCard::GetDiamondTaskState(each.gems);
    EXPECT_EQ(state.finishTaskNum, each.finished) << each.gems;
    EXPECT_EQ(state.remainDiamond, each.remain) << each.gems;
    EXPECT_EQ(state.needDiamond, each.need) << each.gems;
    EXPECT_EQ(state.sumTaskNum, 3);
  }
}

// The gems' window stays while they fly and the bar counts up, but the player is done with it: a
// tap or the back key a moment after its OK goes to the cards beneath.
TEST_F(Tarot, ATapWhileTheGemsFlyGoesToTheCardsBeneath) {
  PassFirstChapter(player);
  ChooseSix(player);
  StartTheDraw(player);
  player.WaitUntil([] { return AdManager::Instance().IsReady(); }, "a video");
  struct Case {
    const char* what;
    std::function<void()> act;
    std::function<bool()> answered;
  };
  const Case cases[] = {
      {"a tap on the lit Watch",
       [&] {
         const Vec2 watch = ScreenCentreOf(*player.Find("GameButton_Play"));
         Service<Input>().Feed(PointerInput{PointerInput::kDown, watch});
         player.Step();
         Service<Input>().Feed(PointerInput{PointerInput::kUp, watch});
         player.Step();
       },
       [&] { return player.Sees("Button_CloseAd"); }},
      {"Back",
       [&] {
         Service<Input>().Feed(KeyInput{Key::kBack});
         player.Step();
       },
       [&] { return !player.IsOpen(W::Window_TarotDrawCard); }},
  };
  for (const Case& each : cases) {
    player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Gems(100)}); });
    if (player.IsOpen(W::Window_TarotDrawCard)) player.Click("Rect_Top/GameButton_Close");
    player.Click("ActivityRow/GameButton_tarot");
    player.WaitForWindow(W::Window_TarotGainDiamond);
    player.Click("GameButton_OK");
    player.Wait(0.6);
    ASSERT_TRUE(player.IsOpen(W::Window_TarotGainDiamond)) << each.what << ": the gems still fly";
    EXPECT_FALSE(player.Sees("Window_TarotGainDiamond/GameButton_OK")) << "the window still seen";
    each.act();
    player.WaitUntil(each.answered, each.what, 3);
    if (player.Sees("Button_CloseAd")) {
      player.WaitUntil([&] { return player.Sees("Text_Earned"); }, "the end of the video");
      player.Click("Button_CloseAd");
      player.WaitFor<msg::SCWatchAdverReward>();
    }
    player.Wait(4);
    EXPECT_FALSE(player.IsOpen(W::Window_TarotGainDiamond)) << each.what;
  }
}

// A turn's reward comes up over the cards once the walk and the flip are done; the back key a
// few seconds after the turn closes that reward, and the next one the cards: nothing unseen is
// left to take a press.
TEST_F(Tarot, BackAfterATurnClosesTheRewardThenTheCards) {
  HoldEveryKey(player);
  for (const int turned : {1, 2}) {
    player.Click("GameButton_Flop");
    ASSERT_EQ(player.WaitFor<msg::SCActivityTarotOpen>().getRet(), 0);
    player.Wait(3);
    EXPECT_EQ(Activities().currentFlopCount, turned);
    ASSERT_TRUE(player.CanClick("Window_SummonBoxGetReward/GameButton_Ok")) << "turn " << turned;
    player.Back();
    EXPECT_FALSE(player.IsOpen(W::Window_SummonBoxGetReward)) << "turn " << turned;
    ASSERT_TRUE(player.CanClick("GameButton_Flop")) << "turn " << turned;
    player.Back();
    EXPECT_FALSE(player.IsOpen(W::Window_TarotDrawCard)) << "turn " << turned;
    player.Click("ActivityRow/GameButton_tarot");
    player.WaitForWindow(W::Window_TarotDrawCard);
  }
}

// The reward's name on a card's face where it can be seen, or none while the back lies flat over
// it.
std::optional<std::string> FaceShown(const TarotDrawCardItem& card) {
  const Node& front = *card.frontSideGo;
  const Node& back = *card.reverseSideGo;
  if (!front.IsActiveInTree()) return std::nullopt;
  if (back.IsActiveInTree() && std::abs(back.Rotation() - front.Rotation()) < 0.5F)
    return std::nullopt;
  return card.nameText->PlainText();
}

// While a card turns, no face in view names a reward other than the one the turn pays: the face
// beneath the back as it swings away, and the face that swings in, are the won reward's. The other
// cards stay as they lay, and the turn keeps its pace.
TEST_F(Tarot, ATurningCardShowsOnlyTheRewardItPays) {
  HoldEveryKey(player);
  std::vector<Ref<TarotDrawCardItem>> cards;
  for (int k = 1; k <= 6; ++k)
    cards.push_back(player.Find<TarotDrawCardItem>("TarotDrawCardGroup6/item" + std::to_string(k)));
  for (const int turned : {1, 2}) {
    std::map<int, std::optional<std::string>> before;
    for (const auto& card : cards) before[card->pos] = FaceShown(*card);
    player.Click("GameButton_Flop");
    const auto turn = player.WaitFor<msg::SCActivityTarotOpen>();
    ASSERT_EQ(turn.getRet(), 0);
    std::set<std::string> faces;
    for (double waited = 0; !player.IsOpen(W::Window_SummonBoxGetReward);
         waited += Driver::kFrame) {
      ASSERT_LT(waited, 20) << "turn " << turned;
      player.Step();
      for (const auto& card : cards) {
        const std::optional<std::string> face = FaceShown(*card);
        if (card->pos != turn.getPos()) {
          EXPECT_EQ(face, before[card->pos]) << "turn " << turned << ", card " << card->pos;
          continue;
        }
        if (face) faces.insert(*face);
        // The mark comes as the flip ends, with the face upright.
        if (card->claimedGo->IsActiveInTree())
          EXPECT_NEAR(card->frontSideGo->Rotation(), 0, 0.5F) << "turn " << turned;
      }
    }
    const std::string name = "Window_SummonBoxGetReward/Text_Name";
    player.WaitUntil([&] { return player.Sees(name); }, "the reward");
    const std::string paid = ToUpper(player.TextOf(name));
    EXPECT_THAT(faces, testing::ElementsAre(paid)) << "turn " << turned;
    player.Back();
    player.Settle();
  }
}

}  // namespace

namespace {

// A reward cell as the player reads it: its name and its count. None where no strip is shown.
std::vector<std::pair<std::string, std::string>> CellsShown(Driver& player) {
  std::vector<std::pair<std::string, std::string>> cells;
  if (!player.Sees("Window_SummonBoxGetReward/Rect_Rewards")) return cells;
  const Ref<Node> strip = player.Find("Window_SummonBoxGetReward/Rect_Rewards/Viewport/Content");
  for (const Ref<Label>& name : strip->GetAllInChildren<Label>()) {
    Node& node = name->GetNode();
    if (node.Name() != "Text_Name" || !node.IsActiveInTree()) continue;
    const Ref<Node> count = node.Parent()->Find("Text_Num");
    cells.emplace_back(name->PlainText(), count && count->IsActiveInTree()
                                              ? count->Get<Label>()->PlainText()
                                              : std::string());
  }
  return cells;
}

// Food and iron won beyond the storage's room are lost, as the pick warned: the store takes what
// fits, and the reward window names that and says what was lost.
TEST_F(Tarot, TheRewardWindowNamesWhatTheStorageTookAndWhatWasLost) {
  struct Case {
    const char* name;
    int card;
    int64_t room;
    std::vector<std::pair<std::string, std::string>> cells;
    const char* lost;
  };
  const Case cases[] = {
      {"food over a full granary", 201, 0, {}, "Your granary was full: 500,000 food was lost."},
      {"iron over a full store", 202, 0, {}, "Your iron depot was full: 50,000 iron was lost."},
      {"food with some room",
       201,
       20'000,
       {{"Food", "x20,000"}},
       "Your granary was full: 480,000 food was lost."},
      {"food with room for all", 305, 5'000, {{"Food", "x5,000"}}, nullptr},
  };
  PassFirstChapter(player);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.Give([&c](sandbox::Player& account) {
      // A new tarot, in which only this card can be won, over stores with just this room left.
      auto& tarot = account.State<msg::SCActivityTarotInit>("tarot");
      tarot.clear_selectsns();
      tarot.mutable_tarot()->clear_selectsns();
      tarot.mutable_tarot()->clear_opensns();
      tarot.mutable_tarot()->setIsStart(0);
      tarot.mutable_tarot()->setUseFlopCount(0);
      for (auto& pool : *tarot.mutable_tarotconf()->mutable_poolconfs()) {
        for (auto& item : *pool.mutable_items()) item.setWeight(item.getSn() == c.card ? 1 : 0);
      }
      account.Send(tarot);
      for (const auto resource : {sandbox::kFood, sandbox::kIron}) {
        const sandbox::Kind kind = sandbox::Kind::kResource;
        const int64_t fill = sandbox::RoomFor(account, resource) - c.room;
        if (fill > 0) account.Grant({{kind, resource, fill}});
        if (fill < 0) account.Charge({{kind, resource, -fill}});
      }
    });
    for (const int sn : std::vector<int32_t>(Activities().GetSelectRewardList()))
      Activities().SetSelectRewardList(0, sn);
    PlayerModel& model = PlayerModel::Instance();
    const bool food = c.card != 202;
    const int64_t before = food ? model.Food() : model.Mineral();
    player.Click("ActivityRow/GameButton_tarot");
    player.WaitForWindow(W::Window_TarotSelect);
    for (const auto& [suit, index] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 4}}) {
      Pick(player, suit, index);
      // Food and iron ask about the storage first.
      if (suit == 0 || (suit == 2 && index == 0)) continue;
      player.WaitForWindow(W::Window_TwiceNotarize);
      if (suit == 1 && index == 0) EXPECT_TRUE(player.SeesText("what does not fit is lost"));
      player.Click(player.Sees("GameButton_Cancel") ? "GameButton_Cancel" : "GameButton_OK");
    }
    player.Click("Rect_Bottom/GameButton");
    player.WaitForWindow(W::Window_TarotDrawCard);
    StartTheDraw(player);
    ComeBackWithGems(player, 50);
    CollectTheGems(player);
    player.Wait(3);
    player.Click("GameButton_Flop");
    const auto turn = player.WaitFor<msg::SCActivityTarotOpen>();
    ASSERT_EQ(turn.getRet(), 0);
    EXPECT_EQ(turn.getOpenSn(), c.card);
    player.WaitForWindow(W::Window_SummonBoxGetReward);
    player.Wait(3);
    EXPECT_EQ(CellsShown(player), c.cells);
    // Only what was paid is called the player's.
    EXPECT_EQ(player.SeesText("These are now yours!"), !c.cells.empty());
    // Of a card that paid nothing no empty strip is shown: the loss is said in its place.
    const bool nothing = c.cells.empty();
    EXPECT_EQ(player.Sees("Window_SummonBoxGetReward/Rect_Rewards"), !nothing);
    EXPECT_EQ(player.Sees("Window_SummonBoxGetReward/Well/Text_Empty"), nothing);
    EXPECT_EQ(player.Sees("Window_SummonBoxGetReward/Text_Note"), c.lost && !nothing);
    if (c.lost) {
      const char* line = nothing ? "Window_SummonBoxGetReward/Well/Text_Empty"
                                 : "Window_SummonBoxGetReward/Text_Note";
      EXPECT_EQ(player.TextOf(line), c.lost);
    }
    EXPECT_EQ((food ? model.Food() : model.Mineral()) - before, c.room);
    player.Back();
    player.Click("Rect_Top/GameButton_Close");
  }
}

// The gems' notice comes by itself as the deal ends. A player who taps while the cards shuffle
// meets it only once they rest; and as it comes, it takes no tap for a moment, so that one meant
// for the cards collects nothing.
TEST_F(Tarot, TheGemsNoticeWaitsForTheTapsToRestAndTakesNoneAsItComes) {
  PassFirstChapter(player);
  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Gems(300)}); });
  ChooseSix(player);
  player.Click("GameButton_Start");
  player.WaitFor<msg::SCActivityTarotStart>();
  player.WaitUntil([&] { return player.Sees("Lock"); }, "the shuffle");
  const Vec2 lock = ScreenCentreOf(*player.Find("Lock"));
  while (player.Sees("Lock")) {
    ::TapAtOnce(player, lock);
    player.Wait(0.5);
  }
  EXPECT_FALSE(player.IsOpen(W::Window_TarotGainDiamond));
  player.Wait(MessageQueueManager::kRestSeconds - 0.6);
  EXPECT_FALSE(player.IsOpen(W::Window_TarotGainDiamond));
  player.WaitUntil([&] { return player.Sees("Window_TarotGainDiamond/GameButton_OK"); },
                   "the notice");
  player.Step();
  ::TapAtOnce(player, ScreenCentreOf(*player.Find("Window_TarotGainDiamond/GameButton_OK")));
  player.Wait(0.2);
  EXPECT_TRUE(player.Sees("Window_TarotGainDiamond/GameButton_OK")) << "the tap collected";
  player.Wait(WindowNavigator::kUnaskedTapGuardSeconds);
  ::TapAtOnce(player, ScreenCentreOf(*player.Find("Window_TarotGainDiamond/GameButton_OK")));
  player.Wait(0.2);
  EXPECT_FALSE(player.Sees("Window_TarotGainDiamond/GameButton_OK"));
}

// For a moment after each video the next one cannot be had: the button is grey then, and a tap on
// it says that no video is ready. It lights again once one is.
TEST_F(Tarot, TheVideoButtonIsGreyWhileTheNextVideoIsNotReady) {
  PassFirstChapter(player);
  ChooseSix(player);
  StartTheDraw(player);
  const auto lit = [&] { return player.Find<GameButton>("GameButton_Play")->IsButtonEnable; };
  player.WaitUntil([] { return AdManager::Instance().IsReady(); }, "a video");
  player.Wait(0.5);
  EXPECT_TRUE(lit());
  player.Click("GameButton_Play");
  player.WaitUntil([&] { return player.Sees("Text_Earned"); }, "the end of the video");
  player.Click("Button_CloseAd");
  player.WaitFor<msg::SCWatchAdverReward>();
  player.Wait(0.5);
  ASSERT_FALSE(AdManager::Instance().IsReady());
  EXPECT_FALSE(lit());
  player.Click("GameButton_Play");
  EXPECT_TRUE(player.SeesText("No video is ready. Please try again later."));
  EXPECT_FALSE(player.Sees("Button_CloseAd"));
  player.WaitUntil(lit, "the next video", 6);
  player.Click("GameButton_Play");
  player.WaitUntil([&] { return player.Sees("Button_CloseAd"); }, "the next video");
}

// While the cards are dealt the window takes no tap: the video and turn buttons are grey then,
// though a video is ready and a key is held, and a tap on either says why. Once the cards lie, both
// answer.
TEST_F(Tarot, TheButtonsAreGreyWhileTheCardsAreDealtAndATapSaysWhy) {
  PassFirstChapter(player);
  ChooseSix(player);
  // A video watched today has brought a key.
  player.Give([](sandbox::Player& account) {
    msg::DActivityTarot& day = *account.State<msg::SCActivityTarotInit>("tarot").mutable_tarot();
    day.setBroadCount(1);
    day.setGainKeys(1);
  });
  player.WaitUntil([] { return AdManager::Instance().IsReady(); }, "a video");
  player.Click("GameButton_Start");
  player.WaitFor<msg::SCActivityTarotStart>();
  player.WaitUntil([&] { return player.Sees("Lock"); }, "the deal");
  player.Wait(1);
  for (const char* button : {"GameButton_Play", "GameButton_Flop"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(player.Sees("Lock"));
    EXPECT_FALSE(player.Find<GameButton>(button)->IsButtonEnable);
    EXPECT_FALSE(player.Sees("box_effect_reward_light_blue")) << "no glow calls for a tap";
    ::TapAtOnce(player, ScreenCentreOf(*player.Find(button)));
    player.Wait(0.5);
    EXPECT_TRUE(player.SeesText("The cards are still being dealt."));
    EXPECT_FALSE(player.Sees("Button_CloseAd"));
    EXPECT_TRUE(player.Server().Requests<msg::CSActivityTarotOpen>().empty());
    player.Wait(1);  // The same words again only after a moment.
  }
  player.WaitUntil([&] { return !player.Sees("Lock"); }, "the cards at rest");
  player.Wait(0.5);
  EXPECT_TRUE(player.Find<GameButton>("GameButton_Flop")->IsButtonEnable);
  EXPECT_TRUE(player.Sees("box_effect_reward_light_blue"));
  EXPECT_TRUE(player.Find<GameButton>("GameButton_Play")->IsButtonEnable);
  player.Click("GameButton_Play");
  player.WaitUntil([&] { return player.Sees("Button_CloseAd"); }, "the video");
}

}  // namespace
