// What follows a purchase: calling the store, reporting the payment and showing the goods.

#include <algorithm>

#include "campaign/reward_box.h"
#include "config/global_constants.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/scene/routine.h"
#include "platform/analytics/data_collection_manager.h"
#include "platform/sdk_manager.h"
#include "protocol/shop.pb.h"
#include "script/hot_fix.h"
#include "shop/gifts/gift_windows.h"
#include "shop/model/gift_chain_model.h"
#include "shop/model/shop_model.h"
#include "shop/params.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/ui_window.h"
#include "util/num_helper.h"

namespace {

// Rows of the analytics tables.
constexpr int kGemsBought = 100000;
constexpr int kVipBought = 100001;
constexpr int kOrderAnswered = 330002;
// Shows a bought package that has no picture of its own.
constexpr char kGiftPicture[] = "icon_recharge_gift";

DataCollectionManager& Analytics() { return DataCollectionManager::Instance(); }
MessageQueueManager& PopUps() { return MessageQueueManager::Instance(); }
bool IsShopOpen() { return WindowManager::IsOpen(WindowType::Window_Shop); }

const char* RefusalKey(int code) {
  switch (code) {
    case 1: return "sell_error_001";
    case 2: return "sell_error_002";
    case 3: return "shop_recharge_not_open";
    case 4:
    case 5: return "sell_error_003";
    default: return nullptr;
  }
}

// What the platform is told was bought: a custom pack of either kind goes by the custom packs'
// common name.
std::string BoughtName(const ShopGemsItem& package) {
  return package.type == ShopGemsItem::kCustom ? Tr("custom_gift_name") : package.GoodsName();
}

void ReportPayment(const ShopGemsItem& package, const std::string& transaction) {
  LogInfo("sdk--------SCRechargeSuccess---payAmount---{}", package.showPrice);
  SDKManager::Instance().SubmitData(SDKConstants::EVENT_PAY, package.showPrice,
                                    package.currenctCode, BoughtName(package), transaction);
}

// The reward window of a package bought, titled by its own name, as offers for gems are: the
// Hero Pack's is the Hero Pack's, not that of the other custom packs.
RewardBoxParam BoughtBox(int sn, const msg::DDropInfo& drop) {
  const ShopPackage package = ShopModel::Instance().GetShopGemsItem(sn);
  return {.FromType = FromType::FROM_GIFT,
          .TitleText = package ? package->GoodsName() : std::string(),
          .DDropInfo = drop};
}

// The shop shows a count at once, unless it is showing one; elsewhere it waits its turn as a
// pop-up.
void ShowCount(int count, int window, Payload param, MessageQueueType pop_up) {
  if (!IsShopOpen()) return PopUps().AddMessage(pop_up, false, Payload::List{count});
  if (!WindowManager::IsOpen(window)) WindowManager::ShowWindow(window, std::move(param));
}

// The windows that show what was bought.
constexpr int kResultWindows[] = {WindowType::Window_SummonBoxGetReward,
                                  WindowType::Window_GetAward, WindowType::Window_GetDiamond,
                                  WindowType::Window_GetVoucher};

bool ResultComing() {
  const std::vector<int>& active = WindowManager::Navigator().ActiveWindows();
  return std::ranges::any_of(kResultWindows,
                             [&](int id) { return std::ranges::find(active, id) != active.end(); });
}

// What a result takes away, the offer it was bought in or the purchase's wait over it, goes only
// once the result shows, so that the bare city never shows between them.
void OnceResultShows(std::function<void()> then) {
  if (!ResultComing()) return then();
  StartRoutine(Owner::Forever(), [then]() -> Routine {
    co_await Until([] {
      return !ResultComing() || std::ranges::any_of(kResultWindows, WindowManager::IsOpen);
    });
    then();
  });
}

// The offer window that a purchase was made in, still open: the window of its last store order,
// or the one on top, which a purchase for gems is made in. Not the shop, nor a wait or a result.
int BoughtIn() {
  constexpr int kWaits[] = {WindowType::Window_SdkPayLoading, WindowType::Window_PurchaseLoading};
  for (const int id : {ShopModel::Instance().purchaseWindow, WindowManager::CurrentWindow()}) {
    if (id <= 0 || !WindowManager::IsOpen(id) ||
        std::ranges::find(kWaits, id) != std::end(kWaits) ||
        std::ranges::find(kResultWindows, id) != std::end(kResultWindows)) {
      continue;
    }
    const Ref<UIWindow> window = WindowManager::GetWindow(id);
    if (window && !window->IsFullScreen()) return id;
  }
  return 0;
}

Ref<UIWindow> OpenWindow(int window) {
  return window > 0 && WindowManager::IsOpen(window) ? WindowManager::GetWindow(window) : nullptr;
}

}  // namespace

