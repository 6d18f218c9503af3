/*
 * Plays the buying of VIP passes and vouchers through the game's own windows. A driver opens
 * windows, clicks controls by path and reads their text, while a sandbox server holds the account
 * and answers the requests. Tests set up state on the account through Give or by pushing a
 * message, then compare what the windows show with client singletons such as PlayerModel and
 * ShopModel. Where a result hangs on a reply or on a window opening, the test waits for it or lets
 * the game settle before checking.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "assets/items/asset_item_managers.h"
#include "config/tables/conf_recharge_package.h"
#include "config/tables/conf_vip.h"
#include "core/language_manager.h"
#include "engine/storage/preferences.h"
#include "engine/system/desktop.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/player.pb.h"
#include "protocol/recharge.pb.h"
#include "protocol/shop.pb.h"
#include "protocol/system.pb.h"
#include "sandbox/server/player.h"
#include "shop/model/shop_model.h"
#include "shop/params.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/time_helper.h"

namespace {

using sandbox::Goods;
using sandbox::Kind;
using testing::HasSubstr;
using testing::Not;
using VipAndVouchers = PlayedGame;

constexpr int kShop = WindowType::Window_Shop;
constexpr int kBuyVip = WindowType::Window_BuyVip;
// The LL suffix keeps products with day counts in 64 bits: 30 days are 2,592,000,000 ms, more than
// a 32-bit int can hold.
constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;
constexpr const char* kConfirmation = "Window_TwiceNotarize/Image/Text_Info";

PlayerModel& Me() { return PlayerModel::Instance(); }

// Pushes a list of one entry, as if the server had sent it. What "1" means depends on the key: the
// voucher tests set it on shop_voucher_open to have vouchers on sale, while on
// invite_function_close it hides the invite group.
void SetSwitch(Driver& player, const char* key, const char* value) {
  msg::DGameSwitch entry;
  entry.setSwitchKey(key);
  entry.setSwitchValue(value);
  msg::SCGameSwitchList list;
  list.addSwitchs(entry);
  player.Push(list);
}

// Replaces the expiry instead of adding to it, and counts from the account's clock, so exactly
// this many days remain whatever the account had before. The account then counts as holding kind
// 201.
void GiveVipDays(Driver& player, int64_t days) {
  player.Give([days](sandbox::Player& account) {
    account.Human().setVipExpireTime(account.Now() + days * kDayMs);
    account.Human().setVipSn(201);
  });
}

TEST_F(VipAndVouchers, VipIsBoughtFromTheGemsTabAndThenCountsDown) {
  player.Open(kShop, ShopParam{OpenShopType::Gems});
  EXPECT_TRUE(player.Sees("scrollViewLoop_ShopList/Item2/GameButton_Get"));
  EXPECT_EQ(player.TextOf("scrollViewLoop_ShopList/Item2/Text_Price"), "$19.99");
  player.Click("scrollViewLoop_ShopList/Item2/GameButton_Get");
  player.WaitForWindow(kBuyVip);
  // One cell for each kind on sale; Item[0] is kind 201, as the VipSn check after the purchase
  // confirms.
  EXPECT_EQ(player.Count("Scroll View/Item/Text_Title"), 2);
  EXPECT_TRUE(player.TextOf("Title/State/Text").find(Tr("vip_shop_inactive_time_txt")) !=
              std::string::npos);

  player.Click("Scroll View/Item[0]/GameButton_Get");
  player.Click("Button_StoreBuy");
  // The confirmation is built on the server's answer, so the reply is awaited first and the window
  // after it.
  player.WaitFor<msg::SCRechargeSuccessVipAndGift>();
  player.WaitForWindow(WindowType::Window_TwiceNotarize);
  EXPECT_FALSE(player.IsOpen(kBuyVip));
  EXPECT_THAT(player.TextOf(kConfirmation), HasSubstr("Your VIP pass is active for 30 days"));
  EXPECT_TRUE(Me().IsVip());
  EXPECT_EQ(Me().VipSn(), 201);
  // Read straight after the purchase, the remainder has to be the kind's full day count, not one
  // day less.
  EXPECT_EQ(ShopModel::GetVipRemainDay(), ConfVIP::Get(201)->days);
  player.Click("GameButton_OK");

  EXPECT_TRUE(player.Sees("scrollViewLoop_ShopList/Item2/GameButton_More"));
  EXPECT_FALSE(player.Sees("scrollViewLoop_ShopList/Item2/GameButton_Get"));
  EXPECT_EQ(player.TextOf("scrollViewLoop_ShopList/Item2/Text_VipTime"),
            TimeHelper::ToTimeText9(ShopModel::GetVipRemainTime()));

  // A renewal says so.
  player.Click("scrollViewLoop_ShopList/Item2/GameButton_More");
  player.Click("Scroll View/Item[0]/GameButton_Get");
  player.Click("Button_StoreBuy");
  player.WaitForWindow(WindowType::Window_TwiceNotarize);
  EXPECT_THAT(player.TextOf(kConfirmation), HasSubstr("extended by 30 days"));
  // A renewal adds to the time left instead of starting again from now: 30 days and 30 more make
  // 60.
  EXPECT_EQ(ShopModel::GetVipRemainDay(), 2 * ConfVIP::Get(201)->days);
}

// The store's sheet names the offer being bought: the two kinds of VIP by their days, and each of
// the packages that the gems tab sells side by side by what sets it apart from the others.
constexpr int kGemPackage = 1;
constexpr int kVipPackage = 2;
constexpr int kVoucherPackage = 99;
TEST_F(VipAndVouchers, TheStoreSheetNamesTheKindOfVipBought) {
  std::set<std::string> names;
  for (const ConfRechargePackage& row : ConfRechargePackage::array()) {
    // Names have to differ across these three types taken together; rows of other types may repeat
    // one.
    if (row.type != kGemPackage && row.type != kVipPackage && row.type != kVoucherPackage) continue;
    const ShopPackage package = ShopModel::Instance().GetShopGemsItem(row.sn);
    // An assertion, not an expectation, because the next line dereferences the package.
    ASSERT_TRUE(package) << row.sn;
    // insert returns false in second when the name is already in the set, so the later of two rows
    // that share a name fails and prints its sn.
    EXPECT_TRUE(names.insert(package->GoodsName()).second) << row.sn << " " << package->GoodsName();
  }
  player.Open(kShop, ShopParam{OpenShopType::Gems});
  player.Click("scrollViewLoop_ShopList/Item2/GameButton_Get");
  player.WaitForWindow(kBuyVip);
  player.Click("Scroll View/Item[0]/GameButton_Get");
  EXPECT_EQ(player.TextOf("StoreSheet/Panel/Order/Text_Goods"), "VIP Pass, 30 days");
  EXPECT_EQ(ShopModel::Instance().GetShopGemsItem(202)->GoodsName(), "VIP Pass, 90 days");
  player.Click("Button_StoreCancel");
}

// The confirmation says what was bought, as the kind's cell sold it: its days, its steed, its gems
// in all and each of its benefits, in the player's language, for a first purchase and a renewal
// alike.
TEST_F(VipAndVouchers, TheConfirmationNamesTheDaysAndBenefitsBought) {
  struct Case {
    const char* language;
    int kind;  // Its place in the VIP window.
    std::vector<std::string> told;
    const char* untold;
  };
  const Case cases[] = {
      {"en",
       0,
       {"Your VIP pass is active for 30 days:", "Your steed Skywing", "3,000 gems in all",
        "Gems every day", "One free summon a day", "An extra builder"},
       "Faster production"},
      {"de",
       1,
       {"Dein VIP-Pass wurde um 90\u00a0Tage verlängert:", "Dein Reittier Sturmmähne",
        "9.000\u00a0Edelsteine insgesamt", "Jeden Tag Edelsteine", "Täglich gratis beschwören",
        "Ein zusätzlicher Baumeister", "Schnellere Produktion"},
       "Willkommen"},
  };
  player.Open(kShop, ShopParam{OpenShopType::Gems});
  for (const auto& [language, kind, told, untold] : cases) {
    // Set before the windows open, so that their texts are made in this language.
    Me().SetLanguageSetting(language);
    // The shop cell swaps its button once VIP is active: Get in the first round, More in the
    // second.
    player.Click(Me().IsVip() ? "scrollViewLoop_ShopList/Item2/GameButton_More"
                              : "scrollViewLoop_ShopList/Item2/GameButton_Get");
    player.WaitForWindow(kBuyVip);
    player.Click(fmt::format("Scroll View/GameButton_Get[{}]", kind));
    player.Click("Button_StoreBuy");
    player.WaitForWindow(WindowType::Window_TwiceNotarize);
    const std::string text = player.TextOf(kConfirmation);
    for (const std::string& each : told) EXPECT_THAT(text, HasSubstr(each)) << language;
    EXPECT_THAT(text, Not(HasSubstr(untold))) << language;
    player.Click("GameButton_OK");
  }
  // The setting lives in a singleton that outlasts the loop, and the other tests compare with
  // English texts.
  Me().SetLanguageSetting("en");
}

// The window and its cells are kept for the next opening: a cell given its kind again holds its
// pet once, and the window its title's effect, however often the window is reopened.
TEST_F(VipAndVouchers, ReopeningTheVipWindowHoldsEachPetAndItsEffectOnce) {
  // Adds up the references to each kind's pet and to the title effect. A pet that isn't loaded
  // adds nothing, but a missing effect takes off 100, which drags a small sum below zero and fails
  // the check on the first count.
  const auto held = [] {
    int references = 0;
    for (const ConfVIP& row : ConfVIP::array()) {
      if (const auto pet = AssetItemManager_Skeleton::Instance().Find(row.petBody))
        references += pet->getReferenceCount();
    }
    const auto effect = AssetItemManager_ParticleForUI::Instance().Find("effect_vip_title_star_1");
    return references + (effect ? effect->getReferenceCount() : -100);
  };
  std::vector<int> counts;
  for (int i = 0; i < 3; ++i) {
    player.Open(kBuyVip);
    player.Settle();
    counts.push_back(held());
    WindowManager::HideAllWindow();
    player.Settle();
  }
  // Needed beside the comparison below, since three counts of zero would also be equal.
  EXPECT_GT(counts[0], 0);
  // A reference gained on each opening would give a rising row such as 3, 4, 5 and fail at the
  // second value.
  EXPECT_THAT(counts, testing::Each(counts[0]));
}

TEST_F(VipAndVouchers, TheGemsOnlyShopShowsTheVipCellWithItsButtonsOff) {
  player.Open(kShop, ShopParam{OpenShopType::Gems1});
  EXPECT_FALSE(
      player.Find<GameButton>("scrollViewLoop_ShopList/Item2/GameButton_Get")->IsButtonEnable);
  // The flag alone would not prove that the tap is dead: in the VIP window a button with the same
  // flag off still opens a notice.
  player.Click("scrollViewLoop_ShopList/Item2/GameButton_Get");
  EXPECT_FALSE(player.IsOpen(kBuyVip));
}

TEST_F(VipAndVouchers, AKindThatWouldPassTheMostDaysIsRefusedBeforeAnythingIsSent) {
  // Fixes the two kinds at 30 and 45 days so that they fall on either side of the limit. Were the
  // most 100 days, the account would hold 70: 45 more make 115 and are refused, 30 more make 100
  // and are allowed.
  SetRows<ConfVIP>("sn,days\n201,30\n202,45\n");
  const int most = ShopModel::VipMaxDays();
  GiveVipDays(player, most - 30);
  player.Open(kBuyVip);
  // Grey, and a tap on it still says why.
  EXPECT_FALSE(player.Find<GameButton>("Scroll View/Item[1]/GameButton_Get")->IsButtonEnable);
  EXPECT_TRUE(player.Find<GameButton>("Scroll View/Item[0]/GameButton_Get")->IsButtonEnable);
  player.Click("Scroll View/Item[1]/GameButton_Get");  // 45 days more is too many.
  player.WaitForWindow(WindowType::Window_TwiceNotarize);
  EXPECT_TRUE(player.SeesText(Tr("vip_limit_reached_desc_001", most)));
  player.Click("GameButton_OK");
  // A purchase starts by asking for an order id, as the accepted click below shows, so an empty
  // list means that the refusal came from the client.
  EXPECT_TRUE(player.Server().Requests<msg::CSRequestOrderId>().empty());

  player.Click("Scroll View/Item[0]/GameButton_Get");  // 30 more reaches the most exactly.
  player.Settle();
  // The single request belongs to the second click; the limit itself is still allowed.
  EXPECT_EQ(player.Server().Requests<msg::CSRequestOrderId>().size(), 1);
}

TEST_F(VipAndVouchers, AnEndedVipIsRemindedOfOnceAndLeadsToTheVipWindow) {
  int64_t expiry = 0;
  // The expiry is carried out of the lambda because the preference key checked below contains it.
  player.Give([&expiry](sandbox::Player& account) {
    expiry = account.Now() - kDayMs;
    account.Human().setVipExpireTime(expiry);
  });
  MessageQueueManager::Instance().CheckMessageQueue();
  player.WaitForWindow(WindowType::Window_VipPast);
  // The mark is kept per player and per expiry, so a later VIP that runs out has a key of its own
  // and can be reminded of again.
  EXPECT_EQ(Service<Preferences>().GetInt(fmt::format("VipPastTip_{}_{}", Me().ID(), expiry)), 1);
  player.Click("GameButton_Ok");
  player.WaitForWindow(kBuyVip);
  // The reminder's button opens the shop as well as the VIP window.
  EXPECT_TRUE(player.IsOpen(kShop));
}

// Kept for its next opening, the reminder holds its pet once, however often it is shown.
TEST_F(VipAndVouchers, ReopeningAVipReminderHoldsItsPetOnce) {
  // Gives -1 for a pet that isn't loaded, so that the check for a count above zero fails instead
  // of passing on equal values.
  const auto held = [] {
    const auto pet = AssetItemManager_Skeleton::Instance().Find("vip_pet_body_pegasus_2");
    return pet ? pet->getReferenceCount() : -1;
  };
  std::vector<int> counts;
  for (int i = 0; i < 3; ++i) {
    player.Open(WindowType::Window_VipRenew);
    player.Settle();
    EXPECT_TRUE(player.Sees("Rect_Model/vip_pet_body_pegasus_2"));
    counts.push_back(held());
    WindowManager::HideAllWindow();
    player.Settle();
  }
  EXPECT_GT(counts[0], 0);
  EXPECT_THAT(counts, testing::Each(counts[0]));
}

TEST_F(VipAndVouchers, TheInviteGroupNeedsLevelTenAndTheSwitch) {
  // Level 9 falls just short, level 10 is the first to qualify, and the last case shows that the
  // switch hides the group even then.
  const std::tuple<int, const char*, bool> cases[] = {
      {9, "0", false}, {10, "0", true}, {10, "1", false}};
  for (const auto& [level, closed, shown] : cases) {
    player.Give([level](sandbox::Player& account) { account.Human().setLevel(level); });
    // Level and switch are both set before the window opens, and it is closed at the end of each
    // round so that the next opening shows the new state.
    SetSwitch(player, "invite_function_close", closed);
    player.Open(kBuyVip);
    EXPECT_EQ(player.Sees("invite_rect"), shown) << level << closed;
    player.Click("Title/GameButton_Close");
  }
  // The last case left the switch at "1", which hides the group; the level is still 10.
  SetSwitch(player, "invite_function_close", "0");
  player.Open(kBuyVip);
  player.Click("invite_rect/GameButton_Ok");
  player.WaitForWindow(WindowType::Window_Email);
  EXPECT_FALSE(player.IsOpen(kBuyVip));
}

TEST_F(VipAndVouchers, AGemPackageIsPaidWithVouchersOnceConfirmed) {
  SetSwitch(player, "shop_voucher_open", "1");
  // Exactly the price of the package, so paying leaves zero and shows that an equal amount is
  // enough.
  player.Give([](sandbox::Player& account) { account.Grant({Goods::Vouchers(499)}); });
  const int64_t gems = Me().Gem();
  player.Open(kShop, ShopParam{OpenShopType::Gems});
  // This click just opens the pay window; the vouchers are spent by the button of the same name in
  // there.
  player.Click("GemRow[0]/Gems2/GameButton_VoucherBuy");
  player.WaitForWindow(WindowType::Window_VoucherPay);
  EXPECT_EQ(player.TextOf("Rect_VoucherInfo/Text_VoucherCount"), "499");
  player.Click("VoucherPayItem/GameButton_VoucherBuy");
  player.WaitFor<msg::SCBuy4Voucher>();
  player.Settle();
  EXPECT_EQ(Me().VoucherCount(), 0);
  EXPECT_EQ(Me().Gem(), gems + 550);
}

TEST_F(VipAndVouchers, TooFewVouchersCloseThePayWindowWithoutARequest) {
  SetSwitch(player, "shop_voucher_open", "1");
  // One fewer than the 499 that the test above pays.
  player.Give([](sandbox::Player& account) { account.Grant({Goods::Vouchers(498)}); });
  player.Open(WindowType::Window_VoucherPay,
              VoucherPayParam{ShopModel::Instance().GetShopGemsItem(2)});
  player.Click("VoucherPayItem/GameButton_VoucherBuy");
  // Gives a request time to reach the server, so that the empty list below means something.
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_VoucherPay));
  EXPECT_TRUE(player.Server().Requests<msg::CSBuy4Voucher>().empty());
}

TEST_F(VipAndVouchers, VoucherPackagesAreBoughtInTheStoreOrOfferedTheWebShop) {
  SetSwitch(player, "shop_voucher_open", "1");
  player.Open(kShop, ShopParam{OpenShopType::Gems});
  // The answer to this check decides whether the web shop is offered, so it has to arrive before
  // the flag is read.
  player.WaitFor<msg::SCIsMeetTolvuPay>();
  EXPECT_TRUE(Me().IsTolvuGameShop());
  player.ScrollTo("scrollViewLoop_ShopList", "VoucherRow[0]/Voucher1/GameButton_VoucherBuy");
  EXPECT_TRUE(player.Sees("VoucherRow[0]/Image_Title"));
  EXPECT_EQ(player.Find("VoucherRow[0]")->Size().y, 660);
  player.Click("VoucherRow[0]/Voucher1/GameButton_VoucherBuy");
  player.WaitForWindow(WindowType::Window_VoucherGetWay);
  player.Click("Rect_TolvuGameShop/GameButton_Pay");
  // Asserted because the next line reads the first link.
  ASSERT_EQ(Service<Desktop>().OpenedLinks().size(), 1);
  EXPECT_THAT(Service<Desktop>().OpenedLinks()[0], testing::HasSubstr("/#/voucher?accountId="));
  player.Click("Button_ShareClose");  // The sandbox shows the address on a sheet of its own.

  player.Click("VoucherRow[0]/Voucher1/GameButton_VoucherBuy");
  player.Click("Rect_GooglePlay/GameButton_Pay");
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCRechargeSuccess>();
  player.Settle();
  // The 99 come from the store purchase alone; going to the web shop opened a link and granted
  // nothing.
  EXPECT_EQ(Me().VoucherCount(), 99);
}

}  // namespace
