// The sandbox's store as a purchase meets it: the store says paid only for what was credited.
#include <fmt/format.h>

#include "platform/sdk/json_record.h"
#include "player/model/player_model.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/server/player.h"
#include "shop/model/shop_net_manager.h"
#include "tests/support/played_game.h"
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

}  // namespace