void ShopModel::SCRequestOrderId(const msg::SCRequestOrderId& reply) const {
  HOTFIX(this, reply);
  WindowManager::HideWindow(WindowType::Window_PurchaseLoading);
  const std::string purchase = GlobalConstants::Instance().GloablPurchaseGUid;
  std::string status = "success";
  if (const char* key = RefusalKey(reply.getRet())) {
    TipManager::ShowErrorTip(key);
    status = Tr(key);
  } else if (reply.getRet() != 0) {
    LogInfo("sdk-----------SCRequestOrderId--failed---{}", reply.getRet());
    status = "failed";
  } else if (const ShopPackage package = GetShopGemsItem(reply.getProductSn())) {
    LogInfo("sdk------------gppay========{}", package->GoodsName());
    const std::optional<double> amount = ParseNumber<double>(package->showPrice);
    if (!amount) return LogError("Package {} has no usable price", package->sn);
    SDKManager::Instance().GPPay(std::to_string(package->sn), package->productId,
                                 reply.getOrderId(), package->GoodsName(), *amount,
                                 package->currenctCode, purchase);
  }
  Analytics().LoadSdkPayData(kOrderAnswered, purchase, status);
}

void ShopModel::SCRechargeSuccess(const msg::SCRechargeSuccess& push) {
  HOTFIX(this, push);
  const ShopPackage package = GetShopGemsItem(push.getProductSn());
  if (!package)
    return LogInfo("sdk-----------SCRechargeSuccess--failed-, productSn:{}", push.getProductSn());
  const int amount = push.getDiamond();
  if (package->type == ShopGemsItem::kVouchers || package->type == ShopGemsItem::kHiddenVouchers) {
    LogInfo("sdk--------SCRechargeSuccess---get voucher---{}", package->voucherPrice);
    return ShowVouchers(amount);
  }

  Analytics().RechargeCollection(kGemsBought, amount);
  ReportPayment(*package, push.getTransId());
  LogInfo("sdk-----------SCRechargeSuccess--success-{}-----{}", amount, push.getTransId());
  if (amount > 0) SDKManager::Instance().CurrencyChange(amount, package->GoodsName());
  gemQueue.push_back(amount);
  if (!IsShopOpen()) {
    PopUps().AddMessage(MessageQueueType::BuyGemSuccess);
  } else if (!WindowManager::IsOpen(WindowType::Window_GetDiamond)) {
    WindowManager::ShowWindow(WindowType::Window_GetDiamond);
  }
}

void ShopModel::EndPayWaitOnceShown() {
  HOTFIX(this);
  OnceResultShows([] { SDKManager::Instance().OnPurchaseCredited(); });
}

void ShopModel::ShowVouchers(int count) {
  HOTFIX(this, count);
  // The open shop waits for the vouchers to fly into its counter, unless it shows a count already.
  if (IsShopOpen() && !WindowManager::IsOpen(WindowType::Window_GetVoucher)) {
    isShowingVoucherAnim = true;
  }
  ShowCount(count, WindowType::Window_GetVoucher, GetVoucherParam{count},
            MessageQueueType::BuyVoucherSuccess);
}

void ShopModel::AddGiftQueue(const msg::SCRechargeSuccessVipAndGift& push) {
  HOTFIX(this, push);
  giftQueue.push_back(push);
  // Bought in an offer window, or in any window still open that the order was placed from, which
  // stays to show what follows, or while the purchase's wait still stands over where it was made:
  // the result shows there at once, rather than once the player is idle, and the wait stands until
  // it does, so that nothing looks as if the purchase had gone astray.
  const bool awaited = WindowManager::IsOpen(WindowType::Window_SdkPayLoading);
  const bool where_bought = awaited || gift_windows::Find(WindowManager::CurrentWindow()) ||
                            (purchaseWindow > 0 && WindowManager::IsOpen(purchaseWindow));
  if (giftQueue.size() == 1 && where_bought) {
    confirmsAwaitedPurchase = awaited;
    if (!awaited) SDKManager::Instance().OnPurchaseCredited();
    return ShowNextGiftWindow();
  }
  SDKManager::Instance().OnPurchaseCredited();
  PopUps().AddMessage(MessageQueueType::BuyGiftSuccess);
}

void ShopModel::ShowNextGiftWindow() {
  HOTFIX(this);
  if (giftQueue.empty()) return PopUps().RemoveMessage(MessageQueueType::BuyGiftSuccess);
  const bool ends_wait = std::exchange(confirmsAwaitedPurchase, false);
  Delay(1, {this, [this, push = giftQueue.front(), ends_wait] {
              SCRechargeSuccessVipAndGift(push);
              if (ends_wait) EndPayWaitOnceShown();
            }});
  giftQueue.pop_front();
}

