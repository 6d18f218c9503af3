/*
 * Opens the windows that deal with spent energy, among them the ad offers, the refill and the
 * sweep of a won level, and checks what they show and where they lead. A test first sets up the
 * account or the models, then opens the window with its parameter. Results are read from the
 * widgets, from spies that keep the parameter of a window opened in turn, and from the requests
 * the server received. The sweep tests depend on exact energy figures, so they bring the account
 * to a known amount before a sweep that must not be paid for.
 */
#include <mutex>

#include "campaign/ui/energy/ad_windows.h"
#include "campaign/ui/energy/loot_tickets_window.h"
#include "core/application_model.h"
#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "items/model/item_model.h"
#include "platform/ads/ad_model.h"
#include "player/model/player_model.h"
#include "player/params.h"
#include "protocol/campaign.pb.h"
#include "protocol/common.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/campaign.h"
#include "tests/support/played_game.h"
#include "tests/support/window_spy.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

using AdWindows = PlayedGame;
using W = WindowType;

// The position is relative to the parent, so 0 means a button standing alone in the middle.
float XOf(Driver& player, const char* target) { return player.Find(target)->LocalPosition().x; }

// The lines that a tester reads in the log while the ad windows come and go.
TEST_F(AdWindows, EachAdWindowSaysSoWhenItCloses) {
  // The threshold is shared by the whole process, so it is kept here and put back at the end.
  const LogLevel threshold = LogThreshold();
  SetLogThreshold(LogLevel::Info);
  // Lines may be logged from another thread, so the sink and the count below both take this lock.
  // The sink is declared after the mutex and the list, and so is destroyed before them.
  std::mutex mutex;
  std::vector<std::string> lines;
  const LogSink notes([&](LogLevel, std::string_view line) {
    const std::scoped_lock lock(mutex);
    lines.emplace_back(line);
  });
  const struct {
    int id;
    Payload param;
    std::string line;
  } cases[] = {
      {W::Window_OutOfPveEnergy, OutOfEnergyParam{}, "Window_OutOfPveEnergyScript====OnClose"},
      {W::Window_PveGiveUpAd, PveGiveUpAdParam{.Id = 10203}, "Window_PveGiveUpAd====OnClose"},
      {W::Window_WatchTowerAd, {}, "Window_WatchTowerAd====OnClose"},
  };
  for (const auto& each : cases) {
    player.Open(each.id, each.param);
    WindowManager::HideWindow(each.id);
    player.Settle();
    // Taken only after Settle: the sink needs the same mutex, and a line logged while the test
    // held it would block.
    const std::scoped_lock lock(mutex);
    // The list is never emptied between cases, so a window that closed twice would show up as a
    // count of 2.
    EXPECT_EQ(std::ranges::count(lines, each.line), 1) << each.line;
  }
  SetLogThreshold(threshold);
}

TEST_F(AdWindows, TheEnergyAdShowsOnlyWhileSwitchedOnAndBelowTheDailyLimit) {
  struct Case {
    std::string switched;
    int watched;
    bool offered;
  };
  // Only an exact match with the limit of 3 takes the offer away.
  for (const Case& each :
       {Case{"0", 0, true}, Case{"1", 0, false}, Case{"0", 3, false}, Case{"0", 4, true}}) {
    // The switch closes the offer: "1" hides the ad and "0" leaves it on.
    ApplicationModel::Instance().SetSwitch(
        {{.key = "ad_reward_energy_func_close", .value = each.switched}});
    AdModel::Instance().adDic[AdType::OutOfEnergy] = each.watched;
    player.Open(W::Window_OutOfPveEnergy, OutOfEnergyParam{});
    EXPECT_EQ(player.Sees("GameButton_OK"), each.offered) << each.switched << " " << each.watched;
    // The sample bag holds the energy item, so Use takes the place of Buy.
    EXPECT_TRUE(player.Sees("GameButton_Use"));
    // With the ad offered, Use stands to the right of the OK button; without it, Use moves to the
    // middle.
    EXPECT_FLOAT_EQ(XOf(player, "GameButton_Use"), each.offered ? 203 : 0);
    // Hidden before the next case, which changes the switch and the count and needs the window to
    // open anew.
    WindowManager::HideWindow(W::Window_OutOfPveEnergy);
    player.Settle();
  }
}

