#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "activities/params.h"
#include "activities/season_pass/battle_pass_model.h"
#include "activities/season_pass/pass_cells.h"
#include "activities/season_pass/pass_window.h"
#include "activities/season_pass/pass_windows.h"
#include "core/language_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/backend/window_pixels.h"
#include "engine/base/service.h"
#include "engine/controls/virtual_list.h"
#include "engine/engine.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/screen.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "items/ui/ui_item.h"
#include "platform/ads/ad_manager.h"
#include "player/model/player_model.h"
#include "protocol/battle_pass.pb.h"
#include "protocol/player_services.pb.h"
#include "protocol/recharge.pb.h"
#include "shop/params.h"
#include "tests/activities/first_chapter.h"
#include "tests/engine/drawing_support.h"
#include "tests/support/played_game.h"
#include "tests/support/store_lists.h"
#include "tests/support/window_shapes.h"
#include "tools/driver/target.h"
#include "tools/gallery/checks.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/animation/u_tweens.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/badges/red_dot_type.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using SeasonPassWindow = PlayedGame;
using W = WindowType;

std::string RewardRow(int row) {
  return "Rect_Rewards/ListView/Item2[" + std::to_string(row) + "]";
}

::BattlePassData& Season() { return *BattlePassModel::Instance().BattlePassData(); }

// The reward row of a level: the row with the marker is laid last, and the list keeps spare rows
// unseen among them.
std::string RowOf(Driver& player, std::string_view level) {
  for (int row = 0; row < 12; ++row)
    if (player.Sees(RewardRow(row)) && player.TextOf(RewardRow(row) + "/Level/Text_Level") == level)
      return RewardRow(row);
  return std::string();
}

TEST(SeasonPassCells, QuestBarsAndTheDailyResetStayInRange) {
  BattlepassQuestInfo quest;
  quest.ObjectiveValue = 5;
  quest.Process = 7;
  EXPECT_EQ(BattlePassChallengsSubItem::ShownProgress(quest), 5);
  EXPECT_FLOAT_EQ(BattlePassChallengsSubItem::Fraction(quest), 1);
  quest.ObjectiveValue = 0;
  EXPECT_FLOAT_EQ(BattlePassChallengsSubItem::Fraction(quest), 1);

  const std::pair<int64_t, int> resets[] = {
      {0, 86'400}, {86'399'000, 1}, {86'400'000 + 3'600'000, 82'800}, {1'736'942'400'000, 43'200}};
  for (const auto& [ms, left] : resets)
    EXPECT_EQ(BattlePassChallengsItem2::SecondsToReset(ms), left) << ms;

  BattlepassLevelInfo next;
  next.ReqExp = 100;
  next.ReqGemsPerExp = 0.5F;
  EXPECT_EQ(BattlePassModel::LevelCost(next, 93), 4);  // 7 missing at half a gem each.
  EXPECT_EQ(BattlePassModel::LevelCost(next, 120), 0);
}

// Watches the video of the pass's video quest to its end, and gives back the quest's cell.
Ref<Node> WatchTheQuestsVideo(Driver& player) {
  player.WaitUntil([] { return AdManager::Instance().IsReady(); }, "a video");
  player.ScrollTo("Rect_Challengs/ListView", "GameButton_Watch");
  const Ref<Node> cell = player.Find<GameButton>("GameButton_Watch")->GetNode().Parent()->Parent();
  player.Click("GameButton_Watch");
  player.WaitUntil([&] { return player.Sees("Text_Earned"); }, "the end of the video");
  player.Click("Button_CloseAd");
  player.WaitFor<msg::SCActivityBattlepassQuestUpdate>();
  player.Settle();
  return cell;
}

void ClaimLoginQuest(Driver& player) {
  player.Click("ListView/Item2/Quests/Quest1/GameButton_Complete");
  player.WaitFor<msg::SCActivityBattlepassGainQuestReward>();
  player.Settle();
}

// A quest's words stand the same clear gap under its bar whether they take one line or two, in
// either language and window shape.
TEST(SeasonPassCells, AQuestsWordsKeepTheirGapUnderTheBarOnOneLineOrTwo) {
  constexpr float kGap = 20;  // From the bar's foot to the top of the first line's letters.
  InEachLanguageAndShape([&](Driver& player) {
    player.Open(W::Window_BattlePass);
    ClaimLoginQuest(player);  // Its words then show, on one line.
    std::set<int> lines;
    for (int quest = 1; quest <= 3; ++quest) {
      const std::string cell = fmt::format("ListView/Item2/Quests/Quest{}", quest);
      const Ref<Label> desc = player.Find<Label>(cell + "/Text_Desc");
      ASSERT_TRUE(desc->GetNode().IsActiveInTree()) << quest;
      lines.insert(desc->LineCount());
      const float gap = player.Find(cell + "/UIImageSlider_Progress")->CanvasRect().min.y -
                        DrawnText(*desc).max.y;
      EXPECT_NEAR(gap, kGap, 3) << desc->Text() << " on " << desc->LineCount() << " lines";
      EXPECT_EQ(desc->Shown().scale, 1.0F) << desc->Text();
    }
    EXPECT_EQ(lines, (std::set<int>{1, 2}));
  });
}

TEST_F(SeasonPassWindow, ASeasonsLeftExperienceWaitsInTheNextAndLevelsAreClaimedAndBought) {
  // A new account has kept nothing.
  player.Open(W::Window_BattlePass);
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(W::Window_BattlePassTwiceNotarize));
  EXPECT_EQ(Season().StoreExp, 0);
  ClaimLoginQuest(player);
  EXPECT_EQ(Season().Exp, 60);

  // The season ends with those 60 not yet a level; the next season keeps them.
  player.Server().MoveClock(std::chrono::days(30));
  player.Restart();
  CloseLoginPopUps(player);
  player.Open(W::Window_BattlePass);
  player.WaitForWindow(W::Window_BattlePassTwiceNotarize);
  EXPECT_TRUE(player.SeesText("60"));
  player.Click("GameButton_Notarize");
  player.WaitFor<msg::SCActivityBattlepassGainStoreExp>();
  player.Settle();
  EXPECT_EQ(Season().StoreExp, 0);
  EXPECT_EQ(Season().Exp, 60);
  ClaimLoginQuest(player);
  EXPECT_EQ(Season().Level, 1);
  EXPECT_EQ(Season().Exp, 20);

  player.Click("Toggle_Menu/Content/Item2/Background");
  const auto row_of = [&](std::string_view level) { return RowOf(player, level); };
  player.Click(row_of("1") + "/Rect_Claim/GameButton_Claim");
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.Wait(3);
  player.Click("GameButton_Ok");
  // Then the stamp lands on the reward just claimed.
  const std::string first = row_of("1");
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(player.Find<ClipPlayer>(first + "/Free/Rect_Received2")->IsPlaying());
  EXPECT_EQ(Season().GetBattlepassLevelInfo(1)->Flag, BattlepassLevelInfo::kFreeClaimed);

  // The marker under level 1 is drawn over the rows around it, and its button can be tapped.
  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click(first + "/Rect_Bottom/Group_Bottom/GameButton_Buy");
  player.WaitForWindow(W::Window_TwiceTokenConfirm1);
  player.Click("GameButton_Confirm");
  player.WaitFor<msg::SCActivityBattlepassBuyLevelExp>();
  player.Wait(3);
  EXPECT_EQ(Season().Level, 2);
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems - 40);  // 80 missing at half a gem each.
  EXPECT_FALSE(player.Sees("Rect_ModalBlocker"));
}