void ShopModel::SCRechargeSuccessVipAndGift(const msg::SCRechargeSuccessVipAndGift& push) const {
  HOTFIX(this, push);
  const ShopPackage package = GetShopGemsItem(push.getProductSn());
  if (!package) return;
  if (package->type == ShopGemsItem::kVip) {
    Analytics().RechargeVipCollection(kVipBought, package->sn);
    ReportPayment(*package, push.getTransId());
  } else if (package->IsGift() || package->type == ShopGemsItem::kCustom) {
    ReportPayment(*package, push.getTransId());
    ShowSoldGift(package->sn, push.dropinfo());
    if (package->IsGift())
      OnceResultShows([] { WindowManager::HideWindow(WindowType::Window_NewbieGift); });
  }
}

void ShopModel::OnSCBuyNoRechargeGift(const msg::SCBuyNoRechargeGift& reply) const {
  HOTFIX(this, reply);
  const ShopPackage package = GetShopGemsItem(reply.getSn());
  // A custom package priced at nothing comes this way too, and shows what it paid as a bought one.
  const bool shows_drop = package && (package->IsGift() || package->type == ShopGemsItem::kCustom);
  if (!reply.getResult() || !shows_drop) return;
  ReportPayment(*package, "");
  ShowSoldGift(package->sn, reply.dropinfo());
}

void ShopModel::ShowSoldGift(int sn, const msg::DDropInfo& drop) {
  HOTFIX(nullptr, sn, drop);
  Analytics().SpecialSellShowCollection(sn, 0, 0, 0, 0, /*sellComplete=*/1);
  // A package that pays over the days to come, as the seven-day gift does, brings nothing now:
  // its purchase is confirmed by name and picture, where a reward window would list nothing.
  if (DropLines(drop).empty() && drop.getMine() <= 0) return Instance().ShowBoughtPackage(sn);
  // Over the offer it was bought in, which then shows its new stock or the next offer. A purchase
  // leaves that window open, but while the reward stands for it, it is out of sight: the player
  // sees one window, and one close button.
  const int offer = BoughtIn();
  ShowRewardBox(BoughtBox(sn, drop), WindowNavigator::kOverOthers);
  if (offer == 0) return;
  OnceResultShows([offer] {
    const Ref<UIWindow> window = OpenWindow(offer);
    if (!window || !std::ranges::any_of(kResultWindows, WindowManager::IsOpen)) return;
    window->KeepOutOfSight(true);
    Instance().coveredOffer = offer;
  });
}

void ShopModel::ShowBoughtPackage(int sn) {
  HOTFIX(this, sn);
  const ShopPackage package = GetShopGemsItem(sn);
  const std::string picture =
      package && !package->rechargeImage.empty() ? package->rechargeImage : kGiftPicture;
  const Action done(this, [this] {
    WindowManager::HideWindow(WindowType::Window_GetAward);
    ShowNextResultAfter(WindowType::Window_GetAward);
  });
  WindowManager::ShowWindow(WindowType::Window_GetAward,
                            GetAwardParam{.Title = Tr("putchase_completed_txt"),
                                          .IconType = IconType::Shop,
                                          .IconName = picture,
                                          .Count = NumHelper::ToNumberString(1),
                                          .Action_Confirm = done,
                                          .Name = package ? package->GoodsName() : std::string()},
                            nullptr, WindowNavigator::kOverOthers);
}

void ShopModel::ShowNextResultAfter(int window) {
  HOTFIX(this, window);
  if (const Ref<UIWindow> offer = OpenWindow(std::exchange(coveredOffer, 0)))
    offer->KeepOutOfSight(false);
  if (giftQueue.empty()) return PopUps().CheckMessageQueue(window);
  ShowNextGiftWindow();
}

void ShopModel::SCBuy4Voucher(const msg::SCBuy4Voucher& reply) const {
  HOTFIX(this, reply);
  WindowManager::HideWindow(WindowType::Window_PurchaseLoading);
  if (!reply.getResult()) {
    return LogError("SCBuy4Voucher error, errorCode is {}, Sn is {}", reply.getErrorCode(),
                    reply.getSn());
  }
  if (reply.getDropInfo()) {
    LogInfo("SCBuy4Voucher ====== Sn:{}", reply.getSn());
    return ShowRewardBox(BoughtBox(reply.getSn(), reply.dropinfo()));
  }
  if (!reply.getDiamondInfo()) return;
  const ShopPackage package = GetShopGemsItem(reply.getDiamondInfo()->getSn());
  if (!package) return LogInfo("SCBuy4Voucher GetDiamond  Fail ====== gemsItem is null");
  LogInfo("SCBuy4Voucher GetDiamond ====== Sn:{}", package->sn);
  LogInfo("SCBuy4Voucher GetDiamond ====== voucherPrice:{}", package->voucherPrice);
  const int gems = SaturateCast<int>(reply.getDiamondInfo()->getDiamondNum());
  if (gems < 1) return;
  SDKManager::Instance().CurrencyChange(gems, package->GoodsName());
  ShowCount(gems, WindowType::Window_VoucherGetDiamond, VoucherGetDiamondParam{gems},
            MessageQueueType::VoucherBuyGemSuccess);
}
