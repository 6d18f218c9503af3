// A quick hand taps the next button in the frame after a window closes, and the tap counts.
#include "campaign/map_params.h"
#include "campaign/model/world_map_model.h"
#include "campaign/reward_box.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "home/model/home_model.h"
#include "production/model/craft_model.h"
#include "production/params.h"
#include "protocol/gifts.pb.h"
#include "protocol/player.pb.h"
#include "protocol/recharge.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/campaign.h"
#include "sandbox/server/rules/gift_offers.h"
#include "shop/model/gift_chain_model.h"
#include "shop/model/shop_net_manager.h"
#include "summon/model/summon_model.h"
#include "tests/support/played_game.h"
#include "tools/driver/sample_offers.h"
#include "tools/driver/target.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"

namespace {

using W = WindowType;

class TapsAfterAClose : public PlayedGame {
 protected:
  void TapAt(Vec2 point) { ::TapAtOnce(player, point); }
  void TapAtOnce(const char* button) { TapAt(ScreenCentreOf(*player.Find(button))); }
  // Each window that is open or pops up, closed as it comes.
  void CloseEverything() {
    player.Wait(3);
    while (WindowManager::CurrentWindow() > 0) {
      WindowManager::HideWindow(WindowManager::CurrentWindow());
      player.Wait(1);
    }
  }
  // Back in the city with nothing open, from a window or screen a few Backs deep.
  void BackToTheCity() {
    for (int backs = 0; backs < 3 && (player.Screen() != ScreenType::HOME_SCREEN ||
                                      !WindowManager::Navigator().ActiveWindows().empty());
         ++backs) {
      player.Back();
      player.Wait(1);
    }
  }
  // Every stage of the first chapter won, and the game started again with nothing open.
  void WinTheFirstChapter() {
    player.Give([](sandbox::Player& account) {
      for (int level = 10101; level <= 10106; ++level) sandbox::PassLevel(account, level);
    });
    player.Restart();
    CloseEverything();
  }
  // In the open chapter tasks: each task's reward claimed, then the chapter's, whose OK can be
  // tapped.
  void ClaimTheChaptersTasksAndReward() {
    while (player.Sees("gameButtonGetAward")) {
      player.Click("ChapterMissionItem[0]/gameButtonGetAward");
      player.WaitForWindow(W::Window_SummonBoxGetReward);
      player.Click("GameButton_Ok");
      player.Settle();
      if (player.IsOpen(W::Window_PlayerLevelUp))
        player.Click("Window_PlayerLevelUp/GameButton_Next");
      player.Wait(MovedRowTaps::kStillFor);  // The next task came up under the finger.
    }
    player.Click("ClaimBtn");
    player.WaitForWindow(W::Window_SummonBoxGetReward);
    player.WaitUntil([&] { return player.CanClick("GameButton_Ok"); });
  }
  // The first chapter won and its tasks claimed, on the map under the chapter's reward, whose OK
  // can be tapped; where `target` lay on the map before.
  Vec2 OnTheMapUnderTheFirstChaptersReward(const char* target) {
    WinTheFirstChapter();
    player.OpenScreen(ScreenType::SELECT_GATE, WorldMapParam{});
    player.Settle();
    const Vec2 point = ScreenCentreOf(*player.Find(target));
    player.Open(W::Window_ChapterMission);
    ClaimTheChaptersTasksAndReward();
    player.Settle();
    return point;
  }
  // The first summon met and the first purchase's bonus long claimed, so that no greeting of
  // either comes up; where the city's Summon button lies.
  Vec2 InTheCityPastItsFirstPurchase() {
    SummonModel::Instance().SetMetSummonFirst(true);
    player.Give(sandbox::ClaimedFirstPayLongAgo);
    player.Settle();
    return ScreenCentreOf(*player.Find("GameButton_summon"));
  }
  void BackAtOnce() {
    Service<Input>().Feed(KeyInput{Key::kBack});
    player.Step();
  }
};

TEST_F(TapsAfterAClose, Count) {
  SummonModel::Instance().SetMetSummonFirst(true);
  player.Settle();
  struct Case {
    const char* what;
    std::function<void()> open_and_close;
    const char* next;
    std::function<bool()> reached;
  };
  const Case cases[] = {
      {"the summon hub, left by Back",
       [&] {
         player.Click("GameButton_summon");
         player.WaitForWindow(W::Window_Summon);
         BackAtOnce();
       },
       "GameButton_summon", [&] { return player.IsOpen(W::Window_Summon); }},
      {"a reward, left by its OK",
       [&] {
         player.Open(W::Window_SummonBoxGetReward, RewardBoxParam{.FromType = FromType::FROM_GIFT});
         player.WaitUntil([&] { return player.CanClick("GameButton_Ok"); });
         TapAtOnce("GameButton_Ok");
       },
       "GameButton_tournament", [&] { return player.IsOpen(W::WINDOW_TOURNAMENTBATTLELOG); }},
      {"the bag, left by Back",
       [&] {
         player.Click("GameButton_bag");
         player.WaitForWindow(W::WINDOW_BAG);
         BackAtOnce();
       },
       "GameButton_map", [&] { return player.Screen() == ScreenType::SELECT_GATE; }},
  };
  for (const Case& each : cases) {
    player.Settle();
    const Vec2 next = ScreenCentreOf(*player.Find(each.next));
    each.open_and_close();
    TapAt(next);
    player.Wait(2);
    EXPECT_TRUE(each.reached()) << each.what;
    BackToTheCity();
  }
}

// Back, and a tap so quick that it comes in the same frame: the window goes first, as the player
// closed it first.
TEST_F(TapsAfterAClose, CountAlsoInTheFrameOfTheBackThatClosesTheWindow) {
  struct Case {
    const char* opener;
    int window;
    const char* next;
    std::function<bool()> reached;
  };
  const Case cases[] = {
      {"GameButton_bag", W::WINDOW_BAG, "GameButton_map",
       [&] { return player.Screen() == ScreenType::SELECT_GATE; }},
      {"GameButton_mail", W::Window_Email, "GameButton_bag",
       [&] { return player.IsOpen(W::WINDOW_BAG); }},
  };
  for (const Case& each : cases) {
    player.Settle();
    const Vec2 next = ScreenCentreOf(*player.Find(each.next));
    player.Click(each.opener);
    player.WaitForWindow(each.window);
    Service<Input>().Feed(KeyInput{Key::kBack});
    Service<Input>().Feed(PointerInput{PointerInput::kDown, next});
    player.Step();
    Service<Input>().Feed(PointerInput{PointerInput::kUp, next});
    player.Step();
    player.Wait(2);
    EXPECT_FALSE(player.IsOpen(each.window)) << each.opener;
    EXPECT_TRUE(each.reached()) << each.next;
    BackToTheCity();
  }
}

// The bag left while the toast of a flask kept on a full store still shows, by Back or by the
// bag's close button, and Map tapped 0, 1 or 2 frames after: the first tap counts.
TEST_F(TapsAfterAClose, CountOnTheMapAfterTheBagWhileAToastShows) {
  constexpr int kWorldFlask = 4001;
  SummonModel::Instance().SetMetSummonFirst(true);
  struct Case {
    bool by_back;
    int frames;
  };
  const Case cases[] = {{true, 0}, {true, 1}, {true, 2}, {false, 0}, {false, 1}, {false, 2}};
  for (const Case& each : cases) {
    const std::string what =
        fmt::format("{} then {} frames", each.by_back ? "Back" : "close", each.frames);
    player.Settle();
    const Vec2 map = ScreenCentreOf(*player.Find("GameButton_map"));
    player.Click("GameButton_bag");
    player.WaitForWindow(W::WINDOW_BAG);
    player.Click(fmt::format("Cell_{}", kWorldFlask));
    player.WaitForWindow(W::Window_AddItem);
    player.Click("GameButton_Use");
    ASSERT_TRUE(player.SeesText("Your world energy is full.")) << what;
    player.Click("Window_AddItem/GameButton_Close");
    player.Wait(0.3);
    ASSERT_TRUE(player.IsOpen(W::WINDOW_BAG)) << what;
    ASSERT_TRUE(player.SeesText("Your world energy is full.")) << what;
    if (each.by_back) {
      BackAtOnce();
    } else {
      TapAtOnce("Window_Bag/GameButton_Back");
    }
    for (int frame = 0; frame < each.frames; ++frame) player.Step();
    // Back takes the toasts away with the bag; the bag's own button leaves the toast showing.
    if (!each.by_back) ASSERT_TRUE(player.SeesText("Your world energy is full.")) << what;
    TapAt(map);
    player.Wait(2);
    EXPECT_TRUE(player.Screen() == ScreenType::SELECT_GATE) << what;
    BackToTheCity();
  }
}

// The seven-day gift, come up by itself on leaving the shop, bought, its first day taken, and
// closed by its X: the next tap, on a button of the city, counts at once.
TEST_F(TapsAfterAClose, CountAfterAPopUpClosedByItsX) {
  const Vec2 summon = InTheCityPastItsFirstPurchase();
  player.Click("GameButton_shop");
  player.WaitForWindow(W::Window_Shop);
  ShopNetManager::RequestRechargeOrder(1);  // Gems bought put the gift on sale.
  player.Click("Button_StoreBuy");
  player.WaitForWindow(W::Window_GetDiamond);
  WindowManager::HideWindow(W::Window_GetDiamond);
  player.Settle();
  player.Click("gameButton_Close");
  // What the queue brings before it is closed.
  player.WaitUntil([&] {
    const int shown = WindowManager::CurrentWindow();
    if (shown > 0 && shown != W::WINDOW_SEVENDAYGIFT) WindowManager::HideWindow(shown);
    return shown == W::WINDOW_SEVENDAYGIFT;
  });
  player.Wait(1);
  player.Click("Root/Button_Buy");
  player.Click("Button_StoreBuy");
  player.WaitForWindow(W::Window_GetAward);  // The purchase's confirmation.
  player.Wait(1);
  player.Click("Window_GetAward/GameButton_Claim");
  player.Click("ListView/Item[0]/Button_Receive");
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.Wait(3);
  player.Click("GameButton_Ok");
  player.Wait(1);
  TapAtOnce("Root/GameButton_Close");
  TapAt(summon);
  player.Wait(2);
  EXPECT_FALSE(player.IsOpen(W::WINDOW_SEVENDAYGIFT));
  EXPECT_TRUE(player.IsOpen(W::Window_Summon));
}

// A gift chain's step, come up by itself in the city and bought there for gems, closed by its X
// after its reward: the next tap, on a button of the city, counts.
TEST_F(TapsAfterAClose, CountAfterAGiftChainsStepBoughtInItsPopUp) {
  const Vec2 summon = InTheCityPastItsFirstPurchase();
  // The chain's first step, paid in the store, puts the next on offer.
  player.Click("GameButton_gift_chain");
  player.WaitForWindow(W::Window_CustomizedGiftPackage);
  player.Click("CustomizedGiftPackageItem/GameButton_Buy");
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCGiftChainUpdate>();
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.Wait(3);
  player.Click("GameButton_Ok");
  player.Click("Rect_Top/GameButton_Close");
  CustomizedGiftPackageMessageQueue::Instance().CheckMessageQueue();
  player.WaitForWindow(W::Window_CommonRevealGiftPackage);
  player.Wait(1);
  player.Click("GameButton_Confirm");
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.Wait(3);
  player.Click("GameButton_Ok");
  player.Wait(1);
  ASSERT_TRUE(player.IsOpen(W::Window_CommonRevealGiftPackage));
  TapAtOnce("Window_CommonRevealGiftPackage/GameButton_Close");
  player.Wait(0.5);
  TapAt(summon);
  player.Wait(2);
  EXPECT_FALSE(player.IsOpen(W::Window_CommonRevealGiftPackage));
  EXPECT_TRUE(player.IsOpen(W::Window_Summon));
}

// A chapter's reward over the map, left by its OK, brings the new chapter's card: the next tap,
// beside the card on a chapter, closes the card and enters the chapter.
TEST_F(TapsAfterAClose, CountOnTheMapAfterAChaptersReward) {
  const Vec2 chapter = OnTheMapUnderTheFirstChaptersReward("ChapterItem2/PolygonButton");
  TapAtOnce("GameButton_Ok");
  player.WaitForWindow(W::Window_NewChapterOpen);
  TapAt(chapter);
  player.Wait(2);
  EXPECT_FALSE(player.IsOpen(W::Window_NewChapterOpen));
  EXPECT_TRUE(player.IsOpen(W::Window_ChapterInfo));
}

// Once the card stands, a tap just above its box, beside its medallion, lands on the map's fifth
// chapter, still locked: it closes the card and goes on, and the chapter says what opens it. A tap
// on the box over the same chapter only closes the card.
class TapsAboutTheNewChaptersBox : public TapsAfterAClose,
                                   public testing::WithParamInterface<bool> {};

TEST_P(TapsAboutTheNewChaptersBox, GoOnOnlyBesideIt) {
  const bool on_the_box = GetParam();
  OnTheMapUnderTheFirstChaptersReward("ChapterItem5/PolygonButton");
  TapAtOnce("GameButton_Ok");
  player.WaitForWindow(W::Window_NewChapterOpen);
  player.Wait(1.5);
  const Rect box = player.Find("AniObj/panelGroup")->CanvasRect();
  const Rect medallion = player.Find("AniObj/iconGroup/Ring")->CanvasRect();
  const Rect card = player.Find("AniObj")->CanvasRect();
  const Vec2 point = CanvasToScreen(
      {(card.min.x + medallion.min.x) / 2, on_the_box ? box.max.y - 20 : box.max.y + 40});
  ASSERT_LT(point.y, CanvasToScreen(medallion.min).y);
  const Ref<Node> chapter = player.Find("ChapterItem5/PolygonButton");
  ASSERT_TRUE(std::ranges::count(RaycastAll(point), chapter) == 1);
  TapAt(point);
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(W::Window_NewChapterOpen));
  EXPECT_EQ(player.Sees("CommonTips"), !on_the_box);
  EXPECT_FALSE(player.IsOpen(W::Window_ChapterInfo));
}

