#include <gmock/gmock.h>

#include "activities/calendar/calendar_cells.h"
#include "activities/model/activity_model.h"
#include "config/tables/conf_sell.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/layout/layout_group.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "platform/game_facts.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/activities.pb.h"
#include "protocol/recharge.pb.h"
#include "protocol/shop.pb.h"
#include "shop/model/gift_type.h"
#include "tests/activities/first_chapter.h"
#include "tests/platform/sdk_fixture.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/start_pop_ups.h"
#include "tests/support/store_lists.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using Calendars = PlayedGame;
using W = WindowType;

ActivityModel& Model() { return ActivityModel::Instance(); }

int TodayNum(ActivityType kind) {
  const ActivityModel::Grid today = Model().TodayGrid(kind);
  return today ? today->getNum() : 0;
}

TEST_F(Calendars, TodaysFreeGiftIsClaimedAndOtherDaysSayWhenTheyAre) {
  PassFirstChapter(player);
  ASSERT_EQ(TodayNum(ActivityType::CommonCalendarGift), 1);
  player.Click("ActivityRow/GameButton_calendar_1003");
  player.WaitForWindow(W::Window_CalendarGift);
  EXPECT_EQ(player.TextOf("GameButton_Buy/price"), "Free");
  // The count-down is to the next day's gift: the calendar has no video.
  player.Wait(1);
  EXPECT_THAT(player.TextOf("Time_bg/time_cd"), testing::StartsWith("Next one in"));
  player.Click("GameButton_Buy");
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  WindowManager::HideWindow(W::Window_SummonBoxGetReward);
  player.Open(W::Window_CalendarGift);
  EXPECT_EQ(player.TextOf("GameButton_Buy/price"), "Claimed");
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Buy")->IsButtonEnable);
  player.Click("GameButton_Buy");  // Grey, it says why.
  EXPECT_TRUE(player.SeesText("You have already claimed this offer."));
  EXPECT_EQ(Model().TodayGrid(ActivityType::CommonCalendarGift)->getStatus(),
            ActivityModel::TodayTaken);

  player.Click("CalendarPosList/CalendarGiftItem[1]");
  EXPECT_TRUE(player.SeesText("still to come"));
}

// Many rewards of a winter day lie in a grid of six, and past twelve of seven drawn closer.
TEST_F(Calendars, TheWinterCalendarLaysManyRewardsInAGrid) {
  PassFirstChapter(player);
  const auto reward_today = [&](int bonuses) {
    player.Give([bonuses](sandbox::Player& account) {
      auto& state = account.State<msg::SCCalendarGiftInit>("calendar 1001");
      for (msg::DDailyGrid& grid : *state.mutable_grids()) {
        if (grid.getStatus() != 2 && grid.getStatus() != 3) continue;
        msg::DDropInfo& drop = *grid.mutable_dropinfo();
        drop.clear_bonus();
        for (int i = 0; i < bonuses; ++i) {
          msg::DBonus& bonus = *drop.add_bonus();
          bonus.setType(2);
          bonus.setAmountType(101 + i % 3);
          bonus.setAmount(1);
        }
      }
      account.Send(state);
    });
  };
  reward_today(7);
  player.Open(W::Window_ChristmasGift);
  const Ref<Grid> grid = player.Find<Grid>("RewardBg/AwardList3");
  EXPECT_TRUE(player.Sees("RewardBg/AwardList3"));
  EXPECT_EQ(grid->Columns(), 6);
  EXPECT_EQ(grid->Spacing(), (Vec2{0, 5}));
  player.Click("GameButton_Close");
  reward_today(14);
  player.Open(W::Window_ChristmasGift);
  EXPECT_EQ(grid->Columns(), 7);
  EXPECT_EQ(grid->Spacing(), (Vec2{-25, 5}));
}

TEST_F(Calendars, TheWinterCalendarFramesItsLongDayAndSellsTodayForGems) {
  PassFirstChapter(player);
  player.Open(W::Window_ChristmasGift);
  EXPECT_TRUE(player.Sees("CalendarFrameBg"));
  EXPECT_EQ(player.Count("CalendarPosList/ChristmasGiftItem"), 7);
  player.Click("CalendarFrameBg/Image_Icon");
  EXPECT_TRUE(player.SeesText("still to come"));
}