TEST_F(AdWindows, TheTowerEnergyIsRefilledWithItsOwnItem) {
  const WindowSpy refill(W::Window_AddVit);
  // One flask for the tower is enough to make the window show Use instead of Buy.
  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Item(4005, 1)}); });
  player.Open(W::Window_OutOfPveEnergy, OutOfEnergyParam{.energyType = EnergyType::BTEnergy});
  EXPECT_EQ(player.TextOf("Text_Title"), "Out of Tower Energy");
  // Tower energy has no ad to offer, so Use stands alone in the middle.
  EXPECT_FALSE(player.Sees("GameButton_OK"));
  EXPECT_FALSE(player.Sees("GameButton_Buy"));
  EXPECT_FLOAT_EQ(XOf(player, "GameButton_Use"), 0);
  player.Click("GameButton_Use");
  // The refill window must be opened for the tower's flask, not for the one that refills world
  // energy.
  EXPECT_EQ(refill.Param<AddVitParam>().itemId, 4005);
}

// Each energy shows the token of the flask that refills it, as its bar does.
TEST_F(AdWindows, EachEnergyShowsItsOwnToken) {
  for (const auto& [type, token] : {std::pair{EnergyType::PveEnergy, "icon_token_pve"},
                                    std::pair{EnergyType::PvpEnergy, "icon_token_pvp"},
                                    std::pair{EnergyType::MineEnergy, "icon_token_mine_war"},
                                    std::pair{EnergyType::BTEnergy, "icon_token_babel"}}) {
    player.Open(W::Window_OutOfPveEnergy, OutOfEnergyParam{.energyType = type});
    // The sprite is told by its name, which must match the token paired with this energy above.
    EXPECT_EQ(player.Find<Image>("Image/Icon")->GetSprite()->name, token);
    WindowManager::HideWindow(W::Window_OutOfPveEnergy);
    player.Settle();
  }
}

TEST_F(AdWindows, GivingUpGoesToTheChapterAndSuggestsGrowingStronger) {
  const WindowSpy dialog(W::Window_TwiceNotarize);
  player.Open(W::Window_PveGiveUpAd, PveGiveUpAdParam{.Id = 10203});
  EXPECT_EQ(player.TextOf("content/num"), "+4");  // The energy that level 10203 cost.
  player.Click("content/GameButton_Close");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  EXPECT_FALSE(player.IsOpen(W::Window_PveGiveUpAd));
  // A copy of the dialog's parameter, whose confirm action is then run directly instead of through
  // a click on the button.
  const auto offer = dialog.Param<TwiceNotarizeParam>();
  EXPECT_EQ(offer.NotarizeID, "UI_Window_HeroListScript_07");
  offer.NotarizeAc();
  player.Settle();
  EXPECT_TRUE(player.IsOpen(W::WINDOW_HEROLIST));
}