INSTANTIATE_TEST_SUITE_P(BesideOrOn, TapsAboutTheNewChaptersBox, testing::Bool());

// Over the city the card came with the chapter's reward claimed from the city's left column. A tap
// above its box, on a building seen through the shade, closes the card and chooses the building,
// as the same tap would without the card.
TEST_F(TapsAboutTheNewChaptersBox, GoOnToABuildingOfTheCityAboveIt) {
  WinTheFirstChapter();
  SummonModel::Instance().SetMetSummonFirst(true);
  player.Settle();
  player.Click("GameButton_chapter");
  player.WaitForWindow(W::Window_ChapterMission);
  ClaimTheChaptersTasksAndReward();
  player.Wait(1);
  TapAtOnce("GameButton_Ok");
  player.WaitForWindow(W::Window_NewChapterOpen);
  player.Wait(1.5);
  const Rect box = player.Find("AniObj/panelGroup")->CanvasRect();
  const Rect medallion = player.Find("AniObj/iconGroup/GameButton_Medallion")->CanvasRect();
  // The first building whose picture lies above the box, clear of the medallion.
  std::optional<Vec2> point;
  for (const BuildingRecord& building : HomeModel::Instance().GetBuildings()) {
    const std::string path = fmt::format("Pos{}/HomeBuilding/Icon", building->gridId);
    if (!player.Sees(path)) continue;
    const Ref<Node> icon = player.Find(path);
    const Vec2 centre = icon->CanvasRect().Center();
    if (centre.y <= box.max.y + 20 || medallion.Contains(centre)) continue;
    if (std::ranges::count(RaycastAll(CanvasToScreen(centre)), icon) == 0) continue;
    point = CanvasToScreen(centre);
    break;
  }
  ASSERT_TRUE(point);
  TapAt(*point);
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(W::Window_NewChapterOpen));
  EXPECT_TRUE(player.IsOpen(W::Window_BuildingOperate));
}

