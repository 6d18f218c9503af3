// The sandbox's store as a purchase meets it: the store says paid only for what was credited.
#include <fmt/format.h>

#include <optional>

#include "core/language_manager.h"
#include "platform/sdk/json_record.h"
#include "player/model/player_model.h"
#include "protocol/recharge.pb.h"
#include "protocol/shop.pb.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/server/player.h"
#include "shop/gifts/gift_windows.h"
#include "shop/model/gift_model.h"
#include "shop/model/shop_net_manager.h"
#include "tests/sandbox/full_disk.h"
#include "tests/support/played_game.h"
#include "tests/support/temp_dir.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"

namespace {

using Store = PlayedGame;

constexpr int kGemPack = 2;
constexpr size_t kExtra = 3;  // The order, as the store is given it.

int64_t Gems() { return PlayerModel::Instance().Gem(); }

TEST_F(Store, APaymentThatCannotBeCreditedReadsAsFailed) {
  const int64_t before = Gems();
  ShopNetManager::RequestRechargeOrder(kGemPack);
  player.WaitUntil([&] { return player.Sees("StoreSheet"); }, "the store");
  const auto extra = std::get<std::string>(player.Sdk().Calls("Pay").back().at(kExtra));
  const int64_t order = JsonRecord(extra).Int64("orderId");
  // Another report of the same order got there first.
  player.Give(
      [&](sandbox::Player& account) { account.Number(fmt::format("order {}", order)) = 0; });
  player.Click("Button_StoreBuy");
  player.WaitForWindow(WindowType::Window_RechargeError);
  player.Settle();
  EXPECT_EQ(Gems(), before);
  EXPECT_EQ(player.Server().Http().Calls("/pay").size(), 1);
}

// The store says paid at once while the game server's credit is still on a slow link: the wait
// stays until the credit comes, and past a while says that it is coming, so that the player does
// not buy again what looks as if it were not bought.
TEST_F(Store, APaymentWaitsForItsCreditOverASlowLink) {
  for (const bool link_back_soon : {true, false}) {
    SCOPED_TRACE(link_back_soon ? "credit within the wait" : "credit after it");
    const int64_t before = Gems();
    ShopNetManager::RequestRechargeOrder(kGemPack);
    player.WaitUntil([&] { return player.Sees("StoreSheet"); }, "the store");
    const size_t reports = player.Server().Http().Calls("/pay").size();
    player.Server().Game().Suspend();
    player.Click("Button_StoreBuy");
    player.WaitUntil([&] { return player.Server().Http().Calls("/pay").size() > reports; });
    player.Wait(2);
    EXPECT_TRUE(player.IsOpen(WindowType::Window_SdkPayLoading));
    EXPECT_EQ(Gems(), before);
    if (!link_back_soon) {
      player.Wait(9);
      EXPECT_FALSE(player.IsOpen(WindowType::Window_SdkPayLoading));
      EXPECT_TRUE(player.SeesText(Tr("network_payment_on_its_way")));
    }
    player.Server().Game().Resume();
    player.WaitFor<msg::SCRechargeSuccess>();
    player.Settle();
    EXPECT_FALSE(player.IsOpen(WindowType::Window_SdkPayLoading));
    EXPECT_GT(Gems(), before);
    WindowManager::HideAllWindow();
    player.Settle();
  }
}

// Before the world opens its file.
struct RoomOnTheDisk {
  RoomOnTheDisk() { FillDisk(false); }
};

// The world is saved on a disk that the test fills.
class StoreOnAFullDisk : public testing::Test, RoomOnTheDisk {
 protected:
  void SetUp() override { player.LogIn(); }
  // Before the world goes, which saves what it still holds.
  void TearDown() override { FillDisk(false); }

  const TempDir folder;
  Driver player{folder / "world.db"};
};

// The store says why, and that nothing was charged, before the game hears of the failure.
TEST_F(StoreOnAFullDisk, APaymentThatCannotBeSavedSaysSoAndGivesNothing) {
  const int64_t before = Gems();
  ShopNetManager::RequestRechargeOrder(kGemPack);
  player.WaitUntil([&] { return player.Sees("StoreSheet"); }, "the store");
  // A change of the servers' own on the way may meet the full disk too.
  AllowErrors("cannot be saved");
  FillDisk(true);
  player.Click("Button_StoreBuy");
  player.WaitUntil([&] { return player.SeesText(Tr("sandbox_store_unsaved")); }, "the reason");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_RechargeError));
  player.Click("Button_ShareClose");
  player.WaitForWindow(WindowType::Window_RechargeError);
  player.Settle();
  EXPECT_EQ(Gems(), before);
  player.Server().Edit([&](sandbox::Player& account) {
    EXPECT_EQ(account.Count(sandbox::Kind::kResource, sandbox::kGems), before);
  });
}

// What a payment earned is kept with the payment: a restart of the servers finds it, and the
// game that logs in again is told of it.
TEST(StoreOverARestart, KeepsTheFirstPurchaseBonusThatAPaymentEarned) {
  const TempDir folder;
  std::optional<Driver> player(std::in_place, folder / "world.db");
  player->LogIn();
  ShopNetManager::RequestRechargeOrder(kGemPack);
  player->Click("Button_StoreBuy");
  player->WaitFor<msg::SCFirstPayGiftUpdate>();
  player->Settle();
  ASSERT_TRUE(GiftModel::Instance().alreadyFirstPay);
  const int64_t paid = Gems();

  player.reset();
  player.emplace(folder / "world.db");
  player->LogIn();
  EXPECT_EQ(Gems(), paid);
  EXPECT_TRUE(GiftModel::Instance().alreadyFirstPay);
  MessageQueueManager::Instance().ClearAllData();
  WindowManager::HideAllWindow();
  ASSERT_TRUE(gift_windows::Show(WindowType::Window_FirstPayGift));
  player->WaitForWindow(WindowType::Window_FirstPayGift);
  EXPECT_EQ(player->TextOf("Offer/GameButton_Confirm/Text"), Tr("reward_box_btn_001"));
  player->Click("Offer/GameButton_Confirm");
  EXPECT_TRUE(player->WaitFor<msg::SCObtainFirstPayGift>().getResult());
}

}  // namespace
