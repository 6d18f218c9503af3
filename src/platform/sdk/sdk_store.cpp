#include "engine/base/log.h"
#include "engine/scene/routine.h"
#include "platform/game_facts.h"
#include "platform/sdk/json_record.h"
#include "platform/sdk/json_writer.h"
#include "platform/sdk/sdk_bridge.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "shop/model/shop_model.h"
#include "shop/params.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"

namespace {

constexpr float kPriceRetrySeconds = 5;
// How long the wait stays up for the game server's credit once the store has said paid.
constexpr float kCreditWaitSeconds = 10;

struct StorePrice {
  std::string product_id;
  std::string shown;
  std::string amount;
  std::string currency;
};

// Throws BadAnswer unless the text is a list of objects. An entry that lacks one of its texts
// is left out, and the others still count.
std::vector<StorePrice> ReadPrices(std::string_view json) {
  std::vector<StorePrice> prices;
  for (const JsonRecord& each : JsonRecord::ParseList(json)) {
    try {
      prices.push_back({each.Text("mSku"), each.Text("mPriceUI"), each.Text("mAmout"),
                        each.Text("mPriceCurrencyCode")});
    } catch (const BadAnswer& error) {
      LogError("an entry of the store's price list is unusable: {}", error.what());
    }
  }
  return prices;
}

void ApplyPrice(const StorePrice& price) {
  for (const ShopPackage& package : ShopModel::Instance().shopGemsItems) {
    if (package->productId != price.product_id) continue;
    package->uiPrice = price.shown;
    package->showPrice = price.amount;
    package->currenctCode = price.currency;
  }
}

// The message stands over the offer that the purchase was made in, which stays open to be tried
// again.
void EndUnpaid(bool cancelled) {
  SDKManager::Instance().EndPayWait();
  WindowManager::ShowWindow(WindowType::Window_RechargeError,
                            RechargeErrorParam{.cancelled = cancelled}, nullptr,
                            WindowNavigator::kOverOthers);
}

}  // namespace

std::string SDKManager::GetGoodsPriceList() {
  HOTFIX_RETURN(this);
  return Sdk().GetText("GetGoodsPriceList");
}

void SDKManager::OnGetGoodListSuccess(Text priceStr) {
  HOTFIX(this, priceStr);
  LogInfo("sdk--------------OnGetGoodListSuccess{}", priceStr);
  if (priceStr.empty()) return;
  try {
    for (const StorePrice& price : ReadPrices(priceStr)) ApplyPrice(price);
  } catch (const BadAnswer& error) {
    LogError("the store's price list is unusable: {}", error.what());
  }
}

void SDKManager::OnGetGoodListFailed() {
  HOTFIX(this);
  if (ScreenManager::CurrentScreen() != ScreenType::BATTLE_SCREEN) {
    LogInfo("sdk--------------OnGetGoodListFailed");
  }
  Delay(kPriceRetrySeconds, {this, [this] { GetGoodsPriceList(); }});
}

void SDKManager::GPPay(Text productSn, Text productId, Text orderId, Text goodsName, double amount,
                       Text currency, Text uid) {
  HOTFIX(this, productSn, productId, orderId, goodsName, amount, currency, uid);
  if (SdkBridge::IsHidden()) return;
  // Over the window that the purchase was made in.
  WindowManager::ShowWindow(WindowType::Window_SdkPayLoading, {}, nullptr,
                            WindowNavigator::kOverOthers);
  ++pay_round_;
  credited_ = false;
  paid_ = false;
  const PlayerModel& player = PlayerModel::Instance();
  JsonWriter extra;
  extra.Set("humanId", player.ID()).Set("orderId", orderId).Set("productSn", productSn);
  Sdk().Call("Pay", {player.Uid(), productId, goodsName, extra.Text(), amount,
                     GameFacts::PayCallbackUrl(), currency, uid});
}

// The answer's text is the store's receipt, which is not for the log. What was bought comes with
// the game server's credit, which a slow link may bring later: until then the wait stays, so that
// nothing looks as if it were not bought, and past a while the player is told that it is coming.
void SDKManager::OnPaySuccess() {
  HOTFIX(this);
  LogInfo("sdk--------------OnPaySuccess");
  if (credited_) return EndPayWait();
  paid_ = true;
  Delay(kCreditWaitSeconds, {this, [this, round = pay_round_] {
                               if (!paid_ || round != pay_round_) return;
                               EndPayWait();
                               TipManager::ShowErrorTip("network_payment_on_its_way");
                             }});
}

void SDKManager::OnPurchaseCredited() {
  HOTFIX(this);
  credited_ = true;
  if (paid_) EndPayWait();
}

void SDKManager::EndPayWait() {
  HOTFIX(this);
  paid_ = false;
  WindowManager::HideWindow(WindowType::Window_SdkPayLoading);
}

void SDKManager::OnPayFailed() {
  HOTFIX(this);
  LogInfo("sdk--------------OnPayFailed");
  EndUnpaid(false);
}

void SDKManager::OnPayCancel() {
  HOTFIX(this);
  LogInfo("sdk--------------OnPayCancel");
  EndUnpaid(true);
}

void SDKManager::CurrencyChange(int changeValue, Text goodsName) {
  HOTFIX(this, changeValue, goodsName);
  Sdk().Call("CurrencyChange", {std::to_string(changeValue),
                                std::to_string(PlayerModel::Instance().Level()), goodsName});
}