// A pop-up that comes as the player closes a window takes a tap on its close once it has stood for
// a moment.
TEST_F(TapsAfterAClose, CountOnAPopUpThatFollowsAClose) {
  CloseEverything();
  player.Click("GameButton_bag");
  player.WaitForWindow(W::WINDOW_BAG);
  MessageQueueManager::Instance().AddMessage(MessageQueueType::Rate, false);
  BackAtOnce();
  player.WaitUntil([&] { return player.Sees("Window_Rate/GameButton_Close"); });
  player.Wait(WindowNavigator::kUnaskedTapGuardSeconds);
  TapAtOnce("Window_Rate/GameButton_Close");
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(W::Window_Rate));
}

// The bag left by Back with a pop-up waiting, which comes as the bag closes, and the bar's Summon
// tapped in the frames after the Back, before the pop-up could be seen: in quick frames, and in a
// frame that a load holds up. The summon hub opens, and the next tap and the back key reach it.
class TapsOnTheBarWhileAPopUpComes : public TapsAfterAClose,
                                     public testing::WithParamInterface<double> {};

TEST_P(TapsOnTheBarWhileAPopUpComes, Count) {
  const double frame = GetParam();
  CloseEverything();
  SummonModel::Instance().SetMetSummonFirst(true);
  for (const int frames : {0, 1, 2, 3}) {
    const std::string what = fmt::format("{} frames of {}", frames, frame);
    player.Settle();
    const Vec2 summon = ScreenCentreOf(*player.Find("GameButton_summon"));
    player.Click("GameButton_bag");
    player.WaitForWindow(W::WINDOW_BAG);
    MessageQueueManager::Instance().AddMessage(MessageQueueType::Rate, false);
    BackAtOnce();
    for (int step = 0; step < frames; ++step) player.Step();
    Service<Input>().Feed(PointerInput{PointerInput::kDown, summon});
    player.Step(frame);
    Service<Input>().Feed(PointerInput{PointerInput::kUp, summon});
    player.Step();
    player.Wait(1);
    EXPECT_TRUE(player.IsOpen(W::Window_Summon)) << what;
    EXPECT_EQ(WindowManager::CurrentWindow(), W::Window_Summon) << what;
    EXPECT_TRUE(player.CanClick("Window_Summon/Rect_Top/GameButton_Close")) << what;
    CloseEverything();
    WindowManager::Navigator().DisposeWindow(W::Window_Rate);
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, TapsOnTheBarWhileAPopUpComes, testing::Values(1.0 / 60, 0.3));

// An offer that comes as the player closes a window may be put away by the next tap, but a tap
// meant for the city that lands on its buy button at once buys nothing; a moment later it does.
TEST_F(TapsAfterAClose, BuyNothingOnAnOfferThatFollowsAClose) {
  OpenSampleOffers(player);
  CloseEverything();
  player.Click("GameButton_bag");
  player.WaitForWindow(W::WINDOW_BAG);
  MessageQueueManager::Instance().AddMessage(MessageQueueType::Diamond1Gift, false);
  BackAtOnce();
  player.WaitUntil([&] {
    return player.IsOpen(W::Window_Diamond1Gift) && player.Sees("Offer/GameButton_Confirm");
  });
  player.Wait(0.2);
  TapAtOnce("Offer/GameButton_Confirm");
  player.Wait(0.2);
  EXPECT_FALSE(player.Sees("Button_StoreBuy"));
  EXPECT_TRUE(player.Server().Requests<msg::CSRequestOrderId>().empty());
  player.Wait(0.5);
  TapAtOnce("Offer/GameButton_Confirm");
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("Button_StoreBuy"));
}

