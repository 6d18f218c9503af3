#include <gmock/gmock.h>

#include "battle/model/edit_team_new_model.h"
#include "common/gem_dialogs.h"
#include "config/tables/conf_add_team.h"
#include "config/tables/conf_hero_bag.h"
#include "config/tables/conf_shop.h"
#include "core/language_manager.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/system/app_folders.h"
#include "items/model/item_model.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "protocol/recharge.pb.h"
#include "protocol/shop.pb.h"
#include "protocol/system.pb.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/server/player.h"
#include "shop/model/shop_model.h"
#include "shop/params.h"
#include "shop/ui/buy_res_item_window.h"
#include "shop/ui/shop_cells.h"
#include "shop/ui/shop_window.h"
#include "tests/support/hero_slot_sale.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/store_lists.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/buttons/ui_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "util/num_helper.h"

namespace {

using sandbox::Goods;
using sandbox::Kind;
using ShopWindow = PlayedGame;

constexpr int kShop = WindowType::Window_Shop;
constexpr int kBuyWindow = WindowType::Window_BuyResItem;
constexpr int kFoodEntry = 101;
constexpr int kHalfFoodEntry = 102;
constexpr int kPveEnergyEntry = 105;
constexpr int kRaidEnergyEntry = 106;
constexpr int kHealingDraughtEntry = 201;
constexpr int kExtraTeamEntry = 108;
constexpr const char* kBarVouchers = "Rect_VoucherSwitch/Image_VoucherCountFrame/Text_VoucherCount";

PlayerModel& Me() { return PlayerModel::Instance(); }

Ref<Toggle> Tab(Driver& player, const char* name) { return player.Find<Toggle>(name); }

// The cell of the resources tab that sells that entry.
std::string CellOf(int index) {
  return fmt::format("scrollViewLoop_ResList/GeneralShopItem[{}]", index);
}

void SetGems(Driver& player, int64_t gems) {
  player.Give([gems](sandbox::Player& account) {
    const int64_t held = account.Count(Kind::kResource, sandbox::kGems);
    if (held > gems) account.Charge({Goods::Gems(held - gems)});
    if (held < gems) account.Grant({Goods::Gems(gems - held)});
  });
}

// With 500 gems, the first gem pack bought in the shop, up to its result window.
void BuyTheFirstGemPack(Driver& player) {
  SetGems(player, 500);
  player.Open(kShop, ShopParam{OpenShopType::Gems});
  player.Click("GemRow[0]/Gems1/payBtn");
  player.Click("Button_StoreBuy");
  player.WaitForWindow(WindowType::Window_GetDiamond);
}

void SetFood(Driver& player, int64_t food) {
  player.Give([food](sandbox::Player& account) {
    const int64_t held = account.Count(Kind::kResource, sandbox::kFood);
    if (held > food) account.Charge({Goods::Food(held - food)});
    if (held < food) account.Grant({Goods::Food(food - held)});
  });
}

// The feature gifts of the table, each bought `bought` times, running for `ms` more.
void GiveFeatureGifts(Driver& player, int bought, int64_t ms) {
  player.Give([=](sandbox::Player& account) {
    msg::SCGiftInit& init = account.State<msg::SCGiftInit>();
    init.mutableGiftInfos().Clear();
    for (const int sn : {301, 302, 303, 304}) {
      msg::DGiftInfo offer;
      offer.setSn(sn);
      offer.setBuyedAmount(bought);
      offer.setDispearTime(account.Now() + ms);
      init.addGiftInfos(offer);
    }
    account.Send(init);
  });
}

void SwitchVouchersOn(Driver& player) {
  msg::DGameSwitch vouchers;
  vouchers.setSwitchKey("shop_voucher_open");
  vouchers.setSwitchValue("1");
  msg::SCGameSwitchList list;
  list.addSwitchs(vouchers);
  player.Push(list);
}

// While the platform cannot write the login, the next start would begin another account, and what
// was paid would be out of reach: a store purchase says so and asks neither the server nor the
// store, until the login is written. What gems buy goes on.
TEST_F(ShopWindow, NoPaymentIsTakenWhileTheLoginIsNotSaved) {
  const std::filesystem::path file = Service<AppFolders>().Data() / "sandbox_accounts.json";
  const std::filesystem::path blocked = file.string() + ".part";
  ExpectError("were not saved");
  SetGems(player, 500);
  SetFood(player, Me().Max_Food() - 1000);
  std::filesystem::create_directories(blocked);  // Nothing can be written in its place.
  SDKManager::Instance().BindThirdUser(SDKConstants::TAG_FACEBOOK);
  player.WaitUntil([&] { return player.Sees("ShareSheet"); }, "the sheet");
  player.Click("Button_ShareClose");
  player.Wait(2);  // The toast of the binding is gone.
  const int64_t gems = Me().Gem();

  player.Open(kShop, ShopParam{OpenShopType::Gems});
  player.Click("GemRow[0]/Gems1/payBtn");
  EXPECT_TRUE(player.SeesText("Purchases wait until your login is saved on this device."));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_PurchaseLoading));
  player.Settle();
  EXPECT_FALSE(player.Sees("Button_StoreBuy"));
  EXPECT_TRUE(player.Server().Requests<msg::CSRequestOrderId>().empty());
  EXPECT_TRUE(player.Sdk().Calls("Pay").empty());
  EXPECT_EQ(Me().Gem(), gems);

  player.Click("Toggle_RES");
  player.Click(CellOf(0) + "/GameButton_Buy");
  player.WaitForWindow(kBuyWindow);
  player.Click("GameButton_Buy");
  player.WaitFor<msg::SCBuyShopItemResult>();
  player.Settle();
  EXPECT_EQ(Me().Food(), Me().Max_Food());

  std::filesystem::remove(blocked);
  player.WaitUntil([&] { return player.SeesText("Your login is saved"); }, "the next try");
  WindowManager::HideAllWindow();
  BuyTheFirstGemPack(player);
  EXPECT_EQ(player.Server().Requests<msg::CSRequestOrderId>().size(), 1);
}

