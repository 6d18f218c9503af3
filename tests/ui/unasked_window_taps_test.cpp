// A window that comes up without the player asking for it takes no press for a moment, so that a
// tap meant for what lay there neither buys nor chooses anything on it. One that the player opened
// takes the first tap.
#include "engine/base/clock.h"
#include "engine/controls/button.h"
#include "engine/input/input.h"
#include "protocol/player_services.pb.h"
#include "protocol/recharge.pb.h"
#include "shop/model/offer_pop_ups.h"
#include "summon/model/summon_model.h"
#include "tests/support/played_game.h"
#include "tools/driver/sample_offers.h"
#include "tools/driver/target.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/ui_window.h"
#include "ui/framework/window_manager.h"

namespace {

using W = WindowType;

constexpr double kGuard = WindowNavigator::kUnaskedTapGuardSeconds;
// Long enough after a window shows for a player to have seen it, still within its first moment.
constexpr double kSeen = 0.3;
constexpr const char* kBuy = "Window_Diamond1Gift/Offer/GameButton_Confirm";
constexpr const char* kClose = "Window_Diamond1Gift/Offer/GameButton_Close";

class UnaskedWindows : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    SummonModel::Instance().SetMetSummonFirst(true);
    OpenSampleOffers(player);
    CloseEverything();
  }
  // The store's sheet cancelled, each window that is open or pops up closed as it comes, and the
  // offers' spacing forgotten.
  void CloseEverything() {
    player.Wait(1);
    if (player.Sees("Button_StoreCancel")) player.Click("Button_StoreCancel");
    while (WindowManager::CurrentWindow() > 0) {
      WindowManager::HideWindow(WindowManager::CurrentWindow());
      player.Wait(1);
    }
    MessageQueueManager::Instance().ClearAllData();
    OfferPopUps::Clear();
    player.Settle();
  }
  void TapAtOnce(const char* target) { ::TapAtOnce(player, ScreenCentreOf(*player.Find(target))); }
  void BackAtOnce() {
    Service<Input>().Feed(KeyInput{Key::kBack});
    player.Step();
  }
  void WaitForTheOffer() {
    player.WaitUntil([&] { return player.IsOpen(W::Window_Diamond1Gift) && player.Sees(kBuy); });
  }
  // Back in the city from the bag, by the back key, with an offer waiting for the player to be idle
  // there.
  void BackFromTheBagWithAnOfferWaiting() {
    player.Click("GameButton_bag");
    player.WaitForWindow(W::WINDOW_BAG);
    MessageQueueManager::Instance().AddMessage(MessageQueueType::Diamond1Gift, false);
    BackAtOnce();
  }
  bool StoreSheetShows() { return player.Sees("Button_StoreBuy"); }
  std::size_t Orders() { return player.Server().Requests<msg::CSRequestOrderId>().size(); }
  std::size_t Ratings() { return player.Server().Requests<msg::CSGameRate>().size(); }
};

// A pop-up comes up by itself: while the player is idle, or as a window or the pop-up before it
// closes. A tap on its buy, close or choice button once the player could have seen it, but within
// its first moment, does nothing; the same tap once the moment has passed does what it says. (One
// taken sooner was made before the pop-up could be seen, and goes on to what lies beneath it.)
TEST_F(UnaskedWindows, TakeNoTapAtOnceAndTheNextAfterAMoment) {
  MessageQueueManager& queue = MessageQueueManager::Instance();
  const auto offer_when_idle = [&] { queue.AddMessage(MessageQueueType::Diamond1Gift, true); };
  const auto offer_after_the_bag = [&] {
    player.Click("GameButton_bag");
    player.WaitForWindow(W::WINDOW_BAG);
    queue.AddMessage(MessageQueueType::Diamond1Gift, false);
    BackAtOnce();
  };
  const auto rate_after_the_offer = [&] {
    offer_when_idle();
    WaitForTheOffer();
    player.Wait(1);
    queue.AddMessage(MessageQueueType::Rate, false);
    TapAtOnce(kClose);
  };
  const auto offer_is_gone = [&] { return !player.IsOpen(W::Window_Diamond1Gift); };
  const auto rate_is_gone = [&] { return !player.IsOpen(W::Window_Rate); };
  struct Case {
    const char* what;
    std::function<void()> bring;
    int window;
    const char* tap;
    std::function<bool()> done;
  };
  const Case cases[] = {
      {"idle", offer_when_idle, W::Window_Diamond1Gift, kBuy, [&] { return StoreSheetShows(); }},
      {"idle", offer_when_idle, W::Window_Diamond1Gift, kClose, offer_is_gone},
      {"after the bag", offer_after_the_bag, W::Window_Diamond1Gift, kBuy,
       [&] { return StoreSheetShows(); }},
      {"after the bag", offer_after_the_bag, W::Window_Diamond1Gift, kClose, offer_is_gone},
      {"after the offer", rate_after_the_offer, W::Window_Rate, "Window_Rate/GameButton_No",
       [&] { return rate_is_gone() && Ratings() > 0; }},
      {"after the offer", rate_after_the_offer, W::Window_Rate, "Window_Rate/GameButton_Close",
       rate_is_gone},
  };
  for (const Case& each : cases) {
    const std::string what = std::string(each.what) + ", " + each.tap;
    const std::size_t orders = Orders();
    const std::size_t ratings = Ratings();
    each.bring();
    player.WaitUntil([&] { return player.IsOpen(each.window) && player.Sees(each.tap); });
    player.Wait(kSeen);
    TapAtOnce(each.tap);
    player.Wait(0.1);
    EXPECT_TRUE(player.IsOpen(each.window)) << what;
    EXPECT_FALSE(StoreSheetShows()) << what;
    EXPECT_EQ(Orders(), orders) << what;
    EXPECT_EQ(Ratings(), ratings) << what;

    player.Wait(kGuard);
    TapAtOnce(each.tap);
    player.Wait(0.5);
    EXPECT_TRUE(each.done()) << what;
    CloseEverything();
  }
}