// Back from the season pass, opened by its city button, a tap on the bar counts at once and a
// moment later; so does the first tap on Summon after a restart.
TEST_F(TapsAfterAClose, CountOnTheBarAfterTheSeasonPassAndAfterARestart) {
  WinTheFirstChapter();
  SummonModel::Instance().SetMetSummonFirst(true);
  player.Settle();
  const Vec2 shop = ScreenCentreOf(*player.Find("GameButton_shop"));
  const Vec2 map = ScreenCentreOf(*player.Find("GameButton_map"));
  for (const double wait : {0.0, 1.5}) {
    for (const bool to_map : {false, true}) {
      player.Settle();
      player.Click("ActivityRow/GameButton_pass");
      player.WaitForWindow(W::Window_BattlePass);
      player.Wait(1);
      TapAtOnce("Window_BattlePass/Rect_Top/GameButton_Close");
      player.Wait(wait);
      TapAt(to_map ? map : shop);
      player.Wait(2);
      if (to_map) {
        EXPECT_EQ(player.Screen(), ScreenType::SELECT_GATE) << wait;
      } else {
        EXPECT_TRUE(player.IsOpen(W::Window_Shop)) << wait;
      }
      BackToTheCity();
    }
  }
  player.Restart();
  CloseEverything();
  TapAtOnce("GameButton_summon");
  player.Wait(2);
  EXPECT_TRUE(player.IsOpen(W::Window_Summon));
}