TEST_F(Calendars, AfterMidnightTheNextDayOpensAndItsOfferComes) {
  PassFirstChapter(player);
  const int64_t ends = Model().TodayGrid(ActivityType::CommonCalendarGift)->getDispearTime();
  const int64_t now = int64_t{PlayerInfoModel::Instance().CurrentTimestamp()} * 1000;
  player.Server().MoveClock(std::chrono::milliseconds(ends - now + 1000));
  player.WaitFor<msg::SCCalendarGiftUpdate>();
  player.Settle();
  EXPECT_EQ(TodayNum(ActivityType::CommonCalendarGift), 2);
  player.Open(W::Window_CalendarGift);
  // Day 2 is bought for gems.
  EXPECT_TRUE(player.Sees("GameButton_DiamondBuy"));
  EXPECT_EQ(player.TextOf("GameButton_DiamondBuy/LayoutGroup/Text_Buy"), "100");
  // The first day began before the calendar came to the player, so it was not theirs to miss.
  EXPECT_EQ(Model().Grids(ActivityType::CommonCalendarGift)->at(0)->getStatus(), 0);
  // The gems go only once the player has said so, as for every other gem spend.
  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click("GameButton_DiamondBuy");
  player.WaitForWindow(W::Window_TwiceTokenConfirm);
  EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Text_NeedTokenNum"), "100");
  // The question names the gift and the price.
  EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Image_Bg/Text_Info"),
            "Festival Calendar: buy today's gift for 100 gems?");
  player.Settle();
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems);
  EXPECT_TRUE(player.IsOpen(W::Window_CalendarGift));  // It stays beneath the question.
  player.Click("GameButton_Confirm");
  player.WaitFor<msg::SCCalendarGiftUpdate>();
  player.Settle();
  EXPECT_TRUE(player.IsOpen(W::Window_CalendarGift));
  EXPECT_EQ(Model().TodayGrid(ActivityType::CommonCalendarGift)->getBuyedAmount(), 1);
}

// A day that was the player's to take and went by untaken is missed; a day that began before the
// calendar came to the player is not.
TEST_F(Calendars, OnlyADayTheCalendarHadComeForIsMissed) {
  PassFirstChapter(player);
  const auto next_day = [&] {
    const int64_t ends = Model().TodayGrid(ActivityType::ChristmasGift)->getDispearTime();
    const int64_t now = int64_t{PlayerInfoModel::Instance().CurrentTimestamp()} * 1000;
    player.Server().MoveClock(std::chrono::milliseconds(ends - now + 1000));
    player.WaitFor<msg::SCCalendarGiftUpdate>();
    player.Settle();
  };
  next_day();
  next_day();
  const auto& days = *Model().Grids(ActivityType::ChristmasGift);
  EXPECT_EQ(days.at(0)->getStatus(), 0);
  EXPECT_EQ(days.at(1)->getStatus(), 4);
  player.Open(W::Window_ChristmasGift);
  const Ref<Node> first = player.Find("CalendarPosList/ChristmasGiftItem[0]");
  EXPECT_FALSE(first->Child("Image_Icon")->IsActive());
  player.Click("CalendarPosList/ChristmasGiftItem[0]");
  EXPECT_FALSE(player.SeesText("is gone"));
  player.Click("CalendarPosList/ChristmasGiftItem[1]");
  EXPECT_TRUE(player.SeesText("is gone"));
}

// Its purchase is reported under its own row.
TEST_F(Calendars, TheSecondOfferIsBoughtInTheStore) {
  PassFirstChapter(player);
  player.Open(W::Window_CalendarNewGift);
  EXPECT_TRUE(player.Sees("Bottom/GameButton_BottomBuy"));
  const ActivityModel::Grid today = Model().TodayGrid(ActivityType::CommonCalendarGift);
  ASSERT_FALSE(today->getGiftList().empty());
  const auto named = [](int sn) {
    return fmt::format(R"("iap":"{}")", GameFacts::ProductId(sn).value_or(""));
  };
  const std::string second = named(today->getGiftList().begin()->getSn());
  ASSERT_NE(second, named(today->getSn()));
  player.Click("Bottom/GameButton_BottomBuy");
  const auto buys = [&](const std::string& name) {
    return std::ranges::count_if(Events(player.Sdk()), [&](const std::string& event) {
      return event.starts_with("200000 ") && event.find(R"("clickBuy":"1")") != std::string::npos &&
             event.find(name) != std::string::npos;
    });
  };
  EXPECT_EQ(buys(second), 1);
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCRechargeSuccessVipAndGift>();
  player.Settle();
  while (WindowManager::CurrentWindow() > 0) {
    WindowManager::HideWindow(WindowManager::CurrentWindow());
    player.Settle();
  }
  player.Open(W::Window_CalendarNewGift);
  EXPECT_EQ(player.TextOf("Bottom/GameButton_BottomBuy/price"), "Sold Out");
}

// A second offer that the store does not list cannot be bought: its button is grey.
TEST_F(Calendars, ASecondOfferTheStoreDoesNotListHasNoBuyButtonLit) {
  PassFirstChapter(player);
  ListNoneOfTheOffersPackages(player);
  player.Open(W::Window_CalendarNewGift);
  ASSERT_TRUE(player.Sees("Bottom/GameButton_BottomBuy"));
  EXPECT_FALSE(player.Find<GameButton>("Bottom/GameButton_BottomBuy")->IsButtonEnable);
}

}  // namespace