TEST_F(ShopWindow, TheNoticeOfTooFewGemsLeadsToTheGemsAndBack) {
  player.Open(WindowType::WINDOW_HEROLIST);
  EXPECT_FALSE(CheckGems(Me().Gem() + 1, ReopenWindow(WindowType::WINDOW_HEROLIST)));
  player.Settle();
  player.Click("GameButton_OK");
  player.WaitForWindow(kShop);
  EXPECT_TRUE(Tab(player, "Toggle_GEM")->IsOn());
  EXPECT_TRUE(player.Sees("GemRow"));
  EXPECT_EQ(player.Count("scrollViewLoop_ShopList/GemRow"), 2);  // Six packages, three a row.

  player.Click("gameButton_Close");
  EXPECT_FALSE(player.IsOpen(kShop));
  EXPECT_TRUE(player.IsOpen(WindowType::WINDOW_HEROLIST));
}

TEST_F(ShopWindow, TheMainMenuOpensItOnTheFeaturedOffersOrOnTheGems) {
  player.Click("GameButton_shop");
  player.WaitForWindow(kShop);
  EXPECT_TRUE(Tab(player, "Toggle_FEATURED")->IsOn());
  player.Click("gameButton_Close");
  player.Click("GameButton_BuyGems");
  player.WaitForWindow(kShop);
  EXPECT_TRUE(Tab(player, "Toggle_GEM")->IsOn());
}

TEST_F(ShopWindow, TheBackKeyClosesItAndRunsBothCloseActions) {
  std::vector<int> ran;
  const Action first(Owner::Forever(), [&ran] { ran.push_back(1); });
  const Action second(Owner::Forever(), [&ran] { ran.push_back(2); });
  player.Open(kShop, ShopParam{OpenShopType::Resources, first, second});
  player.Back();
  EXPECT_FALSE(player.IsOpen(kShop));
  EXPECT_THAT(ran, testing::ElementsAre(1, 2));
}

TEST_F(ShopWindow, EachOpeningChoosesItsTab) {
  const std::pair<OpenShopType, const char*> cases[] = {
      {OpenShopType::Featured, "Toggle_FEATURED"},
      {OpenShopType::Gems, "Toggle_GEM"},
      {OpenShopType::Resources, "Toggle_RES"},
      {OpenShopType::BattleItems, "Toggle_ITEM"},
      // Without a feature gift running.
      {OpenShopType::FirstPay, "Toggle_GEM"},
  };
  for (const auto& [type, toggle] : cases) {
    player.Open(kShop, ShopParam{type});
    EXPECT_TRUE(Tab(player, toggle)->IsOn()) << toggle;
    EXPECT_FALSE(player.Sees("Toggle_Gift"));
    player.Click("gameButton_Close");
  }
  player.Give([](sandbox::Player& account) {
    account.State<msg::SCUserShopInfo>("diamond gift bags").Clear();
  });
  msg::DGameSwitch heads;
  heads.setSwitchKey("avatar_shop_func_open");
  heads.setSwitchValue("0");
  msg::SCGameSwitchList list;
  list.addSwitchs(heads);
  player.Push(list);
  player.Open(kShop);
  player.WaitFor<msg::SCUserShopInfo>();
  EXPECT_TRUE(player.SeesText(Tr("shop_featured_empty")));
  player.Click("Toggle_ITEM");
  EXPECT_TRUE(Tab(player, "Toggle_ITEM")->IsOn());
  EXPECT_EQ(player.Count("scrollViewLoop_BattleList/GeneralShopItem"), 5);
  EXPECT_FALSE(player.SeesText(Tr("shop_featured_empty")));
}

TEST_F(ShopWindow, VouchersPayForThePackagesTheyCoverAndAreAskedAboutTwiceAMinuteAtMost) {
  SwitchVouchersOn(player);
  const int64_t second_price = 499;  // The voucher price of the second package.
  player.Give(
      [&](sandbox::Player& account) { account.Grant({Goods::Vouchers(second_price - 1)}); });
  player.Open(kShop, ShopParam{OpenShopType::Gems});
  EXPECT_TRUE(player.Sees("GemRow[0]/Gems1/GameButton_VoucherBuy"));
  EXPECT_TRUE(player.Sees("GemRow[0]/Gems2/payBtn"));  // One short.
  EXPECT_EQ(player.TextOf("Text_VoucherCount"), std::to_string(second_price - 1));
  player.Click("gameButton_Close");

  player.Wait(20);
  player.Give([](sandbox::Player& account) { account.Grant({Goods::Vouchers(1)}); });
  player.Open(kShop, ShopParam{OpenShopType::Gems});
  EXPECT_TRUE(player.Sees("GemRow[0]/Gems2/GameButton_VoucherBuy"));
  EXPECT_EQ(player.TextOf("GemRow[0]/Gems2/Text_VoucherPrice"), std::to_string(second_price));
  player.Click("gameButton_Close");
  EXPECT_EQ(player.Server().Requests<msg::CSIsMeetTolvuPay>().size(), 1);

  player.Wait(11);
  player.Open(kShop, ShopParam{OpenShopType::Gems});
  EXPECT_EQ(player.Server().Requests<msg::CSIsMeetTolvuPay>().size(), 2);
}

TEST_F(ShopWindow, TheGemsOnlyModeIgnoresTheOtherTabs) {
  player.Open(kShop, ShopParam{OpenShopType::Gems1});
  for (const char* other : {"Toggle_FEATURED", "Toggle_RES", "Toggle_ITEM"}) {
    player.Click(other);
    EXPECT_FALSE(Tab(player, other)->IsOn()) << other;
  }
  EXPECT_TRUE(Tab(player, "Toggle_GEM")->IsOn());
}

