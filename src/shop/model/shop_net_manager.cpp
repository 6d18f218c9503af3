/*
 * Turns a press on a buy button into one of three server requests: a store order, a purchase with
 * gems or a purchase with vouchers. Each entry point first checks that the player may pay, and a
 * refusal ends there with a tip. Nothing is granted here; ShopModel handles the replies, using the
 * purchase window and purchase id that a store order leaves behind.
 */
#include "shop/model/shop_net_manager.h"

#include "common/common_util.h"
#include "config/global_constants.h"
#include "core/application_model.h"
#include "core/player_facts.h"
#include "engine/base/numeric.h"
#include "net/net.h"
#include "platform/analytics/data_collection_manager.h"
#include "platform/sdk_manager.h"
#include "player/model/ban_model.h"
#include "protocol/recharge.pb.h"
#include "protocol/shop.pb.h"
#include "script/hot_fix.h"
#include "shop/model/shop_gems_item.h"
#include "shop/model/shop_model.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"

namespace {

// Rows of the analytics tables.
constexpr int kBuyPressed = 50101;
constexpr int kOrderRequested = 330001;

constexpr int kStorePlatform = 1;

// False means the player has already been shown the reason, so callers just return.
bool MayPayOrTip() {
  const BanModel& bans = BanModel::Instance();
  if (!bans.IsBan(BanType::CHARGE)) return true;
  TipManager::ShowErrorTip(bans.GetBanReason(BanType::CHARGE));
  return false;
}

// While the platform cannot write the login on this device, the account and all that is paid into
// it would be lost with the next start; the store takes no money until it is written.
bool LoginIsKeptOrTip() {
  if (!SDKManager::Instance().IsLoginUnsaved()) return true;
  TipManager::ShowErrorTip("shop_login_unsaved");
  return false;
}

template <class Request>
void Buy(int sn) {
  Request request;
  request.setSn(sn);
  Net::Send(request, true);
}

// Over the window that the purchase was made in, which stays to show what it brought.
void ShowLoading() {
  WindowManager::ShowWindow(WindowType::Window_PurchaseLoading, {}, nullptr,
                            WindowNavigator::kOverOthers);
}

}  // namespace

void ShopNetManager::RequestRechargeOrder(int sn) {
  HOTFIX(nullptr, sn);
  if (!MayPayOrTip() || !LoginIsKeptOrTip()) return;
  msg::CSRequestOrderId request;
  request.setPlatform(kStorePlatform);
  request.setProductSn(sn);
  Net::Send(request, true);
  // Read before the loading window opens, which could otherwise be recorded as the place of
  // purchase.
  ShopModel::Instance().purchaseWindow = WindowManager::CurrentWindow();
  ShowLoading();
  // Kept globally because SCRequestOrderId reads it back for the payment call and for its own
  // analytics row.
  const std::string& purchase = GlobalConstants::Instance().GloablPurchaseGUid =
      CommonUtil::CreateOrderNo();
  DataCollectionManager::Instance().LoadSdkPayData(kOrderRequested, purchase);
}

void ShopNetManager::RequestRechargeOrder(const ShopGemsItem& item) {
  HOTFIX(nullptr, item);
  // The login matters only for store packages. Checking it here as well as in the overload keeps a
  // refused press out of the analytics below.
  if (!MayPayOrTip() || (item.IsSoldInStore() && !LoginIsKeptOrTip())) return;
  item.IsSoldInStore() ? RequestRechargeOrder(item.sn) : Buy<msg::CSBuyNoRechargeGift>(item.sn);
  ExcuteDataCollection(item);
}

void ShopNetManager::RequestVoucherRechargeOrder(const ShopGemsItem& item,
                                                 const Action& gemNotEnoughTip) {
  HOTFIX(nullptr, item, gemNotEnoughTip);
  if (!MayPayOrTip()) return;
  if (!item.IsSoldInStore()) {
    // At a price of "300", 299 gems bring the tip and 300 go on; a price that is no number counts
    // as 0 and passes.
    if (PlayerFacts::Instance().gem() < ParseNumber<int>(item.showPrice).value_or(0))
      return gemNotEnoughTip();
  } else if (item.type != ShopGemsItem::kVouchers &&
             ApplicationModel::Instance().ShopVoucherSwitch()) {
    // Voucher packs never come here, so vouchers cannot pay for vouchers. SCBuy4Voucher closes the
    // loading window.
    Buy<msg::CSBuy4Voucher>(item.sn);
    return ShowLoading();
  }
  RequestRechargeOrder(item);
}

void ShopNetManager::ExcuteDataCollection(const ShopGemsItem& item) {
  HOTFIX(nullptr, item);
  DataCollectionManager& analytics = DataCollectionManager::Instance();
  analytics.EnterPayDataCollection(kBuyPressed, item.productId);
  analytics.SpecialSellBuyCollection(item.sn);
  analytics.SpecialSellShowCollection(item.sn, 0, 0, 0, /*clickBuy=*/1, 0);
}