// A player who stays online past midnight finds the daily quests begun anew.
TEST_F(SeasonPassWindow, TheDailyQuestsRenewAtMidnight) {
  player.Open(W::Window_BattlePass);
  ClaimLoginQuest(player);
  EXPECT_FALSE(player.Sees("ListView/Item2/Quests/Quest1/GameButton_Complete"));
  player.Server().MoveClock(std::chrono::hours(12));
  player.WaitFor<msg::SCActivityBattlepassUpdate>();
  player.Settle();
  EXPECT_TRUE(player.CanClick("ListView/Item2/Quests/Quest1/GameButton_Complete"));
  EXPECT_TRUE(player.Sees("Toggle_Menu/Content/Item1/RedDotItem"));
  // One head for the daily group, and the season's own quests further down, where a new account
  // has cleared no chapter yet.
  EXPECT_EQ(player.Count("text=Daily quests"), 1);
  player.ScrollTo("Rect_Challengs/ListView", "Item3/Quests/Quest1/Rect_Exp/GameButton_Help4");
  EXPECT_EQ(player.TextOf("Item3/Quests/Quest1/Text_Name"), "Clear a chapter");
  EXPECT_FALSE(player.Sees("Item3/Quests/Quest1/GameButton_Complete"));
}

// A claimed quest shows a check in its button's place and "Done" on its bar; tapped, either says
// that its reward is claimed, and claims nothing.
TEST_F(SeasonPassWindow, AClaimedQuestsCheckAndBarSayItIsClaimed) {
  player.Open(W::Window_BattlePass);
  ClaimLoginQuest(player);
  const std::string quest = "ListView/Item2/Quests/Quest1";
  const size_t claims = player.Server().Requests<msg::CSActivityBattlepassGainQuestReward>().size();
  for (const std::string& mark : {quest + "/Rect_Complete", quest + "/Text_Progress"}) {
    player.Wait(1.5);  // A toast that comes within a second of the last is dropped.
    ASSERT_TRUE(player.Sees(mark));
    player.Click(mark);
    EXPECT_TRUE(player.SeesText("You have already claimed this quest's reward.")) << mark;
    TipManager::HideErrorTip();
  }
  EXPECT_EQ(player.Server().Requests<msg::CSActivityBattlepassGainQuestReward>().size(), claims);
  // A quest not yet done says nothing of a claim.
  const std::string open = "ListView/Item2/Quests/Quest2/Text_Progress";
  player.Wait(1.5);
  player.Click(open);
  EXPECT_FALSE(player.SeesText("You have already claimed this quest's reward."));
}