// A chapter's reward closed by its OK brings the new chapter's card a frame or two later. A tap
// begun on the map before the card is there counts for what it pressed, with frames of a busy
// machine too; the card does not swallow it as it opens.
class TapsWhileTheNewChaptersCardOpens : public TapsAfterAClose,
                                         public testing::WithParamInterface<double> {};

TEST_P(TapsWhileTheNewChaptersCardOpens, Count) {
  const double frame = GetParam();
  const Vec2 shop = OnTheMapUnderTheFirstChaptersReward("GameButton_shop");
  TapAtOnce("GameButton_Ok");
  ASSERT_FALSE(player.IsOpen(W::Window_NewChapterOpen));
  Service<Input>().Feed(PointerInput{PointerInput::kDown, shop});
  player.Step(frame);
  Service<Input>().Feed(PointerInput{PointerInput::kUp, shop});
  player.Step(frame);
  player.Wait(2);
  EXPECT_TRUE(player.IsOpen(W::Window_Shop));
}

INSTANTIATE_TEST_SUITE_P(Frames, TapsWhileTheNewChaptersCardOpens, testing::Values(1.0 / 60, 0.3));

// The heroes list covers the whole map; its Back leaves it and shows the map again. The tap on the
// bar's City that follows counts the first time: in quick frames and in those of a busy machine,
// and when a stall brings the Back's release and the whole next tap in one go.
class TapsOnTheMapsBarAfterAPage : public TapsAfterAClose,
                                   public testing::WithParamInterface<double> {};