// Every pop-up of a start, the first and each that follows as the one before it closes, takes no
// press as it shows: none of its buttons can be reached until the moment has passed. A rating
// request, which a start may bring, waits behind the first.
TEST_F(UnaskedWindows, NoPopUpOfAStartTakesATapAsItShows) {
  player.Restart();
  std::vector<int> shown;
  for (;;) {
    for (double waited = 0; waited < 3 && !player.IsOpen(WindowManager::CurrentWindow());
         waited += 1.0 / 60)
      player.Step();
    const int id = WindowManager::CurrentWindow();
    if (!player.IsOpen(id)) break;
    shown.push_back(id);
    std::vector<Ref<Node>> buttons;
    for (const Ref<Button>& button :
         WindowManager::GetWindow(id)->ViewRoot()->GetAllInChildren<Button>()) {
      if (IsShown(button->GetNode())) buttons.emplace_back(&button->GetNode());
    }
    for (const Ref<Node>& button : buttons) {
      EXPECT_FALSE(player.CanClick(button)) << button->Path();
    }
    if (shown.size() == 1) MessageQueueManager::Instance().AddMessage(MessageQueueType::Rate);
    player.Wait(kGuard + 0.1);
    EXPECT_TRUE(std::ranges::any_of(buttons, [&](const Ref<Node>& button) {
      return player.CanClick(button);
    })) << id;
    WindowManager::HideWindow(id);
  }
  EXPECT_GE(shown.size(), 2U) << testing::PrintToString(shown);
}

// A pop-up that waited behind a window does not come up on the return to the city while the player
// goes on tapping: a tap on the city's bar up to a moment after Back reaches its button, and no
// pop-up stands over what it opened.
TEST_F(UnaskedWindows, WaitForThePlayerToRestAfterAReturn) {
  struct Case {
    double after_back;
    const char* tap;
    std::function<bool()> reached;
  };
  const Case cases[] = {
      {0.2, "GameButton_summon", [&] { return player.IsOpen(W::Window_Summon); }},
      {0.8, "GameButton_heroes", [&] { return player.IsOpen(W::WINDOW_HEROLIST); }},
      {1.2, "GameButton_map", [&] { return player.Screen() == ScreenType::SELECT_GATE; }},
  };
  for (const Case& each : cases) {
    const std::string what = fmt::format("{} {} s after Back", each.tap, each.after_back);
    BackFromTheBagWithAnOfferWaiting();
    player.Wait(each.after_back);
    ASSERT_FALSE(player.IsOpen(W::Window_Diamond1Gift)) << what;
    TapAtOnce(each.tap);
    player.Wait(MessageQueueManager::kRestSeconds + 0.5);
    EXPECT_TRUE(each.reached()) << what;
    EXPECT_FALSE(player.IsOpen(W::Window_Diamond1Gift)) << what;
    while (player.Screen() != ScreenType::HOME_SCREEN) player.Back();
    CloseEverything();
  }
}

// The pop-up comes once the player has rested: after the return, after closing the window that
// their next tap opened, or, for an offer released while they tap, after their last tap.
TEST_F(UnaskedWindows, ComeOnceThePlayerHasRested) {
  MessageQueueManager& queue = MessageQueueManager::Instance();
  const auto mail_opened_and_closed = [&] {
    TapAtOnce("GameButton_mail");
    player.WaitForWindow(W::Window_Email);
    TapAtOnce("Window_Email/GameButton_Close");
  };
  struct Case {
    const char* what;
    std::function<void()> bring;
  };
  const Case cases[] = {
      {"after the return", [&] { BackFromTheBagWithAnOfferWaiting(); }},
      {"after the window that the next tap opened",
       [&] {
         BackFromTheBagWithAnOfferWaiting();
         mail_opened_and_closed();
       }},
      {"released while the player taps",
       [&] {
         mail_opened_and_closed();
         player.Step();
         queue.AddMessage(MessageQueueType::Diamond1Gift, true);
       }},
  };
  for (const Case& each : cases) {
    each.bring();
    player.Wait(MessageQueueManager::kRestSeconds - 0.3);
    EXPECT_FALSE(player.IsOpen(W::Window_Diamond1Gift)) << each.what;
    WaitForTheOffer();
    CloseEverything();
  }
}