// Whatever brings them, gems, food, iron and raid energy show in the bar at once, on every tab.
TEST_F(ShopWindow, TheTopBarFollowsTheTokensOnEveryTab) {
  SetGems(player, 500);
  SetFood(player, 1000);
  player.Open(kShop, ShopParam{OpenShopType::Gems});
  EXPECT_EQ(player.TextOf("Text_GemNum"), "500");
  int64_t gems = 500;
  for (const char* tab : {"Toggle_GEM", "Toggle_FEATURED", "Toggle_RES", "Toggle_ITEM"}) {
    SCOPED_TRACE(tab);
    player.Click(tab);
    ASSERT_TRUE(Tab(player, tab)->IsOn());
    SetGems(player, gems += 100);
    player.Give([](sandbox::Player& account) {
      account.Grant({Goods::Food(10), Goods::Iron(10), Goods::Energy(sandbox::kRaidEnergy, 1)});
    });
    EXPECT_EQ(player.TextOf("Text_GemNum"), std::to_string(gems));
    EXPECT_EQ(player.TextOf("Text_FoodNums"), Me().GetTokText("Food"));
    EXPECT_EQ(player.TextOf("Text_MineralNums"), Me().GetTokText("Mineral"));
    EXPECT_EQ(player.TextOf("Text_RaidEnergy"),
              fmt::format("{}/{}", Me().RaidEnergy(), Me().Max_RaidEnergy()));
  }
}

TEST_F(ShopWindow, AResultWindowRaisesTheGemCounterInSteps) {
  SetGems(player, 500);
  player.Open(kShop, ShopParam{OpenShopType::Gems});
  auto& shop = dynamic_cast<Window_ShopScript&>(*WindowManager::GetWindow(kShop));
  shop.UpdateTokenText(15, 100);
  EXPECT_EQ(player.TextOf("Text_GemNum"), "506");
  shop.UpdateTokenText(15, 100);
  EXPECT_EQ(player.TextOf("Text_GemNum"), "512");
  for (int i = 2; i < 15; ++i) shop.UpdateTokenText(15, 100);
  EXPECT_EQ(player.TextOf("Text_GemNum"), "590");
  shop.refreshUI();
  EXPECT_EQ(player.TextOf("Text_GemNum"), "500");
}

// Bought gems show what came, fly into the counter and leave it at the new balance.
TEST_F(ShopWindow, BoughtGemsShowAndFlyIntoTheCounter) {
  BuyTheFirstGemPack(player);
  const int64_t bought = Me().Gem() - 500;
  ASSERT_GT(bought, 0);
  EXPECT_EQ(player.TextOf("Window_GetAward/Image_Bg/Text_Nums"), fmt::format("x{}", bought));
  EXPECT_EQ(player.TextOf("Window_GetAward/Text_Title"), "Purchase Complete");
  EXPECT_EQ(player.TextOf("Window_GetAward/Image_Bg/Text_Name"), "Gems");  // As every reward.
  // The counter waits for the gems to land, also when other tokens change meanwhile.
  EXPECT_EQ(player.TextOf("Text_GemNum"), "500");
  player.Give([](sandbox::Player& account) { account.Grant({Goods::Food(10)}); });
  EXPECT_EQ(player.TextOf("Text_GemNum"), "500");
  EXPECT_EQ(player.TextOf("Text_FoodNums"), Me().GetTokText("Food"));
  player.Click("Window_GetAward/GameButton_Claim");
  player.Wait(3);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_GetDiamond));
  EXPECT_EQ(player.TextOf("Text_GemNum"), std::to_string(Me().Gem()));
  EXPECT_FALSE(MessageQueueManager::Instance().IsContainKey(MessageQueueType::BuyGemSuccess));
}

// Once claimed, the window waits for the gems to land, but a tap on the shop beneath it is not
// lost.
TEST_F(ShopWindow, TheShopTakesTapsWhileClaimedGemsFly) {
  BuyTheFirstGemPack(player);
  EXPECT_FALSE(player.CanClick("Toggle_RES"));
  player.Click("Window_GetAward/GameButton_Claim");
  player.Wait(0.5);
  ASSERT_TRUE(player.IsOpen(WindowType::Window_GetDiamond));
  EXPECT_FALSE(player.Sees("Window_GetAward/GameButton_Claim")) << "the claimed window still seen";
  ASSERT_TRUE(player.CanClick("Toggle_RES"));
  player.Click("Toggle_RES");
  EXPECT_TRUE(Tab(player, "Toggle_RES")->IsOn());
  EXPECT_TRUE(player.IsOpen(WindowType::Window_GetDiamond));
  player.Wait(3);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_GetDiamond));
  EXPECT_TRUE(Tab(player, "Toggle_RES")->IsOn());
  EXPECT_EQ(player.TextOf("Text_GemNum"), std::to_string(Me().Gem()));
  // Opened again for the next purchase, it holds the shop until it is claimed.
  player.Click("Toggle_GEM");
  player.Click("GemRow[0]/Gems1/payBtn");
  player.Click("Button_StoreBuy");
  player.WaitForWindow(WindowType::Window_GetDiamond);
  EXPECT_TRUE(player.Sees("Window_GetAward/GameButton_Claim"));
  EXPECT_FALSE(player.CanClick("Toggle_RES"));
  // Claimed, the back key meanwhile leaves the shop.
  player.Click("Window_GetAward/GameButton_Claim");
  player.Wait(0.5);
  ASSERT_TRUE(player.IsOpen(WindowType::Window_GetDiamond));
  player.Back();
  EXPECT_FALSE(player.IsOpen(kShop));
  player.Wait(3);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_GetDiamond));
}

// The gems are the player's however the window is left.
TEST_F(ShopWindow, ClosingABoughtGemsWindowStillShowsTheNewBalance) {
  BuyTheFirstGemPack(player);
  ASSERT_GT(Me().Gem(), 500);
  player.Click("Window_GetAward/Rect_Top/GameButton_Close");
  EXPECT_EQ(player.TextOf("Text_GemNum"), std::to_string(Me().Gem()));
}