// The quests badge counts the quests done: each has a Claim within reach of the list, and claiming
// them all clears it.
TEST_F(SeasonPassWindow, EveryQuestTheBadgeCountsCanBeClaimed) {
  PassFirstChapter(player);
  player.Open(W::Window_BattlePass);
  RedDotManager& dots = RedDotManager::Instance();
  // Logging in, the chapter just cleared, and the hero quest, which the heroes past level 10 did.
  EXPECT_EQ(dots.GetPoint(RedDotType::BattlePass_Challengs), 3);
  ClaimLoginQuest(player);
  EXPECT_EQ(dots.GetPoint(RedDotType::BattlePass_Challengs), 2);
  int left = 2;
  for (const auto& [quest, name] : {std::pair{"Item3/Quests/Quest1", "Clear a chapter"},
                                    std::pair{"Item3/Quests/Quest2", "Train a hero"}}) {
    const std::string button = std::string(quest) + "/GameButton_Complete";
    player.ScrollTo("Rect_Challengs/ListView", button);
    EXPECT_EQ(player.TextOf(std::string(quest) + "/Text_Name"), name);
    player.Click(button);
    player.WaitFor<msg::SCActivityBattlepassGainQuestReward>();
    player.Settle();
    EXPECT_EQ(dots.GetPoint(RedDotType::BattlePass_Challengs), --left) << name;
  }
  EXPECT_FALSE(player.Sees("Toggle_Menu/Content/Item1/RedDotItem"));

  // The claims took the pass up levels: the badge names the next one with the bar, at once.
  player.Wait(3);
  const int next = Season().Level + 1;
  ASSERT_GT(next, 2);
  EXPECT_EQ(player.TextOf("Rect_Level/Image_Level/Text_Level"), std::to_string(next));
  EXPECT_EQ(player.TextOf("Rect_Level/Text_Exp"),
            std::to_string(Season().Exp) + "/" +
                std::to_string(Season().GetBattlepassLevelInfo(next)->ReqExp));
}

// Opened to move its lists, the rewards come to rest with the row before the current level's first.
TEST_F(SeasonPassWindow, OpenedAtALevelTheRewardsRestWithTheRowBeforeIt) {
  player.Give([](sandbox::Player& account) {
    account.State<msg::DActivityBattlepass>("season pass").setLevel(6);
  });
  player.Restart();
  player.Open(W::Window_BattlePass,
              BattlePassParam{.MenuType = BattlePassMenuType::MT_Rewards, .IsMovePanel = true});
  player.Wait(2);
  const Ref<VirtualList> list = player.Find<VirtualList>("Rect_Rewards/ListView");
  EXPECT_EQ(list->Nearest(), 5);
  const auto first = std::ranges::find_if(list->Rows(), [&](const VirtualList::Row& row) {
    return list->OffsetInView(row) > -row.length / 2;
  });
  ASSERT_NE(first, list->Rows().end());
  EXPECT_EQ(first->index, 5);
  EXPECT_NEAR(list->OffsetInView(*first), 0, 20);
}

// Starts again with the pass at that level and experience, its paid tier bought or not, and
// opens it on its rewards.
void OpenTheRewardsAt(Driver& player, int level, int exp, bool paid = false) {
  player.Give([=](sandbox::Player& account) {
    auto& pass = account.State<msg::DActivityBattlepass>("season pass");
    pass.setLevel(level);
    pass.setExp(exp);
    if (paid) pass.setPayFlag(1);
  });
  player.Restart();
  CloseLoginPopUps(player);
  player.Open(W::Window_BattlePass, BattlePassParam{.MenuType = BattlePassMenuType::MT_Rewards});
  if (player.IsOpen(W::Window_BattlePassTwiceNotarize)) player.Click("GameButton_Close");
}

// The circle counts the level in progress, the rows the levels completed: the purchase names the
// circle's level, opens that row, and once its rewards are claimed the panel looks further on.
TEST_F(SeasonPassWindow, TheCirclesLevelIsTheOneBoughtAndThePanelMovesPastItOnceClaimed) {
  OpenTheRewardsAt(player, 4, 20, true);
  player.Wait(1);
  EXPECT_EQ(player.TextOf("Rect_Level/Image_Level/Text_Level"), "5");
  const std::string panel = "Rect_Rewards/Rect_Bottom/Rect_Content/Text_Value";
  EXPECT_THAT(player.TextOf(panel), testing::StartsWith("Level 5:"));

  player.Click(RowOf(player, "4") + "/Rect_Bottom/Group_Bottom/GameButton_Buy");
  player.WaitForWindow(W::Window_TwiceTokenConfirm1);
  EXPECT_TRUE(player.SeesText("complete level 5 and open its rewards"));
  player.Click("GameButton_Confirm");
  player.WaitFor<msg::SCActivityBattlepassBuyLevelExp>();
  player.Wait(3);
  ASSERT_EQ(Season().Level, 5);
  EXPECT_EQ(player.TextOf("Rect_Level/Image_Level/Text_Level"), "6");
  // Its paid reward still to claim, level 5 stays in the panel.
  EXPECT_THAT(player.TextOf(panel), testing::StartsWith("Level 5:"));
  // The marker has come down a row once its luck has played, with its words and its button.
  player.Wait(1);
  EXPECT_TRUE(player.Sees(RowOf(player, "5") + "/Rect_Bottom/Group_Bottom/GameButton_Buy"));
  EXPECT_TRUE(player.SeesText("You are here"));

  player.Click(RowOf(player, "5") + "/Rect_Claim/GameButton_Claim");
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.Wait(3);
  player.Click("GameButton_Ok");
  player.Settle();
  EXPECT_EQ(Season().GetBattlepassLevelInfo(5)->Flag, BattlepassLevelInfo::kBothClaimed);
  EXPECT_THAT(player.TextOf(panel), testing::StartsWith("Level 10:"));
}