// The pop-ups of a start come at once, as the player has pressed nothing yet; the next, after one
// that the player closed, once they have rested.
TEST_F(UnaskedWindows, ThoseOfAStartComeAtOnceAndTheNextOnceThePlayerRests) {
  player.Restart();
  const double logged_in = Clock::RealTime();
  const auto shown = [] { return WindowManager::IsOpen(WindowManager::CurrentWindow()); };
  player.WaitUntil(shown);
  EXPECT_LT(Clock::RealTime() - logged_in, 0.5);
  MessageQueueManager::Instance().AddMessage(MessageQueueType::Rate);
  player.Wait(kGuard);
  const int first = WindowManager::CurrentWindow();
  BackAtOnce();
  player.Wait(MessageQueueManager::kRestSeconds - 0.3);
  EXPECT_FALSE(player.IsOpen(WindowManager::CurrentWindow()));
  player.WaitUntil(shown);
  EXPECT_NE(WindowManager::CurrentWindow(), first);
}

// Windows that the player opened, by a tap on the city or on an offer, take a tap at once.
TEST_F(UnaskedWindows, ThoseThePlayerOpenedTakeATapAtOnce) {
  struct Case {
    const char* opener;
    int window;
    const char* then;
    std::function<bool()> done;
  };
  const Case cases[] = {
      {"GameButton_bag", W::WINDOW_BAG, "Window_Bag/GameButton_Back",
       [&] { return !player.IsOpen(W::WINDOW_BAG); }},
      {"GameButton_mail", W::Window_Email, "Window_Email/GameButton_Close",
       [&] { return !player.IsOpen(W::Window_Email); }},
  };
  for (const Case& each : cases) {
    TapAtOnce(each.opener);
    player.WaitForWindow(each.window);
    TapAtOnce(each.then);
    player.Wait(0.5);
    EXPECT_TRUE(each.done()) << each.opener;
    CloseEverything();
  }
  // The offer, once it stands, opens the store's sheet from its buy button, and the sheet takes
  // its first tap.
  MessageQueueManager::Instance().AddMessage(MessageQueueType::Diamond1Gift, true);
  WaitForTheOffer();
  player.Wait(1);
  TapAtOnce(kBuy);
  player.WaitUntil([&] { return StoreSheetShows(); });
  TapAtOnce("Button_StoreCancel");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("Button_StoreCancel"));
}

// Back in the city with an offer waiting, a tap on the bar's Summon a tenth of a second after the
// offer shows was meant for the city, and opens the summons; one at 0.3 s, when the offer could be
// seen, is refused: the summons stay shut and nothing is bought.
TEST_F(UnaskedWindows, ATapSoonerThanTheOfferCanBeSeenGoesToTheCity) {
  const Vec2 summon = ScreenCentreOf(*player.Find("GameButton_summon"));
  for (const double after : {0.1, kSeen}) {
    const bool reaches_the_city = after < 0.25;
    BackFromTheBagWithAnOfferWaiting();
    player.WaitUntil([&] { return player.IsOpen(W::Window_Diamond1Gift); });
    player.Wait(after);
    ::TapAtOnce(player, summon);
    player.Wait(0.5);
    EXPECT_EQ(player.IsOpen(W::Window_Summon), reaches_the_city) << after;
    EXPECT_EQ(Orders(), 0U) << after;
    EXPECT_FALSE(StoreSheetShows()) << after;
    if (!reaches_the_city) EXPECT_TRUE(player.IsOpen(W::Window_Diamond1Gift)) << after;
    CloseEverything();
  }
}

// A press that began on the city before the offer came up is no tap on the offer, however long it
// is held: its release there buys nothing.
TEST_F(UnaskedWindows, APressBegunBeforeOneShowsDoesNotClickIt) {
  MessageQueueManager::Instance().AddMessage(MessageQueueType::Diamond1Gift, true);
  WaitForTheOffer();
  const Vec2 buy = ScreenCentreOf(*player.Find(kBuy));
  CloseEverything();
  ASSERT_FALSE(player.IsOpen(W::Window_Diamond1Gift));
  for (const double held : {0.0, 2 * kGuard}) {
    Service<Input>().Feed(PointerInput{PointerInput::kDown, buy});
    player.Step();
    MessageQueueManager::Instance().AddMessage(MessageQueueType::Diamond1Gift, true);
    WaitForTheOffer();
    player.Wait(held);
    Service<Input>().Feed(PointerInput{PointerInput::kUp, buy});
    player.Step();
    player.Wait(0.5);
    EXPECT_FALSE(StoreSheetShows()) << held;
    EXPECT_TRUE(player.Server().Requests<msg::CSRequestOrderId>().empty()) << held;
    CloseEverything();
  }
}

}  // namespace