TEST_F(AdWindows, ASweepIsBoundByTheEnergyCapAndSentOnlyWhenItIsPaidFor) {
  // Both levels are marked as won on the server; the restart then lets the client load them as
  // part of its normal start.
  player.Give([](sandbox::Player& account) {
    for (const int level : {10101, 20101}) sandbox::PassLevel(account, level);
  });
  player.Restart();
  // Level 20101 costs 6 energy a sweep, and the cap is 40: six sweeps at most.
  player.Open(W::Window_UseLootTickets, UseLootTicketsParam{.MissonID = 20101});
  EXPECT_TRUE(player.Sees("GameButton_RemoveNumUnEnable"));
  // The loop ends when the active "+" gives way to the grey one, so it relies on the window
  // enforcing a maximum.
  while (player.Sees("Rect_Choose/GameButton_AddNum"))
    player.Click("Rect_Choose/GameButton_AddNum");
  EXPECT_EQ(player.TextOf("Text_PitchOnNum"), "6");
  // Six sweeps at 6 energy make 36; a seventh would make 42, above the cap of 40.
  EXPECT_EQ(player.TextOf("Text_PveEnergyNum"), "36");
  // The mark at the most gives its figure, beside the grey "+" and inside the panel.
  EXPECT_EQ(player.TextOf("Image_Bg/Text_Max"), "At most 6");
  const Rect mark = player.Find("Image_Bg/Text_Max")->CanvasRect();
  const Rect plus = player.Find("Rect_Choose/GameButton_AddNumUnEnable")->CanvasRect();
  const Rect panel = player.Find("Window_UseLootTickets/Panel")->CanvasRect();
  // The mark starts no further left than the right edge of the "+" and ends within the panel. The
  // next two checks make the two overlap in height, so they stand in one row.
  EXPECT_GE(mark.min.x, plus.max.x);
  EXPECT_LE(mark.max.x, panel.max.x);
  EXPECT_LT(mark.min.y, plus.max.y);
  EXPECT_GT(mark.max.y, plus.min.y);
  const int64_t tickets =
      ItemModel::Instance().GetNumByID(Window_UseLootTicketsScript::kLootTicket);
  // With fewer tickets than this, the tickets and not the energy could set the maximum, and the 6
  // would prove nothing.
  ASSERT_GE(tickets, 6);
  player.Click("GameButton_Use");
  const auto sweeps = player.Server().Requests<msg::CSSweepStageLevel>();
  // The six sweeps go out as one request that carries the amount.
  ASSERT_EQ(sweeps.size(), 1);
  EXPECT_EQ(sweeps[0].getAmount(), 6);
  // Each sweep takes a ticket; its loot then shows in place of this window.
  player.WaitFor<msg::SCSweepStageLevel>();
  EXPECT_EQ(ItemModel::Instance().GetNumByID(Window_UseLootTicketsScript::kLootTicket),
            tickets - 6);
  if (player.IsOpen(W::Window_UseLootTickets)) player.Click("Rect_Top/GameButton_Close");

  // Four energy left, whether or not the sweep itself was paid for.
  player.Settle();
  const int extra = PlayerModel::Instance().PveEnergy() - 4;
  // If 40 energy was there and the sweep took 36, nothing is left to charge; otherwise the surplus
  // above 4 is removed.
  if (extra > 0) {
    player.Give([extra](sandbox::Player& account) {
      account.Charge({sandbox::Goods::Energy(sandbox::kPveEnergy, extra)});
    });
  }
  const WindowSpy energy(W::Window_OutOfPveEnergy);
  player.Open(W::Window_UseLootTickets, UseLootTicketsParam{.MissonID = 20101});
  // Two sweeps now cost 12 against the 4 that are left, so Use opens the energy window instead of
  // sending a request.
  player.Click("Rect_Choose/GameButton_AddNum");
  player.Click("GameButton_Use");
  EXPECT_EQ(energy.Param<OutOfEnergyParam>().goBackWindow, W::Window_EditTeam);
  // The count still includes the first, paid sweep, so 1 means that the second was never sent.
  EXPECT_EQ(player.Server().Requests<msg::CSSweepStageLevel>().size(), 1);
}

// A flask drunk for a sweep that wanted more energy leads back to the sweep, ready to be paid.
TEST_F(AdWindows, AFlaskDrunkForASweepLeadsBackToTheSweep) {
  player.Give([](sandbox::Player& account) {
    for (const int level : {10101, 20101}) sandbox::PassLevel(account, level);
    account.Grant({sandbox::Goods::Item(4001, 1)});  // A world energy flask.
  });
  player.Restart();
  // Four energy is less than a single sweep costs, so the first tap on Use is bound to fall short.
  const int extra = PlayerModel::Instance().PveEnergy() - 4;
  if (extra > 0) {
    player.Give([extra](sandbox::Player& account) {
      account.Charge({sandbox::Goods::Energy(sandbox::kPveEnergy, extra)});
    });
  }
  player.Open(W::Window_UseLootTickets, UseLootTicketsParam{.MissonID = 20101});
  player.Click("Rect_Choose/GameButton_AddNum");
  player.Click("GameButton_Use");
  ASSERT_TRUE(player.IsOpen(W::Window_OutOfPveEnergy));
  // Several open windows have a button of this name, so the path starts with the window that is
  // meant.
  player.Click("Window_OutOfPveEnergy/GameButton_Use");
  player.Click("Window_AddVit/GameButton_Use");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(W::Window_OutOfPveEnergy));
  ASSERT_TRUE(player.IsOpen(W::Window_UseLootTickets));
  EXPECT_TRUE(player.Sees("Window_UseLootTickets/GameButton_Use"));
  // The amount chosen before the detour is kept: one sweep at the start and one added.
  EXPECT_EQ(player.TextOf("Text_PitchOnNum"), "2");
  player.Click("GameButton_Use");
  // A total of one request shows that the earlier tap sent nothing and that this one was paid for
  // by the flask.
  EXPECT_EQ(player.Server().Requests<msg::CSSweepStageLevel>().size(), 1);
}

}  // namespace