// Amounts that come together are shown one after another, two seconds apart.
TEST_F(ShopWindow, QueuedGemAmountsShowOneAfterAnother) {
  player.Open(kShop, ShopParam{OpenShopType::Gems});
  ShopModel::Instance().gemQueue = {100, 200};
  WindowManager::ShowWindow(WindowType::Window_GetDiamond);
  player.WaitForWindow(WindowType::Window_GetDiamond);
  EXPECT_EQ(player.TextOf("Window_GetAward/Image_Bg/Text_Nums"), "x100");
  player.Click("Window_GetAward/Rect_Top/GameButton_Close");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_GetDiamond));
  player.Wait(2.5);
  EXPECT_EQ(player.TextOf("Window_GetAward/Image_Bg/Text_Nums"), "x200");
  player.Click("Window_GetAward/Rect_Top/GameButton_Close");
  player.Wait(2.5);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_GetDiamond));
}

// Vouchers bought in the store, and gems paid with vouchers, wait in the bar until they land.
TEST_F(ShopWindow, VouchersAndGemsPaidWithThemLandInTheBar) {
  SwitchVouchersOn(player);
  SetGems(player, 500);
  player.Open(kShop, ShopParam{OpenShopType::Gems});
  EXPECT_EQ(player.TextOf(kBarVouchers), "0");
  player.ScrollTo("scrollViewLoop_ShopList", "VoucherRow[0]/Voucher1/GameButton_VoucherBuy");
  player.Click("VoucherRow[0]/Voucher1/GameButton_VoucherBuy");
  player.Wait(1);
  player.Click("Rect_GooglePlay/GameButton_Pay");
  player.Click("Button_StoreBuy");
  player.WaitForWindow(WindowType::Window_GetVoucher);
  const int64_t vouchers = Me().VoucherCount();
  ASSERT_GT(vouchers, 0);
  EXPECT_EQ(player.TextOf(kBarVouchers), "0");
  player.Give([](sandbox::Player& account) { account.Grant({Goods::Food(10)}); });
  EXPECT_EQ(player.TextOf(kBarVouchers), "0");
  player.Click("Window_GetVoucher/GameButton_Claim");
  player.Wait(3);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_GetVoucher));
  EXPECT_EQ(player.TextOf(kBarVouchers), std::to_string(vouchers));

  player.Click("gameButton_Close");
  player.Open(kShop, ShopParam{OpenShopType::Gems});
  player.Click("GemRow[0]/Gems1/GameButton_VoucherBuy");
  player.Click("VoucherPayItem/GameButton_VoucherBuy");
  player.WaitForWindow(WindowType::Window_VoucherGetDiamond);
  ASSERT_GT(Me().Gem(), 500);
  EXPECT_EQ(player.TextOf("Window_Shop/Text_GemNum"), "500");
  EXPECT_EQ(player.TextOf(kBarVouchers), std::to_string(Me().VoucherCount()));
  player.Click("Window_VoucherGetDiamond/GameButton_Claim");
  player.Wait(3);
  EXPECT_EQ(player.TextOf("Text_GemNum"), std::to_string(Me().Gem()));
}

// Without the shop, claimed vouchers close the window at once and still tell the counters.
TEST_F(ShopWindow, VouchersClaimedAwayFromTheShopCloseAtOnce) {
  int told = 0;
  Listen(ApplicationCMD::VoucherCountUpdate, Action(Owner::Forever(), [&told] { ++told; }));
  player.Open(WindowType::Window_GetVoucher, GetVoucherParam{.VoucherCount = 99});
  EXPECT_EQ(player.TextOf("Window_GetVoucher/Image_Bg/Text_Nums"), "x99");
  EXPECT_EQ(player.TextOf("Window_GetVoucher/Image_Bg/Text_Name"), "Vouchers");
  player.Click("Window_GetVoucher/GameButton_Claim");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_GetVoucher));
  EXPECT_EQ(told, 1);
  // A queued pop-up carries the bare count.
  player.Open(WindowType::Window_VoucherGetDiamond, Payload(250));
  EXPECT_EQ(player.TextOf("Window_VoucherGetDiamond/Image_Bg/Text_Nums"), "x250");
  EXPECT_EQ(player.TextOf("Window_VoucherGetDiamond/Image_Bg/Text_Name"), "Gems");
}

TEST_F(ShopWindow, RefillsArePricedForWhatTheStoreLacks) {
  const int64_t room = Me().Max_Food();
  struct Case {
    int entry;
    int64_t held;
    int64_t bought;
  };
  const Case cases[] = {
      {kFoodEntry, room - 600, 600},
      {kHalfFoodEntry, room - 600, 300},
      {kHalfFoodEntry, room - 401, 200},  // Half, cut toward 0.
      {kFoodEntry, room, 0},
  };
  for (const Case& each : cases) {
    SetFood(player, each.held);
    player.Open(kShop, ShopParam{OpenShopType::Resources});
    const Ref<GeneralShopItemScript> cell =
        player.Find<GeneralShopItemScript>(CellOf(each.entry - kFoodEntry));
    EXPECT_EQ(cell->NeedGem(), PlayerModel::GetLackTokForGem(each.bought, Me().TableFood));
    EXPECT_EQ(cell->Now(), each.held);
    EXPECT_EQ(cell->Add(), each.held + each.bought);
    EXPECT_EQ(player.Sees(CellOf(each.entry - kFoodEntry) + "/Rect_Stop"), each.bought == 0);
    player.Click("gameButton_Close");
  }
}

