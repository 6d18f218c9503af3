// What can be bought, the VIP's times, and the results of purchases that wait to be shown.
// shop_net_manager.h begins a purchase; the goods only ever come with the server's push.
#pragma once

#include <deque>
#include <vector>

#include "assets/icons/icon_type.h"
#include "core/singleton.h"
#include "protocol/messages_fwd.h"
#include "protocol/recharge.pb.h"
#include "shop/model/shop_gems_item.h"

// Where the player's VIP stands, by its times and the server's clock.
enum class VipState { None, Vip, VipInvalid, VipInvalided };

class ShopModel final : public Singleton<ShopModel> {
 public:
  // ---- Packages, by priority

  ShopPackage GetShopGemsItem(int sn) const;
  std::vector<ShopPackage> GetShopGemsItems() const;
  std::vector<ShopPackage> GetShopVoucherItems() const;

  void SCRechargePackageList(const msg::SCRechargePackageList& list);
  // The packages whose first purchase is doubled. An empty list changes nothing.
  void OnSCDoubleRewardUpdate(std::vector<int> sns);

  // ---- VIP, in seconds. Its days are counted back from its end

  static int VipMaxDays();
  static int64_t GetVipRemainTime();
  // Until the next day's reward.
  static int GetVipReceiveTime();
  // -1 once it has ended.
  static int GetVipRemainDay();
  static bool IsVipReceive();
  // It is about to end; it has just ended.
  static bool IsVipInvalid();
  static bool IsVipInvalided();
  static VipState GetVipState();
  static void CSObtainVipDailyReward();
  static void SCObtainVipDailyReward(const msg::SCObtainVipDailyReward& reply);

  // ---- Entries of the shop table, which cost gems. `num` is the amount to show

  void CSBuyShopItem(int sn, IconType iconType, std::string iconName, int num, int count,
                     int costGemcount);
  void SCBuyShopItemResult();
  // Shows that the hero bag has grown by RemainBuyHeroCapacity, which it uses up.
  void ShowHeroBagExtension();
  static void CSIsMeetTolvuPay();

  // ---- Results of purchases

  void SCRequestOrderId(const msg::SCRequestOrderId& reply) const;
  void SCRechargeSuccess(const msg::SCRechargeSuccess& push);
  void AddGiftQueue(const msg::SCRechargeSuccessVipAndGift& push);
  // Shows the oldest queued gift a second from now.
  void ShowNextGiftWindow();
  // The game server's credit of the purchase under way has come: its wait ends, once the result
  // that shows where it was made is open.
  void EndPayWaitOnceShown();
  void SCRechargeSuccessVipAndGift(const msg::SCRechargeSuccessVipAndGift& push) const;
  void OnSCBuyNoRechargeGift(const msg::SCBuyNoRechargeGift& reply) const;
  void SCBuy4Voucher(const msg::SCBuy4Voucher& reply) const;
  // Reports the offer as sold, and opens its reward.
  static void ShowSoldGift(int sn, const msg::DDropInfo& drop);
  // Confirms the purchase of a package that brought nothing at once.
  void ShowBoughtPackage(int sn);
  // Once a purchase's result window closes: the next result, or the next pop-up.
  void ShowNextResultAfter(int window);

  // ---- Bodies, if any, are the script layer's; the client calls neither

  void getAward();
  void ResetGoodsInfoBySDK();

  std::string payCallbackUrl;
  std::vector<ShopPackage> shopGemsItems;
  std::deque<int> gemQueue;
  std::deque<msg::SCRechargeSuccessVipAndGift> giftQueue;
  // The window that the last store order was placed from: while it is open, what the order
  // brought shows over it at once.
  int purchaseWindow = 0;
  // The offer window that the reward of a purchase made in it stands for, out of sight until the
  // reward closes.
  int coveredOffer = 0;
  // The next gift result to show answers the purchase whose wait still stands; the wait ends as
  // the result shows.
  bool confirmsAwaitedPurchase = false;
  int RemainBuyHeroCapacity = 0;
  // Vouchers are flying into the open shop, whose counter waits for them.
  bool isShowingVoucherAnim = false;

 private:
  struct PendingBuy {
    int shopSn = 0;
    IconType iconType{};
    std::string iconName;
    int count = 0;
    int costgemcount = 0;
  };

  std::vector<ShopPackage> OfType(int type) const;
  void UpdateShopGemsItemsDoubleState() const;
  void ShowVouchers(int count);

  std::vector<int> doubled_;
  PendingBuy pending_;
};