TEST_P(TapsOnTheMapsBarAfterAPage, Count) {
  const double frame = GetParam();
  CloseEverything();
  for (const bool stalled : {false, true}) {
    player.OpenScreen(ScreenType::SELECT_GATE, WorldMapParam{});
    player.Settle();
    const Vec2 city = ScreenCentreOf(*player.Find("GameButton_home"));
    player.Click("GameButton_heroes");
    player.WaitForWindow(W::WINDOW_HEROLIST);
    player.Wait(1);
    const Vec2 back = ScreenCentreOf(*player.Find("Window_HeroList/Rect_Top/gameButton_Close"));
    Input& input = Service<Input>();
    if (stalled) {
      for (const Vec2 point : {back, city}) {
        input.Feed(PointerInput{PointerInput::kMove, point});
        input.Feed(PointerInput{PointerInput::kDown, point});
        input.Feed(PointerInput{PointerInput::kUp, point});
      }
      while (input.HasQueuedEvents()) player.Step(frame);
    } else {
      for (const Vec2 point : {back, city}) {
        input.Feed(PointerInput{PointerInput::kDown, point});
        player.Step(frame);
        input.Feed(PointerInput{PointerInput::kUp, point});
        player.Step(frame);
      }
    }
    player.Wait(2);
    EXPECT_FALSE(player.IsOpen(W::WINDOW_HEROLIST)) << stalled;
    EXPECT_EQ(player.Screen(), ScreenType::HOME_SCREEN) << stalled;
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, TapsOnTheMapsBarAfterAPage, testing::Values(1.0 / 60, 0.4));

// Back from each window of the city's left column, with the VIP's pet standing in the city, the
// tap on the bar's Summon a second or so later counts: in quick frames and in those of a busy
// machine, through the input path of a mouse that moves there first.
class TapsOnTheBarAfterTheLeftColumn : public TapsAfterAClose,
                                       public testing::WithParamInterface<double> {};

TEST_P(TapsOnTheBarAfterTheLeftColumn, Count) {
  const double frame = GetParam();
  player.Give([](sandbox::Player& account) {
    account.Human().setVipExpireTime(account.Now() + 20LL * 24 * 60 * 60 * 1000);
    account.Human().setLastVipRewardTime(account.Now());
    account.Human().setVipSn(201);
  });
  CloseEverything();
  SummonModel::Instance().SetMetSummonFirst(true);
  player.Settle();
  ASSERT_TRUE(player.Sees("VipPet/Model"));
  const std::pair<const char*, int> openers[] = {
      {"GameButton_tournament", W::WINDOW_TOURNAMENTBATTLELOG},
      {"GameButton_tasks", W::Window_Mission},
      {"GameButton_chapter", W::Window_ChapterMission},
      {"GameButton_sign_in", W::Window_SignIn},
      {"GameButton_rank", W::Window_Rank},
      {"GameButton_gift_chain", W::Window_CustomizedGiftPackage},
  };
  Input& input = Service<Input>();
  for (const auto& [opener, window] : openers) {
    for (const double wait : {1.0, 1.5}) {
      player.Settle();
      const Vec2 summon = ScreenCentreOf(*player.Find("GameButton_summon"));
      player.Click(opener);
      player.WaitForWindow(window);
      player.Wait(1);
      input.Feed(KeyInput{Key::kBack});
      for (double waited = 0; waited < wait; waited += frame) player.Step(frame);
      input.Feed(PointerInput{PointerInput::kMove, summon});
      input.Feed(PointerInput{PointerInput::kDown, summon});
      input.Feed(PointerInput{PointerInput::kUp, summon});
      while (input.HasQueuedEvents()) player.Step(frame);
      player.Wait(2);
      EXPECT_FALSE(player.IsOpen(window)) << opener << " " << wait;
      EXPECT_TRUE(player.IsOpen(W::Window_Summon)) << opener << " " << wait;
      BackToTheCity();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, TapsOnTheBarAfterTheLeftColumn, testing::Values(1.0 / 60, 0.3));

// The chapter tasks opened from the city's left column, all claimed, and then the chapter's
// reward; its OK brings the new chapter's card over the city. What shows through the card's shade
// takes a tap at any moment after the OK, and the card, a notice only, gives way to it: a tap on
// the bar's Bag opens the bag, and one on the bare band at the top of the city still closes the
// card. The bag's opening would close the card in any case; the band opens nothing that would, so
// only the card itself can give way there.
class TapsOnTheBarAfterTheChaptersRewardInTheCity
    : public TapsAfterAClose,
      public testing::WithParamInterface<std::tuple<double, bool>> {};

TEST_P(TapsOnTheBarAfterTheChaptersRewardInTheCity, Count) {
  const auto [wait, on_the_bag] = GetParam();
  const std::string what = fmt::format("{} {}", on_the_bag ? "bag" : "band", wait);
  WinTheFirstChapter();
  SummonModel::Instance().SetMetSummonFirst(true);
  player.Settle();
  const std::optional<Vec2> target = on_the_bag
                                         ? ScreenCentreOf(*player.Find("GameButton_bag"))
                                         : PointToPress(*player.Find("Windows_MainUI/Top/Band"));
  ASSERT_TRUE(target) << what;
  player.Click("GameButton_chapter");
  player.WaitForWindow(W::Window_ChapterMission);
  ClaimTheChaptersTasksAndReward();
  player.Wait(1);
  TapAtOnce("GameButton_Ok");
  player.Wait(wait);
  const bool card_stood = player.IsOpen(W::Window_NewChapterOpen);
  TapAt(*target);
  player.Wait(1);
  EXPECT_TRUE(card_stood) << what;
  EXPECT_FALSE(player.IsOpen(W::Window_NewChapterOpen)) << what;
  EXPECT_EQ(player.IsOpen(W::WINDOW_BAG), on_the_bag) << what;
  EXPECT_EQ(player.Screen(), ScreenType::HOME_SCREEN) << what;
}

INSTANTIATE_TEST_SUITE_P(Waits, TapsOnTheBarAfterTheChaptersRewardInTheCity,
                         testing::Combine(testing::Values(0.2, 0.5, 0.8, 1.1, 1.4, 1.7, 2.0, 2.3),
                                          testing::Bool()));

}  // namespace

namespace {

// The first map won, "Season 2" is offered on it. The map opened from the city's bar, a tap on
// "Season 2" at any moment once the map shows, even through the last of the fade, takes the player
// to the second map: through the input path of a mouse that moves there first.
class TapsOnTheWayToTheSecondMapAfterTheMapOpens : public TapsAfterAClose,
                                                   public testing::WithParamInterface<double> {};

TEST_P(TapsOnTheWayToTheSecondMapAfterTheMapOpens, Count) {
  const double wait = GetParam();
  player.Give([](sandbox::Player& account) { sandbox::PassChapters(account, 1, 24); });
  player.Restart();
  CloseEverything();
  player.Settle();
  const Vec2 map = ScreenCentreOf(*player.Find("GameButton_map"));
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  player.Wait(1);
  const Vec2 second_map = ScreenCentreOf(*player.Find("GameButton_NextMap"));
  player.Back();
  player.WaitForScreen(ScreenType::HOME_SCREEN);
  player.Wait(1);
  Input& input = Service<Input>();
  const auto mouse_tap = [&](Vec2 point) {
    input.Feed(PointerInput{PointerInput::kMove, point});
    input.Feed(PointerInput{PointerInput::kDown, point});
    input.Feed(PointerInput{PointerInput::kUp, point});
    while (input.HasQueuedEvents()) player.Step();
  };
  mouse_tap(map);
  player.Wait(wait);
  ASSERT_EQ(player.Screen(), ScreenType::SELECT_GATE) << wait;
  mouse_tap(second_map);
  player.Wait(1);
  EXPECT_EQ(player.Screen(), ScreenType::SELECT_GATE_S2) << wait;
  // The map button opens the map shown.
  player.Back();
  player.WaitForScreen(ScreenType::HOME_SCREEN);
  player.Wait(1);
  player.Click("GameButton_map");
  player.Wait(1);
  EXPECT_EQ(player.Screen(), ScreenType::SELECT_GATE_S2) << wait;
}

INSTANTIATE_TEST_SUITE_P(Waits, TapsOnTheWayToTheSecondMapAfterTheMapOpens,
                         testing::Values(0.2, 0.3, 0.5, 0.8, 1.1, 1.5, 1.8, 2.5));

}  // namespace

namespace {

// A production building's finished work collected from its balloon in the city shows what it
// made, a notice over the city. A tap beside it, on the bar or on a building seen through its
// shade, closes it and counts the first time, however soon it comes.
class TapsInTheCityAfterACollect : public TapsAfterAClose,
                                   public testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    TapsAfterAClose::SetUp();
    CloseEverything();
    SummonModel::Instance().SetMetSummonFirst(true);
    player.Settle();
  }
  // A mouse's click: it moves there, and its press and release come in one go.
  void ClickAt(Vec2 point) {
    Input& input = Service<Input>();
    input.Feed(PointerInput{PointerInput::kMove, point});
    input.Feed(PointerInput{PointerInput::kDown, point});
    input.Feed(PointerInput{PointerInput::kUp, point});
    while (input.HasQueuedEvents()) player.Step();
  }
  void ClickAtOnce(const char* button) { ClickAt(ScreenCentreOf(*player.Find(button))); }
  // The balloon over the city whose icon is `icon`, tapped.
  void TapTheBalloon(std::string_view icon) {
    player.Settle();
    for (const Ref<Node>& balloon : player.Find("BuildingBalloonContainer")->Children()) {
      const auto sprite = balloon->Child<Image>("Icon")->GetSprite();
      if (sprite && sprite->name == icon) return ClickAt(ScreenCentreOf(*balloon));
    }
    FAIL() << "no balloon " << icon;
  }
  // The window `window`, opened from the city, researches its first formula and starts one unit.
  void MakeOne(int window, int building, const char* kind) {
    const BuildingRecord record = HomeModel::Instance().GetBuildingByBId(building);
    if (window == W::Window_BuildTrain) {
      player.Open(W::Window_BuildTrain, BuildTrainParam{building, record->level});
    } else {
      player.Open(W::Window_BuildCraft, BuildCraftParam{building, record->level});
    }
    player.Click("Item[0]/GameButton_Research");
    player.Click("GameButton_Confirm");
    player.Wait(600);
    player.Click("Item[0]/GameButton_ResearchDone");
    player.Settle();
    player.Click("GameButton_Confirm");
    player.Click(std::string("Item[0]/GameButton_") + kind);
    player.Click("GameButton_Confirm");
    player.Settle();
    player.Click("Rect_UITop/GameButton_Close");
    player.Wait(600);
    CloseEverything();
    player.Settle();
  }
};

TEST_P(TapsInTheCityAfterACollect, ATrainedHero) {
  const double wait = GetParam();
  const int camp =
      HomeModel::Instance().GetBuildings(eBuildingType::TrainingCamp).at(0)->buildingId;
  MakeOne(W::Window_BuildTrain, camp, "Train");
  const Vec2 heroes = ScreenCentreOf(*player.Find("GameButton_heroes"));
  TapTheBalloon("Ui_building_btn_training_collect");
  player.WaitForWindow(W::WINDOW_HEROINFO);
  player.Wait(1);
  ClickAtOnce("Window_HeroInfo/GameButton_OK");
  player.Wait(wait);
  ASSERT_TRUE(player.Sees("Window_BuildTrainHeros/Content"));
  ClickAt(heroes);
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(W::Window_BuildTrainHeros)) << wait;
  EXPECT_TRUE(player.IsOpen(W::WINDOW_HEROLIST)) << wait;
}