TEST_F(ShopWindow, BuyingFoodFillsTheStoreForTheShownPrice) {
  SetGems(player, 5000);
  SetFood(player, Me().Max_Food() - 1000);
  const int price = PlayerModel::GetLackTokForGem(1000, Me().TableFood);
  player.Open(kShop, ShopParam{OpenShopType::Resources});
  player.Click(CellOf(0) + "/GameButton_Buy");
  player.WaitForWindow(kBuyWindow);
  EXPECT_FALSE(player.Sees("Buttons"));
  EXPECT_EQ(player.TextOf("Text_Token"), std::to_string(price));
  player.Click("GameButton_Buy");
  player.WaitFor<msg::SCBuyShopItemResult>();
  player.Settle();
  EXPECT_EQ(player.Server().Requests<msg::CSBuyShopItem>().back().getCount(), 0);
  EXPECT_EQ(Me().Food(), Me().Max_Food());
  EXPECT_EQ(Me().Gem(), 5000 - price);
  EXPECT_EQ(player.TextOf("Text_FoodNums"), Me().GetTokText("Food"));
}

// A full store or bar offers nothing to buy, and the server would refuse it: the price is grey
// and a tap on it or on the picture says so, where it used to offer a refill down to the cap.
TEST_F(ShopWindow, AFullEntrySaysSoInsteadOfOfferingAPurchase) {
  SetFood(player, Me().Max_Food());
  ASSERT_GE(Me().RaidEnergy(), Me().Max_RaidEnergy());
  player.Click("GameButton_shop");
  player.WaitForWindow(kShop);
  player.Click("Toggle_RES");
  // On every entry the full mark and the grey price agree.
  for (int entry = kFoodEntry; player.Sees(CellOf(entry - kFoodEntry)); ++entry) {
    const std::string cell = CellOf(entry - kFoodEntry);
    EXPECT_EQ(player.Sees(cell + "/Rect_Stop"), player.Find<GeneralShopItemScript>(cell)->IsFull())
        << entry;
  }
  for (const int entry : {kFoodEntry, kRaidEnergyEntry}) {
    const std::string cell = CellOf(entry - kFoodEntry);
    EXPECT_TRUE(player.Find<GeneralShopItemScript>(cell)->IsFull()) << entry;
    EXPECT_FALSE(player.Find<GameButton>(cell + "/GameButton_Buy")->IsButtonEnable) << entry;
    for (const char* button : {"/GameButton_Buy", "/GameButton_Info"}) {
      player.Click(cell + button);
      EXPECT_FALSE(player.IsOpen(kBuyWindow)) << entry << button;
      EXPECT_TRUE(player.SeesText(Tr("shop_entry_full_tips"))) << entry << button;
      player.Wait(5);
    }
  }
  EXPECT_TRUE(player.Server().Requests<msg::CSBuyShopItem>().empty());
  // Room again, and the price is offered.
  SetFood(player, Me().Max_Food() - 1000);
  player.Click("gameButton_Close");
  player.Click("GameButton_shop");
  player.Click("Toggle_RES");
  player.Click(CellOf(0) + "/GameButton_Buy");
  EXPECT_TRUE(player.IsOpen(kBuyWindow));
}

void SetPveEnergy(Driver& player, int held) {
  player.Give([held](sandbox::Player& account) {
    const int64_t now = account.Count(Kind::kEnergy, sandbox::kPveEnergy);
    if (now > held) account.Charge({Goods::Energy(sandbox::kPveEnergy, now - held)});
    if (now < held) account.Grant({Goods::Energy(sandbox::kPveEnergy, held - now)});
  });
}

// Energy bought goes past the cap only where the switch lets it; where the cap holds, a purchase
// refills to it, as a flask does, and is refused at the cap as a flask is. Each says which it does.
TEST_F(ShopWindow, EnergyBoughtSaysWhereTheCapStands) {
  const int bar = Me().Max_PveEnergy();
  const struct {
    const char* switch_value;
    int held;
    int add;  // Or 0: the entry is full, and says so.
    std::string info;
  } cases[] = {
      {"1", bar, 2 * bar, Tr("shop_desc_pve_energy", bar)},
      {"0", bar - 11, bar, Tr("shop_desc_pve_energy_to_cap", bar)},
      {"0", bar, 0, Tr("shop_entry_full_tips")},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("switch {}, {} held", each.switch_value, each.held));
    SetPveEnergy(player, each.held);
    msg::DGameSwitch above_cap;
    above_cap.setSwitchKey("energy_pve_new_logic_open");
    above_cap.setSwitchValue(each.switch_value);
    msg::SCGameSwitchList list;
    list.addSwitchs(above_cap);
    player.Push(list);
    player.Open(kShop, ShopParam{OpenShopType::Resources});
    const std::string cell = CellOf(kPveEnergyEntry - kFoodEntry);
    EXPECT_EQ(player.Sees(cell + "/Rect_Stop"), each.add == 0);
    player.Click(cell + "/GameButton_Info");
    if (each.add == 0) {
      EXPECT_TRUE(player.SeesText(each.info));
      EXPECT_FALSE(player.IsOpen(kBuyWindow));
    } else {
      player.WaitForWindow(kBuyWindow);
      EXPECT_EQ(player.TextOf("Image_Bg/Text_Info"), each.info);
      EXPECT_EQ(player.TextOf("Rect_Add/Text_Add"), std::to_string(each.add));
      player.Click("Window_BuyResItem/GameButton_Close");
    }
    WindowManager::HideAllWindow();
    player.Settle();
  }
}