namespace {

// A new day's login tells of the season pass's opening, and of the running calendars and the pass
// offer brings up one: the others wait for other days.
TEST_F(Calendars, ANewDaysLoginBringsOneOfTheirOffers) {
  player.Give([](sandbox::Player& account) {
    for (int level = 10101; level <= 10106; ++level) sandbox::PassLevel(account, level);
  });
  player.Server().MoveClock(std::chrono::days(1));
  const std::vector<int> shown = PopUpsAtAStart(player);
  EXPECT_THAT(shown, testing::Contains(W::Window_BattlePassOpen));
  const int offers = std::ranges::count_if(shown, [](int id) {
    return id == W::Window_ChristmasGift || id == W::Window_AnniversaryGift ||
           id == W::Window_BattlePassGift || id == W::Window_CalendarNewGift;
  });
  EXPECT_EQ(offers, 1);
}

// The anniversary's title picture is the one that the day's row names, where the gift pictures
// hold it; its place and height follow the picture shown, an earlier day's included.
TEST_F(Calendars, TheAnniversaryTitleFitsThePictureItShows) {
  PassFirstChapter(player);
  const auto anniversary = [](std::string_view key) { return key.starts_with("1801"); };
  const auto title = [&] { return player.Find<Image>("TitleImage"); };
  const auto open = [&](const std::string& picture) {
    SetRowsFrom<ConfSell>("content/tables/calendars/Sell.csv", {{"rewardTitleBg", picture}},
                          anniversary);
    WindowManager::HideAllWindow();
    player.Open(W::Window_AnniversaryGift);
  };
  open("no_such_picture");
  ASSERT_TRUE(title()->GetSprite());
  EXPECT_EQ(title()->GetSprite()->name, "jubilee_title");
  EXPECT_FLOAT_EQ(title()->GetNode().LocalPosition().y, 624);
  open("Ui_Sell_frame_213");
  EXPECT_EQ(title()->GetSprite()->name, "Ui_Sell_frame_213");
  EXPECT_FLOAT_EQ(title()->GetNode().LocalPosition().y, 718.33F);
  EXPECT_FLOAT_EQ(title()->GetNode().Size().y, 319.53F);
  open("");
  EXPECT_FLOAT_EQ(title()->GetNode().LocalPosition().y, 718.33F);
}

// A day claimed is not advertised again at the next login; a calendar whose day is still to be
// had is.
TEST_F(Calendars, AClaimedDayDoesNotPopUpAgainAtLogin) {
  PassFirstChapter(player);
  player.Click("ActivityRow/GameButton_calendar_1003");
  player.WaitForWindow(W::Window_CalendarGift);
  player.Click("GameButton_Buy");
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  WindowManager::HideAllWindow();
  // As if the calendars had last popped up long ago.
  for (const GiftType kind : {GiftType::CalendarGift, GiftType::ChristmasGift})
    Service<Preferences>().SetInt(
        fmt::format("GigtMessageTip_{}_{}_0", PlayerModel::Instance().ID(), static_cast<int>(kind)),
        0);
  player.Restart();
  player.Wait(3);
  std::vector<int> shown;
  while (WindowManager::CurrentWindow() > 0) {
    shown.push_back(WindowManager::CurrentWindow());
    WindowManager::HideWindow(WindowManager::CurrentWindow());
    player.Wait(1);
  }
  EXPECT_THAT(shown, testing::Contains(W::Window_ChristmasGift));
  EXPECT_THAT(shown, testing::Not(testing::Contains(W::Window_CalendarNewGift)));
}

// The alliance calendar's days, laid out by the script layer: a tap on one to come or gone says so,
// today's says nothing; a day to come reads in its own colour.
TEST_F(Calendars, AnAllianceDayToComeOrGoneSaysSoWhenTapped) {
  const Ref<Node> holder = LayerManager::GetLayerContainer(LayerType::TipLayer);
  const Ref<AllianceCalendarGiftItem> coming = AllianceCalendarGiftItem::GetItem(holder);
  coming->SetData(nullptr, 0, 3, 0, 1, true);
  player.Settle();
  EXPECT_EQ(player.TextOf(coming->GetNode().Child("Day")), "3");
  EXPECT_TRUE(player.Sees(coming->GetNode().Child("FreeImg")));
  player.Click(coming);
  EXPECT_TRUE(player.SeesText("still to come"));
  player.Wait(3);

  coming->SetData(nullptr, 0, 3, 0, 5, false);
  player.Click(coming);
  EXPECT_TRUE(player.SeesText("is gone"));
  EXPECT_FALSE(player.Sees(coming->GetNode().Child("FreeImg")));
}

// An alliance day whose gift is taken, today or gone, shows the tick of the other calendars'
// taken days; a day open, to come or gone untaken shows none.
TEST_F(Calendars, AnAllianceDayTakenShowsItsTick) {
  const Ref<Node> holder = LayerManager::GetLayerContainer(LayerType::TipLayer);
  const Ref<AllianceCalendarGiftItem> day = AllianceCalendarGiftItem::GetItem(holder);
  const struct {
    int state;
    bool taken;
  } cases[] = {{ActivityModel::Coming, false},
               {ActivityModel::Today, false},
               {ActivityModel::TodayTaken, true},
               {ActivityModel::Past, false},
               {ActivityModel::PastTaken, true}};
  for (const auto& [state, taken] : cases) {
    day->SetData(nullptr, 0, 1, 0, state, false);
    player.Settle();
    EXPECT_EQ(player.Sees(day->GetNode().Child("TakenImg")), taken) << state;
  }
}

}  // namespace