TEST_P(TapsInTheCityAfterACollect, AForgedItem) {
  const double wait = GetParam();
  const int forge = HomeModel::Instance().GetBuildings(eBuildingType::Forge).at(0)->buildingId;
  MakeOne(W::Window_BuildCraft, forge, "Craft");
  const Vec2 fortress = ScreenCentreOf(*player.Find("Pos1001/HomeBuilding/Icon"));
  TapTheBalloon(CraftModel::Instance().GetCraftItemIcon(forge));
  player.Wait(wait);
  ASSERT_TRUE(player.IsOpen(W::Window_BuildCraftDone));
  ClickAt(fortress);
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(W::Window_BuildCraftDone)) << wait;
  EXPECT_TRUE(player.IsOpen(W::Window_BuildingOperate)) << wait;
}

// A tap on the notice itself keeps it. Over the window that collected it, the forge's, a tap beside
// it only closes it: no button of that window is meant.
TEST_F(TapsAfterAClose, KeepANoticeTappedOnAndLetNoneReachTheWindowBeneath) {
  CloseEverything();
  const int forge = HomeModel::Instance().GetBuildings(eBuildingType::Forge).at(0)->buildingId;
  player.Open(W::Window_BuildCraft, BuildCraftParam{forge, 1});
  player.Click("Item[0]/GameButton_Research");
  player.Click("GameButton_Confirm");
  player.Wait(600);
  player.Click("Item[0]/GameButton_ResearchDone");
  player.WaitForWindow(W::Window_BuildCraftResearchDone);
  player.Wait(1);
  TapAtOnce("Window_BuildCraftResearchDone/Rect_Item/Icon");
  player.Wait(1);
  EXPECT_TRUE(player.IsOpen(W::Window_BuildCraftResearchDone));
  TapAtOnce("Window_BuildCraft/Rect_UITop/GameButton_Close");
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(W::Window_BuildCraftResearchDone));
  EXPECT_TRUE(player.IsOpen(W::Window_BuildCraft));
}

INSTANTIATE_TEST_SUITE_P(Waits, TapsInTheCityAfterACollect,
                         testing::Values(0.2, 0.5, 0.8, 1.1, 1.4, 1.7, 2.0, 2.3));

}  // namespace