// The energy entry promises a whole bar ("Adds a whole bar of 33"), and the bar is what is given,
// on top of what is held, so that no gem pays for energy lost at the cap, and said where it was
// bought.
TEST_F(ShopWindow, EnergyIsSoldAsAWholeBarOnTopOfWhatIsHeld) {
  SetGems(player, 1000);
  const int bar = Me().Max_PveEnergy();
  const auto& entry = *ConfShop::Get(kPveEnergyEntry);
  for (const int held : {bar - 11, bar}) {
    player.Give([&](sandbox::Player& account) {
      const int64_t now = account.Count(Kind::kEnergy, sandbox::kPveEnergy);
      if (now > held) account.Charge({Goods::Energy(sandbox::kPveEnergy, now - held)});
      if (now < held) account.Grant({Goods::Energy(sandbox::kPveEnergy, held - now)});
    });
    const int64_t gems = Me().Gem();
    player.Open(kShop, ShopParam{OpenShopType::Resources});
    const std::string cell = CellOf(kPveEnergyEntry - kFoodEntry);
    // It sells at the cap too, so it is never marked full.
    EXPECT_FALSE(player.Sees(cell + "/Rect_Stop")) << held;
    player.Click(cell + "/GameButton_Buy");
    player.WaitForWindow(kBuyWindow);
    EXPECT_EQ(player.TextOf("Image_Bg/Text_Info"), Tr("shop_desc_pve_energy", bar));
    EXPECT_EQ(player.TextOf("Rect_Add/Text_Now"), std::to_string(held));
    EXPECT_EQ(player.TextOf("Rect_Add/Text_Add"), std::to_string(held + bar));
    player.Click("GameButton_Buy");
    EXPECT_TRUE(player.WaitFor<msg::SCBuyShopItemResult>().getResult()) << held;
    player.Settle();
    EXPECT_EQ(Me().PveEnergy(), held + bar);
    EXPECT_EQ(Me().Gem(), gems - entry.price);
    // The shop shows no energy bar: the purchase is confirmed with what it brought.
    ASSERT_TRUE(player.IsOpen(WindowType::Window_GetAward));
    EXPECT_EQ(player.TextOf("Window_GetAward/Image_Bg/Text_Nums"), "x" + std::to_string(bar));
    EXPECT_TRUE(player.Sees("Window_GetAward/Image_Bg/Text_Name"));
    EXPECT_EQ(player.TextOf("Window_GetAward/Image_Bg/Text_Name"), Tr(entry.shopName));
    player.Click("Window_GetAward/GameButton_Claim");
    player.Click("gameButton_Close");
  }
}

// The count chosen in the buy window is what is paid for, given and shown.
TEST_F(ShopWindow, SeveralBattleItemsAreBoughtAtOnceForTheirWholePrice) {
  SetGems(player, 1000);
  const auto& entry = *ConfShop::Get(kHealingDraughtEntry);
  const int before = ItemModel::Instance().GetNumByID(entry.value);
  player.Click("GameButton_shop");
  player.Click("Toggle_ITEM");
  player.Click("scrollViewLoop_BattleList/GeneralShopItem[0]/GameButton_Buy");
  player.WaitForWindow(WindowType::Window_BuyBattleItem);
  player.Click("GameButton_AddNum");
  player.Click("GameButton_AddNum");
  EXPECT_EQ(player.TextOf("Text_Token"), std::to_string(3 * entry.price));
  player.Click("Window_BuyBattleItem/GameButton_Buy");
  player.WaitForWindow(WindowType::Window_GetAward);
  EXPECT_EQ(player.TextOf("Window_GetAward/Image_Bg/Text_Nums"), "x3");
  EXPECT_EQ(Me().Gem(), 1000 - 3 * entry.price);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(entry.value), before + 3);
}

TEST_F(ShopWindow, TooFewGemsForAnEntryLeadToTheGemsTab) {
  SetGems(player, 0);
  SetFood(player, 0);
  player.Open(kShop, ShopParam{OpenShopType::Resources});
  player.Click(CellOf(0) + "/GameButton_Buy");
  player.Click("GameButton_Buy");
  player.Click("GameButton_OK");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TwiceNotarize));
  EXPECT_TRUE(Tab(player, "Toggle_GEM")->IsOn());
  EXPECT_TRUE(player.Server().Requests<msg::CSBuyShopItem>().empty());
}

TEST_F(ShopWindow, HeroSlotsAreBoughtSeveralAtATimeAndShownGrown) {
  const auto rows = ConfHeroBag::array();
  const int before = Me().MaxHeroBagNum();
  const int price = rows[0].costGem + rows[1].costGem;
  SetGems(player, 1000);
  player.Open(kShop, ShopParam{OpenShopType::Resources});
  player.ScrollTo("scrollViewLoop_ResList", CellOf(6) + "/GameButton_Buy");
  player.Click(CellOf(6) + "/GameButton_Buy");
  player.WaitForWindow(kBuyWindow);
  EXPECT_FALSE(player.Find<UIButton>("DelButton")->IsInteractable());
  // The card names the next extension's price alone; the sheet says that the rest cost more.
  EXPECT_EQ(player.TextOf("Text_Prices"), Tr("shop_hero_bag_price_rises"));
  player.Click("AddButton");
  EXPECT_EQ(player.TextOf("Text_SelectNum"), "2");
  EXPECT_EQ(player.TextOf("Text_Token"), std::to_string(price));
  EXPECT_EQ(player.TextOf("Text_Prices"),
            Tr("shop_hero_bag_prices", fmt::format("{} + {}", rows[0].costGem, rows[1].costGem)));
  EXPECT_EQ(player.TextOf("Text_Add"), std::to_string(before + 10));
  EXPECT_EQ(player.TextOf("Text_Info"), Tr("shop_desc_hero_bag", 10));

  player.Click("GameButton_Buy");
  player.WaitForWindow(WindowType::Window_ExtenHeroBag);
  EXPECT_EQ(player.TextOf("Text_BeFore"), std::to_string(before));
  EXPECT_EQ(player.TextOf("Text_Now"), std::to_string(before + 10));
  EXPECT_EQ(Me().Gem(), 1000 - price);
  EXPECT_EQ(Me().BuyHeroBagAmount(), 2);
}