// One Claim takes what the level holds for the player: its free reward alone, with the paid tier
// bought its paid one as well, or the paid one alone when the free one was claimed before the
// purchase. The reward box names each of them once its reveal is over.
TEST_F(SeasonPassWindow, TheRewardBoxNamesEveryRewardOfTheLevelClaimed) {
  const struct {
    int level;
    bool paid;
    std::vector<std::string> named;
  } cases[] = {
      {6, false, {"World Energy Flask x3"}},
      {6, true, {"Hero Token x1"}},
      {9, true, {"Gems x180", "Hero Token x1"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("level {}, {}", each.level, each.paid ? "paid" : "free"));
    OpenTheRewardsAt(player, each.level, 0, each.paid);
    player.Wait(1);
    player.Click(RowOf(player, std::to_string(each.level)) + "/Rect_Claim/GameButton_Claim");
    player.WaitForWindow(W::Window_SummonBoxGetReward);
    player.WaitUntil([&] { return !player.Sees("GameButton_EffectBg"); }, "the reveal's end");
    std::vector<std::string> named;
    const Ref<Node> strip = player.Find("Window_SummonBoxGetReward/Rect_Rewards/Viewport/Content");
    for (const Ref<UIItem>& cell : strip->GetAllInChildren<UIItem>()) {
      if (!cell->GetNode().IsActiveInTree()) continue;
      named.push_back(cell->GetNode().Find("Text_Name")->Get<Label>()->PlainText() + " " +
                      cell->GetNode().Find("Text_Num")->Get<Label>()->PlainText());
    }
    EXPECT_THAT(named, testing::ElementsAreArray(each.named));
    player.Click("GameButton_Ok");
    player.Settle();
    EXPECT_EQ(Season().GetBattlepassLevelInfo(each.level)->Flag,
              each.paid ? BattlepassLevelInfo::kBothClaimed : BattlepassLevelInfo::kFreeClaimed);
  }
}

// Each level bought is confirmed in the pass, by its experience and its level, as soon as the
// reply comes; once the unlock has played, the rows stand at the new level, the first purchase
// as much as the next.
TEST_F(SeasonPassWindow, EachLevelBoughtIsConfirmedAndTheRowsFollowIt) {
  OpenTheRewardsAt(player, 2, 60);
  player.Wait(1);
  // As in play: the reward of the level reached is claimed, and the next bought right after.
  player.Click(RowOf(player, "2") + "/Rect_Claim/GameButton_Claim");
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.Wait(3);
  player.Click("GameButton_Ok");
  player.Wait(0.5F);
  const struct {
    std::string from, to, circle;
    int exp, gems;
  } purchases[] = {{"2", "3", "4", 40, 20}, {"3", "4", "5", 100, 50}};
  for (const auto& bought : purchases) {
    const int64_t gems = PlayerModel::Instance().Gem();
    player.Click(RowOf(player, bought.from) + "/Rect_Bottom/Group_Bottom/GameButton_Buy");
    player.WaitForWindow(W::Window_TwiceTokenConfirm1);
    player.Click("GameButton_Confirm");
    player.WaitFor<msg::SCActivityBattlepassBuyLevelExp>();
    player.Wait(0.3F);
    EXPECT_TRUE(player.SeesText(Tr("ui_battlepass_buylevel_done", bought.exp, bought.to)))
        << bought.to;
    EXPECT_EQ(PlayerModel::Instance().Gem(), gems - bought.gems) << bought.to;
    // The unlock plays from its start for each level bought, and is gone once it has played.
    EXPECT_TRUE(player.Sees("effect_UI_unlock_2")) << bought.to;
    EXPECT_TRUE(player.Find<ClipPlayer>("effect_UI_unlock_2/Burst")->IsPlaying()) << bought.to;
    player.Wait(3);
    EXPECT_FALSE(player.Sees("effect_UI_unlock_2")) << bought.to;
    EXPECT_EQ(player.TextOf("Rect_Level/Image_Level/Text_Level"), bought.circle);
    const std::string row = RowOf(player, bought.to);
    ASSERT_FALSE(row.empty()) << bought.to;
    EXPECT_TRUE(player.Sees(row + "/Rect_Claim/GameButton_Claim")) << bought.to;
    player.Wait(1);  // The marker's luck has played.
    EXPECT_TRUE(player.Sees(row + "/Rect_Bottom/Group_Bottom/GameButton_Buy")) << bought.to;
    EXPECT_FALSE(player.Sees(RowOf(player, bought.from) + "/Rect_Bottom")) << bought.to;
    EXPECT_FALSE(player.Sees("Rect_ModalBlocker"));
  }
}

// The unlock's burst stands on the row of the level that the purchase completed, not on the row
// already claimed above it, and keeps to that row while the list moves under it.
TEST_F(SeasonPassWindow, TheUnlockPlaysOverTheRowOfTheLevelBought) {
  player.Give([](sandbox::Player& account) {
    auto& pass = account.State<msg::DActivityBattlepass>("season pass");
    pass.setPayFlag(1);
    msg::DActivityBattlepassRewardInfo& claimed = *pass.add_rewardinfo();
    claimed.setLevel(1);
    claimed.setFlag(BattlepassLevelInfo::kBothClaimed);
  });
  OpenTheRewardsAt(player, 1, 0, true);
  player.Wait(1);
  player.Click(RowOf(player, "1") + "/Rect_Bottom/Group_Bottom/GameButton_Buy");
  player.WaitForWindow(W::Window_TwiceTokenConfirm1);
  player.Click("GameButton_Confirm");
  player.WaitFor<msg::SCActivityBattlepassBuyLevelExp>();
  const Ref<Node> burst = player.Find("effect_UI_unlock_2/Burst");
  const auto over = [&](std::string_view level) {
    return player.Find(RowOf(player, level))->CanvasRect().Contains(burst->CanvasPosition());
  };
  player.Wait(0.3F);
  ASSERT_TRUE(player.Sees("effect_UI_unlock_2"));
  EXPECT_TRUE(over("2"));
  EXPECT_FALSE(over("1"));
  // The list moved a row's height on: the burst goes with the row.
  const Ref<VirtualList> list = player.Find<VirtualList>("Rect_Rewards/ListView");
  list->JumpTo(list->Nearest() + 1);
  player.Wait(0.3F);
  ASSERT_TRUE(player.Sees("effect_UI_unlock_2"));
  EXPECT_TRUE(over("2"));
}

// The burst of a level bought whose row lies at the list's foot plays under the pinned preview
// panel, which reads as before: the burst is drawn within the list's part of the window.
TEST_F(SeasonPassWindow, TheUnlockOfARowAtTheListsFootLeavesThePreviewPanelReadable) {
  OpenTheRewardsAt(player, 4, 20, true);
  player.Wait(1);
  player.Click(RowOf(player, "4") + "/Rect_Bottom/Group_Bottom/GameButton_Buy");
  player.WaitForWindow(W::Window_TwiceTokenConfirm1);
  player.Click("GameButton_Confirm");
  player.WaitFor<msg::SCActivityBattlepassBuyLevelExp>();
  player.Wait(0.6F);
  const Ref<Node> panel = player.Find("Rect_Rewards/Rect_Bottom/Rect_Content");
  const Ref<Node> burst = player.Find("effect_UI_unlock_2");
  ASSERT_TRUE(player.Sees("effect_UI_unlock_2"));
  const Rect shown = panel->CanvasRect();
  // The row bought reaches the panel, so that a burst about it, drawn whole, would cover it.
  ASSERT_GT(player.Find(RowOf(player, "5"))->CanvasRect().max.y, shown.min.y);

  Engine& engine = Service<Engine>();
  const Bitmap with = engine.Screenshot();
  burst->SetActive(false);
  const Bitmap without = engine.Screenshot();
  const Vec2 per_unit = Vec2(with.Width(), with.Height()) / ScreenSize();
  const Vec2 low = CanvasToScreen(shown.min) * per_unit;
  const Vec2 high = CanvasToScreen(shown.max) * per_unit;
  int changed = 0;
  for (int y = std::max(0, with.Height() - static_cast<int>(high.y));
       y < std::min(with.Height(), with.Height() - static_cast<int>(low.y)); ++y) {
    for (int x = std::max(0, static_cast<int>(low.x));
         x < std::min(with.Width(), static_cast<int>(high.x)); ++x) {
      if (with.At(x, y) != without.At(x, y)) ++changed;
    }
  }
  EXPECT_EQ(changed, 0);
}

void OpenThePass(Driver& player, BattlePassMenuType menu) {
  PassFirstChapter(player);
  player.Open(W::Window_BattlePass, BattlePassParam{.MenuType = menu});
  if (player.IsOpen(W::Window_BattlePassTwiceNotarize)) player.Click("GameButton_Close");
}

// A tap on the other tab while a pass-experience tip is open closes the tip and reaches the tab:
// the page shown is the one whose tab looks chosen, and the other tab does not.
TEST_F(SeasonPassWindow, ATabTappedThroughAnOpenTipIsTheOnlyOneThatLooksChosen) {
  OpenThePass(player, BattlePassMenuType::MT_Challengs);
  player.Click("Rect_Challengs/ListView/Item2/Quests/Quest1/Rect_Exp/GameButton_Help4");
  ASSERT_TRUE(TipManager::IsShown(TipsType::CommonTips));
  // The mouse stays where it tapped.
  player.ClickAt(ScreenCentreOf(*player.Find("Toggle_Menu/Content/Item2")));
  EXPECT_FALSE(TipManager::IsShown(TipsType::CommonTips));
  const bool quests = player.Sees("Toggle_Menu/Content/Item1/Checkmark");
  const bool rewards = player.Sees("Toggle_Menu/Content/Item2/Checkmark");
  EXPECT_NE(quests, rewards);
  EXPECT_EQ(quests, player.Sees("Rect_ListView/Rect_Challengs"));
  EXPECT_EQ(rewards, player.Sees("Rect_ListView/Rect_Rewards"));
}

// The day's quest to watch a video, or none.
BattlePassData::Quest TheDailyVideoQuest() {
  for (const BattlePassData::Quest& each :
       Season().GetBattlepassQuestInfos(BattlepassQuestInfo::kDailyQuest))
    if (each->ObjectiveType == BattlepassQuestInfo::kWatchVideo) return each;
  return BattlePassData::Quest();
}

TEST_F(SeasonPassWindow, TheVideoQuestIsDoneByWatchingAVideoAndThenClaimed) {
  OpenThePass(player, BattlePassMenuType::MT_Challengs);
  const auto quest = TheDailyVideoQuest;
  ASSERT_TRUE(quest());
  EXPECT_EQ(quest()->Process, 0);
  const Ref<Node> cell = WatchTheQuestsVideo(player);
  EXPECT_EQ(quest()->Process, 1);

  player.Click(cell->Child("GameButton_Complete"));
  player.WaitFor<msg::SCActivityBattlepassGainQuestReward>();
  player.Settle();
  EXPECT_TRUE(quest()->IsCollected());
}

// The quest asks for a video, not for the pass's own: the watchtower's, watched to its end with
// the pass open beneath, counts too.
TEST_F(SeasonPassWindow, AVideoWatchedElsewhereCountsForTheVideoQuest) {
  OpenThePass(player, BattlePassMenuType::MT_Challengs);
  const auto quest = TheDailyVideoQuest;
  ASSERT_TRUE(quest());
  ASSERT_EQ(quest()->Process, 0);
  player.Open(W::Window_WatchTowerAd);
  player.WaitUntil([] { return AdManager::Instance().IsReady(); }, "a video");
  player.Click("Window_WatchTowerAd/GameButton_OK");
  player.WaitUntil([&] { return player.Sees("Text_Earned"); }, "the end of the video");
  player.Click("Button_CloseAd");
  player.WaitFor<msg::SCWatchAdverReward>();
  player.Settle();
  EXPECT_EQ(quest()->Process, 1);
}

// A video watched with the pass open on its quests badges the Quests tab and the pass's entry in
// the city, as any other quest done does, and claiming it clears both when nothing else waits.
TEST_F(SeasonPassWindow, AWatchedVideoBadgesTheQuestsTabAndTheEntryUntilItIsClaimed) {
  PassFirstChapter(player);
  constexpr int kVideoQuest = 104;
  player.Give([](sandbox::Player& account) {
    auto& pass = account.State<msg::DActivityBattlepass>("season pass");
    for (auto& quest : *pass.mutable_questinfo())
      if (quest.getQuestSn() != kVideoQuest) quest.setFlag(1);
  });
  player.Restart();
  CloseLoginPopUps(player);
  player.Open(W::Window_BattlePass, BattlePassParam{.MenuType = BattlePassMenuType::MT_Challengs});
  constexpr char kQuestsBadge[] = "Toggle_Menu/Content/Item1/RedDotItem";
  constexpr char kEntryBadge[] = "ActivityRow/GameButton_pass/RedDot";
  EXPECT_FALSE(player.Sees(kQuestsBadge));
  EXPECT_FALSE(player.Sees(kEntryBadge));

  const Ref<Node> cell = WatchTheQuestsVideo(player);
  ASSERT_TRUE(player.CanClick(cell->Child("GameButton_Complete")));
  EXPECT_TRUE(player.Sees(kQuestsBadge));
  EXPECT_EQ(player.TextOf(std::string(kQuestsBadge) + "/Text_Num"), "1");
  EXPECT_TRUE(player.Sees(kEntryBadge));
  EXPECT_FALSE(player.Sees("Toggle_Menu/Content/Item2/RedDotItem"));

  player.Click(cell->Child("GameButton_Complete"));
  player.WaitFor<msg::SCActivityBattlepassGainQuestReward>();
  player.Settle();
  EXPECT_FALSE(player.Sees(kQuestsBadge));
  EXPECT_FALSE(player.Sees(kEntryBadge));
}

// The platform's sheets lie over the game and take the back key first, as a phone's own do: the
// pass stays open beneath the video, which, left early, counts for nothing.
TEST_F(SeasonPassWindow, TheBackKeyLeavesTheVideoAndNotThePassBeneath) {
  OpenThePass(player, BattlePassMenuType::MT_Challengs);
  player.WaitUntil([] { return AdManager::Instance().IsReady(); }, "a video");
  player.ScrollTo("Rect_Challengs/ListView", "GameButton_Watch");
  player.Click("GameButton_Watch");
  ASSERT_TRUE(player.Sees("SampleAd"));
  player.Back();
  EXPECT_FALSE(player.Sees("SampleAd"));
  EXPECT_TRUE(player.IsOpen(W::Window_BattlePass));
  EXPECT_TRUE(player.CanClick("GameButton_Watch"));
}

// Each of the three banners that sell the paid tier leads to its offer, which the store pays; the
// banners then give way.
void BuyThePaidTier(Driver& player, const std::string& banner) {
  player.Click(banner);
  player.WaitForWindow(W::Window_BattlePassGift);
  player.Click("GameButton_Confirm");
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCRechargeSuccessVipAndGift>();
  player.Settle();
  EXPECT_TRUE(BattlePassModel::Instance().IsPayFlag());
  while (WindowManager::CurrentWindow() > 0) {
    WindowManager::HideWindow(WindowManager::CurrentWindow());
    player.Settle();
  }
  EXPECT_FALSE(BattlePassShopItem::IsShown());
  player.Open(W::Window_BattlePass, BattlePassParam{.MenuType = BattlePassMenuType::MT_Rewards});
  if (player.IsOpen(W::Window_BattlePassTwiceNotarize)) player.Click("GameButton_Close");
  EXPECT_FALSE(player.Sees("Rect_Activate"));
  player.Click("Toggle_Menu/Content/Item1/Background");
  EXPECT_FALSE(player.Sees("Rect_Challengs/ListView/Item1/GameButton_Activate"));
}

// The panel under the rewards slides in whenever it comes to name another level, and rests where
// the window draws it: whole, at the window's foot, at the same place whether the pass is bought
// or not and at a later opening as at the first, in a window of either shape. Opened at level 7
// with its rewards unclaimed, the list rests with level 5 at its top, and the panel names the
// preview level at or past it: level 5, whose paid reward still waits.
TEST(SeasonPassPreviewPanel, ComesToRestWholeAtItsPlaceAtEveryOpening) {
  InEachWindowShape([&](Driver& player, const std::string& shape) {
    const auto panel = [&](std::string_view opening) {
      player.Wait(1);
      const Ref<Node> content = player.Find("Rect_Rewards/Rect_Bottom/Rect_Content");
      const Rect at = content->CanvasRect();
      const Rect window = player.Find("Rect_ListView")->Parent()->CanvasRect();
      EXPECT_EQ(at.Intersection(window), at) << shape << ", " << opening;
      return at;
    };
    const auto reopen = [&] {
      player.Click("Rect_Top/GameButton_Close");
      player.Settle();
      player.Open(W::Window_BattlePass,
                  BattlePassParam{.MenuType = BattlePassMenuType::MT_Rewards});
    };
    OpenTheRewardsAt(player, 1, 10);
    const Rect drawn = panel("the first opening, not bought");
    reopen();
    EXPECT_EQ(panel("a later opening, not bought"), drawn) << shape;

    OpenTheRewardsAt(player, 7, 10, true);
    EXPECT_EQ(panel("the first opening, bought"), drawn) << shape;
    EXPECT_EQ(player.Find<VirtualList>("Rect_Rewards/ListView")->Nearest(), 6) << shape;
    EXPECT_THAT(player.TextOf("Rect_Rewards/Rect_Bottom/Rect_Content/Text_Value"),
                testing::StartsWith("Level 5:"))
        << shape;
    reopen();
    EXPECT_EQ(panel("a later opening, bought"), drawn) << shape;
  });
}

// The paid tier's button pulses under the tabs, on the right, and even at its largest it meets
// neither tab nor the list below and stays on the screen, in a window of either shape and in
// either language.
TEST(SeasonPassActivate, AtItsLargestItStandsClearOfTheTabs) {
  InEachWindowShape([&](Driver& player, const std::string& shape) {
    player.Open(W::Window_BattlePass, BattlePassParam{.MenuType = BattlePassMenuType::MT_Rewards});
    if (player.IsOpen(W::Window_BattlePassTwiceNotarize)) player.Click("GameButton_Close");
    player.Settle();
    const Ref<Node> pivot = player.Find("Rect_Activate/aniPivot");
    const Ref<UTweenScale> pulse = pivot->Get<UTweenScale>();
    ASSERT_TRUE(pulse);
    for (const char* language : {"en", "de"}) {
      PlayerModel::Instance().SetLanguageSetting(language);
      player.Step();
      const std::string where = fmt::format("{} {}", shape, language);
      EXPECT_EQ(player.TextOf("Rect_Activate/aniPivot/GameButton_Activate"),
                Tr("ui_battlepass_activate"))
          << where;
      pivot->SetScale(std::max(pulse->from.x, pulse->to.x));
      const Rect button = player.Find("Rect_Activate/aniPivot/GameButton_Activate")->CanvasRect();
      const Rect tabs[] = {player.Find("Toggle_Menu/Content/Item1")->CanvasRect(),
                           player.Find("Toggle_Menu/Content/Item2")->CanvasRect()};
      for (const Rect& tab : tabs) EXPECT_FALSE(button.Overlaps(tab)) << where;
      EXPECT_LT(button.max.y, tabs[1].min.y) << where;
      EXPECT_GT(button.max.x, tabs[1].max.x) << where;
      EXPECT_LT(button.max.x, ScreenSize().x * 0.5F) << where;
      EXPECT_GT(button.min.y, player.Find("Rect_ListView")->CanvasRect().max.y) << where;
    }
  });
}

TEST_F(SeasonPassWindow, ThePaidTierIsBoughtFromTheRewardsBanner) {
  OpenThePass(player, BattlePassMenuType::MT_Rewards);
  BuyThePaidTier(player, "Rect_Activate/aniPivot/GameButton_Activate");
}

TEST_F(SeasonPassWindow, ThePaidTierIsBoughtFromTheQuestsBanner) {
  OpenThePass(player, BattlePassMenuType::MT_Challengs);
  BuyThePaidTier(player, "Rect_Challengs/ListView/Item1/GameButton_Activate");
}

// Before the paid tier is on sale, its banner leads to a window that says so, rather than to an
// empty offer with a blank button.
TEST_F(SeasonPassWindow, BeforeThePaidTierIsOfferedItsWindowSaysSo) {
  player.Open(W::Window_BattlePass, BattlePassParam{.MenuType = BattlePassMenuType::MT_Rewards});
  if (player.IsOpen(W::Window_BattlePassTwiceNotarize)) player.Click("GameButton_Close");
  player.Click("Rect_Activate/aniPivot/GameButton_Activate");
  player.WaitForWindow(W::Window_BattlePassGift);
  EXPECT_EQ(player.TextOf("Text_Title1"), "Valor Pass");
  EXPECT_EQ(player.TextOf("GameButton_Confirm/Text"), "Not on Sale Yet");
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Confirm")->IsButtonEnable);
  EXPECT_FALSE(player.Sees("Rect_Reward"));
  player.Click("GameButton_Confirm");  // Grey, it says why.
  EXPECT_TRUE(player.SeesText("The Valor Pass is not on sale yet."));
  player.Click("GameButton_Close");
  EXPECT_FALSE(player.IsOpen(W::Window_BattlePassGift));
}

// The pass opens as the first chapter is won, with no new login: its offer is there at once.
TEST_F(SeasonPassWindow, ThePaidTierIsOfferedAsSoonAsThePassOpens) {
  player.Give([](sandbox::Player& account) {
    for (int level = 10101; level <= 10106; ++level) sandbox::PassLevel(account, level);
  });
  player.Open(W::Window_BattlePass, BattlePassParam{.MenuType = BattlePassMenuType::MT_Rewards});
  if (player.IsOpen(W::Window_BattlePassTwiceNotarize)) player.Click("GameButton_Close");
  player.Click("Rect_Activate/aniPivot/GameButton_Activate");
  player.WaitForWindow(W::Window_BattlePassGift);
  EXPECT_EQ(player.TextOf("Text_Title1"), "Valor Pass");
  EXPECT_THAT(player.TextOf("GameButton_Confirm/Text"), testing::HasSubstr("$"));
  EXPECT_TRUE(player.Sees("Rect_Reward/Items/Scroll View/Viewport/Content/Item"));
  player.Click("GameButton_Confirm");
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCRechargeSuccessVipAndGift>();
  player.Settle();
  EXPECT_TRUE(BattlePassModel::Instance().IsPayFlag());
  // Bought, the offer reads as owned, and its grey button says so when tapped.
  WindowManager::HideAllWindow();
  player.Settle();
  player.Open(W::Window_BattlePassGift);
  EXPECT_EQ(player.TextOf("GameButton_Confirm/Text"), "Owned");
  player.Click("GameButton_Confirm");
  EXPECT_TRUE(player.SeesText(Tr("ui_battlepass_buy_valorpass_owned_tips")));
}

// An offer whose package the store list lacks cannot be bought: its button says so, greyed, while
// its rewards still show.
TEST_F(SeasonPassWindow, APaidTierThatTheStoreDoesNotListIsNotSold) {
  OpenThePass(player, BattlePassMenuType::MT_Rewards);
  ListNoneOfTheOffersPackages(player);
  player.Click("Rect_Activate/aniPivot/GameButton_Activate");
  player.WaitForWindow(W::Window_BattlePassGift);
  EXPECT_EQ(player.TextOf("GameButton_Confirm/Text"), "Not on Sale Yet");
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Confirm")->IsButtonEnable);
  EXPECT_TRUE(player.Sees("Rect_Reward/Items/Scroll View/Viewport/Content/Item"));
}

TEST_F(SeasonPassWindow, ThePaidTierIsBoughtFromTheShopsBanner) {
  PassFirstChapter(player);
  ASSERT_TRUE(BattlePassShopItem::IsShown());
  player.Open(W::Window_Shop, ShopParam{OpenShopType::Gems});
  BuyThePaidTier(player, "scrollViewLoop_ShopList/Item1/GameButton_Get");
}

}  // namespace