// A purchase refreshes the list it was made from, which stays where the player had scrolled it:
// the row bought from is where it was.
TEST_F(ShopWindow, APurchaseLeavesTheListWhereItWasScrolled) {
  SetGems(player, 10'000);
  const auto height = [](const Ref<Node>& row) { return row->CanvasRect().min.y; };
  // The featured tab, scrolled to its end, buys the bag before the last; stock is left of it.
  player.Open(kShop, ShopParam{OpenShopType::Featured});
  player.WaitFor<msg::SCUserShopInfo>();
  const auto featured = player.Find<VirtualList>("scrollViewLoop_FeaturedList");
  player.Drag(featured, {0, 2000});
  player.Wait(1);                            // Back from beyond the end.
  const Ref<Node> bag = featured->RowAt(2);  // After the head photo offer and the first bag.
  ASSERT_EQ(player.TextOf(bag->Find("Text_Title")), Tr("giftbag_name_2"));
  const float bag_height = height(bag);
  player.Click(bag->Find("GameButton_Buy"));
  player.WaitForWindow(WindowType::Window_BuyGiftBag);
  player.Click("Window_BuyGiftBag/GameButton_Buy");
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  player.Click("Window_SummonBoxGetReward/GameButton_Ok");
  player.Settle();
  ASSERT_TRUE(featured->RowAt(2));
  EXPECT_EQ(height(featured->RowAt(2)), bag_height);

  // The resources tab, scrolled to its end, buys energy; its refill keeps the place as well.
  player.Click("Toggle_RES");
  const auto resources = player.Find<ScrollViewLoop>("scrollViewLoop_ResList");
  player.Drag(resources, {0, 2000});
  player.Wait(1);
  ASSERT_GT(resources->position(), 0);
  const float scrolled = resources->position();
  Ref<Node> energy;
  for (const Ref<Node>& cell : resources->Content()->Children()) {
    const int price = cell->Require<GeneralShopItemScript>()->NeedGem();
    if (cell->IsActive() && price == ConfShop::Get(kPveEnergyEntry)->price) energy = cell;
  }
  ASSERT_TRUE(energy);
  player.Click(energy->Find("GameButton_Buy"));
  player.WaitForWindow(kBuyWindow);
  player.Click("Window_BuyResItem/GameButton_Buy");
  player.WaitForWindow(WindowType::Window_GetAward);
  player.Click("Window_GetAward/GameButton_Claim");
  player.Settle();
  EXPECT_EQ(resources->position(), scrolled);
}

TEST_F(ShopWindow, TheHeroSlotSelectorIsPricedRowByRowUpToTheTable) {
  const auto rows = ConfHeroBag::array();
  const int n = static_cast<int>(rows.size());
  // Two bought before: the first choice costs the third row, and the last row prices the rest.
  EXPECT_EQ(Window_BuyResItemScript::GetNeedGems(2, 1), rows[2].costGem);
  EXPECT_EQ(Window_BuyResItemScript::GetNeedGems(2, 3), rows[4].costGem);
  EXPECT_EQ(Window_BuyResItemScript::GetNeedGems(n, 1), rows[n - 1].costGem);
  EXPECT_EQ(Window_BuyResItemScript::GetNeedGems(n - 1, 5), rows[n - 1].costGem);

  player.Open(kBuyWindow, HeroSlotSale());
  for (int i = 1; i < n; ++i) {
    player.Click("AddButton");
    player.Wait(0.3);  // Quicker taps count as one.
  }
  EXPECT_EQ(player.TextOf("Text_SelectNum"), std::to_string(n));
  EXPECT_FALSE(player.Find<UIButton>("AddButton")->IsInteractable());
  EXPECT_TRUE(player.TextOf("Text_Prices").ends_with(fmt::format(" + {}", rows[n - 1].costGem)));
  player.Click("DelButton");
  EXPECT_TRUE(player.Find<UIButton>("AddButton")->IsInteractable());
  EXPECT_EQ(player.TextOf("Text_Info"), std::to_string((n - 1) * 5));
}

// The tabs stand inside the window, a margin from its edges, and none is wider than its design.
void ExpectTabsInside(Driver& player, float widest) {
  const Rect window = player.Find("Toggle_Group_Top")->Parent()->CanvasRect();
  const Rect first = player.Find("Toggle_FEATURED")->CanvasRect();
  const Rect last =
      player.Find(player.Sees("Toggle_Gift") ? "Toggle_Gift" : "Toggle_ITEM")->CanvasRect();
  EXPECT_GE(first.min.x - window.min.x, 16) << player.Language();
  EXPECT_GE(window.max.x - last.max.x, 16) << player.Language();
  EXPECT_LE(player.Find("Toggle_GEM")->Size().x, widest);
  EXPECT_GT(player.Find("Toggle_GEM")->Size().x, widest - 20);
}

TEST_F(ShopWindow, FeatureGiftsGetATabOfTheirOwnWhileTheyRun) {
  constexpr int64_t kMinute = 60 * 1000;
  GiveFeatureGifts(player, 1, kMinute);
  player.Open(kShop, ShopParam{OpenShopType::FirstPay});
  EXPECT_TRUE(Tab(player, "Toggle_Gift")->IsOn());
  ExpectTabsInside(player, 215);
  EXPECT_EQ(player.Count("scrollViewLoop_GiftList/GiftRow"), 2);
  EXPECT_EQ(player.Count("scrollViewLoop_GiftList/Gift1"), 2);
  EXPECT_EQ(player.Count("scrollViewLoop_GiftList/Gift2"), 1);  // Four offers: 3 and 1.
  // Each was bought once: 301 has two left, and 302 none.
  EXPECT_EQ(player.TextOf("GiftRow[0]/Gift1/tip"), Tr("sell_panel_in_stock_txt_001", 2));
  EXPECT_EQ(player.TextOf("GiftRow[0]/Gift2/payBtn"), Tr("hero_summon_sold_out_txt"));
  EXPECT_FALSE(player.Find<GameButton>("GiftRow[0]/Gift2/payBtn")->IsButtonEnable);
  EXPECT_EQ(player.Find("GiftRow[0]/Gift3/dropList")->Size().x, 306);  // Four things.
  EXPECT_FALSE(player.SeesText(Tr("shop_featured_empty")));

  player.Wait(90);
  EXPECT_FALSE(player.IsOpen(kShop));  // It ran out while its tab was shown.
  player.Open(kShop, ShopParam{OpenShopType::FirstPay});
  EXPECT_FALSE(player.Sees("Toggle_Gift"));
  EXPECT_TRUE(Tab(player, "Toggle_GEM")->IsOn());
  ExpectTabsInside(player, 268);
}

// The German tab names are the longest; their tabs keep inside the window as well.
TEST(ShopWindowInGerman, TheTabsKeepInsideTheWindow) {
  Driver player{{}, "de"};
  player.LogIn();
  player.Open(WindowType::Window_Shop, ShopParam{OpenShopType::BattleItems});
  ExpectTabsInside(player, 268);
  EXPECT_EQ(player.TextOf("Toggle_ITEM/Label1"), "Kampfzeug");
}

// The fly-in's steps add to the shown number, however the language groups its digits.
TEST(ShopWindowInGerman, TheGemAndVoucherCountersStepFromTheirGroupedBalance) {
  Driver player{{}, "de"};
  player.LogIn();
  SwitchVouchersOn(player);
  SetGems(player, 21405);
  player.Give([](sandbox::Player& account) { account.Grant({Goods::Vouchers(1200)}); });
  player.Open(kShop, ShopParam{OpenShopType::Gems});
  ASSERT_EQ(player.TextOf("Text_GemNum"), "21.405");
  ASSERT_EQ(player.TextOf(kBarVouchers), "1.200");
  auto& shop = dynamic_cast<Window_ShopScript&>(*WindowManager::GetWindow(kShop));
  shop.UpdateTokenText(15, 100);
  shop.UpdateVoucherText(10, 1000);
  EXPECT_EQ(player.TextOf("Text_GemNum"), "21.411");
  EXPECT_EQ(player.TextOf(kBarVouchers), "1.300");
  for (int i = 1; i < 15; ++i) shop.UpdateTokenText(15, 100);
  EXPECT_EQ(player.TextOf("Text_GemNum"), "21.495");
}

// A German price of a thousand gems or more is grouped ("1.500"); the purchase still asks for it.
TEST(ShopWindowInGerman, AGroupedPriceIsWhatThePurchaseAsksFor) {
  Driver player{{}, "de"};
  player.LogIn();
  SetRows<ConfAddTeam>("sn,addPrice\n1,1500\n2,2500\n");
  SetGems(player, 100000);
  player.Open(kShop, ShopParam{OpenShopType::Resources});
  const std::string cell = CellOf(kExtraTeamEntry - kFoodEntry);
  EXPECT_EQ(player.TextOf(cell + "/Text_Buy"), "1.500");
  EXPECT_EQ(player.Find<GeneralShopItemScript>(cell)->NeedGem(), 1500);
  player.ScrollTo("scrollViewLoop_ResList", cell + "/GameButton_Buy");
  player.Click(cell + "/GameButton_Buy");
  player.WaitForWindow(kBuyWindow);
  EXPECT_EQ(player.TextOf("Text_Token"), "1.500");
}

// A feature gift that the store does not list cannot be bought: its button is grey.
TEST_F(ShopWindow, AFeatureGiftTheStoreDoesNotListHasNoBuyButtonLit) {
  GiveFeatureGifts(player, 1, 60 * 1000);
  ListNoneOfTheOffersPackages(player);
  player.Open(kShop, ShopParam{OpenShopType::FirstPay});
  EXPECT_EQ(player.TextOf("GiftRow[0]/Gift1/tip"), Tr("sell_panel_in_stock_txt_001", 2));
  EXPECT_FALSE(player.Find<GameButton>("GiftRow[0]/Gift1/payBtn")->IsButtonEnable);
}

TEST_F(ShopWindow, TheServerSellsTeamsAndItemsAndRefusesWhatCannotBeBought) {
  SetGems(player, 1000);
  const auto buy = [&](int sn, int count = 0) {
    ShopModel::Instance().CSBuyShopItem(sn, IconType::Item, "icon_item_601", 1, count, 0);
    return player.WaitFor<msg::SCBuyShopItemResult>().getResult();
  };
  // Not on sale, no such entry, energy that is full, and more extensions than the table holds.
  for (const auto& [sn, count] :
       {std::pair{109, 0}, {999, 0}, {106, 0}, {kHeroBagEntry, 0}, {kHeroBagEntry, 99}}) {
    EXPECT_FALSE(buy(sn, count)) << sn;
  }
  EXPECT_EQ(Me().Gem(), 1000);

  const std::size_t teams = EditTeamNewModel::Instance().normalTeamList.size();
  const int before_items = ItemModel::Instance().GetNumByID(601);
  EXPECT_TRUE(buy(108));
  EXPECT_EQ(EditTeamNewModel::Instance().normalTeamList.size(), teams + 1);
  EXPECT_TRUE(buy(201));
  player.Settle();
  EXPECT_EQ(ItemModel::Instance().GetNumByID(601), before_items + 1);
  EXPECT_EQ(Me().Gem(), 1000 - 100 - 20);
}

}  // namespace

// A refill is sold under the name of the building it fills, and the store's sheet names the
// build-your-own pack as its window does, in every language.
TEST_F(ShopWindow, ItsGoodsCarryTheNamesOfWhatTheyFill) {
  struct Case {
    int entry;
    const char* building;
  };
  const Case cases[] = {{101, "building_name_3"},
                        {102, "building_name_3"},
                        {103, "building_name_4"},
                        {104, "building_name_4"}};
  for (const char* language : {"en", "de"}) {
    PlayerModel::Instance().SetLanguageSetting(language);
    for (const Case& c : cases) {
      EXPECT_THAT(Tr(ConfShop::Get(c.entry)->shopName), testing::HasSubstr(Tr(c.building)))
          << language << " " << c.entry;
    }
    EXPECT_THAT(Tr("custom_gift_title"), testing::HasSubstr(Tr("custom_gift_name"))) << language;
  }
  PlayerModel::Instance().SetLanguageSetting("en");
}
