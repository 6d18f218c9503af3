// The packages, the VIP's times and the shop table's entries.

#include "shop/model/shop_model.h"

#include <algorithm>

#include "battle/model/edit_team_new_model.h"
#include "config/config_extend.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_recharge_package.h"
#include "config/tables/conf_recharge_price.h"
#include "config/tables/conf_shop.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "heroes/params.h"
#include "net/net.h"
#include "platform/sdk_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/player_services.pb.h"
#include "protocol/shop.pb.h"
#include "script/hot_fix.h"
#include "shop/params.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "util/num_helper.h"

namespace {

// Values of the shop table's typeId. SCBuyShopItemResult gives 5 and 6 a window or tip of their
// own; the other types share the award window.
enum ShopEntryType { kHeroBag = 5, kExtraTeam = 6, kItem = 8 };

// Must stay in step with the overload for the server's record below: a field left out of either
// list silently keeps its default. The voucher count is the one whose source names differ, bondNum
// here and VoucherNum there.
ShopGemsItem From(const ConfRechargePackage& row) {
  return {.sn = row.sn,
          .type = row.type,
          .name = row.name,
          .desc = row.desc,
          .rechargeImage = row.rechargeImage,
          .bgImage = row.bgImage,
          .layout = row.layout,
          .priority = row.priority,
          .sellType = row.sellType,
          .priceId = row.priceId,
          .showPrice = row.showPrice,
          .coinNumber = row.coinNumber,
          .labelDesc = row.labelDesc,
          .labelColor = row.labelColor,
          .discount = row.discount,
          .limitType = row.limitType,
          .limitNum = row.limitNum,
          .dropId = row.dropId,
          .allianceGift = row.allianceGift,
          .voucherCount = row.bondNum};
}

ShopGemsItem From(const msg::DRechargePackage& record) {
  return {.sn = record.getSn(),
          .type = record.getType(),
          .name = record.getName(),
          .desc = record.getDesc(),
          .rechargeImage = record.getRechargeImage(),
          .bgImage = record.getBgImage(),
          .layout = record.getLayout(),
          .priority = record.getPriority(),
          .sellType = record.getSellType(),
          .priceId = record.getPriceId(),
          .showPrice = record.getShowPrice(),
          .coinNumber = record.getCoinNumber(),
          .labelDesc = record.getLabelDesc(),
          .labelColor = record.getLabelColor(),
          .discount = record.getDiscount(),
          .limitType = record.getLimitType(),
          .limitNum = record.getLimitNum(),
          .dropId = record.getDropId(),
          .allianceGift = record.getAllianceGift(),
          .voucherCount = record.getVoucherNum()};
}

// Fills in the price fields, which neither source of packages carries. The dollar text is only a
// start: a showPrice of 4.99 gives "US$4.99" until the store's own price is known.
ShopPackage Priced(ShopGemsItem item) {
  item.uiPrice = "US$" + item.showPrice;
  // The price id is text. If it isn't a number or has no row, the package is still made, with an
  // empty product id and voucher price.
  const std::optional<int> price_sn = ParseNumber<int>(item.priceId);
  if (const auto price = price_sn ? ConfRechargePrice::Get(*price_sn) : nullptr) {
    item.iapName = price->iapName;
    item.productId = price->googleProductId;
    item.voucherPrice = std::to_string(price->bondPrice);
  }
  return std::make_shared<ShopGemsItem>(std::move(item));
}

// Text that is not a number counts as 0, so a caller that divides by a constant has to test it
// first, as those of VipDay do.
int Constant(std::string_view key) {
  return ParseNumber<int>(ConfigExtend::GetString(key)).value_or(0);
}

int VipDay() { return Constant("VIP_GET_REWARD_TIME"); }

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

// Negative once the VIP has ended.
int64_t UntilVipEnds() { return PlayerModel::Instance().VipExpireTime() - Now(); }

}  // namespace

bool ShopGemsItem::IsDouble() const {
  HOTFIX_RETURN(this);
  // Both must hold: the server has listed the package, and the event as a whole is open.
  return isDouble && ApplicationModel::Instance().IsFirstDoubleOpen();
}

std::string ShopGemsItem::GoodsName() const {
  HOTFIX_RETURN(this);
  return Tr(name, coinNumber);
}

ShopPackage ShopModel::GetShopGemsItem(int sn) const {
  HOTFIX_RETURN(this, sn);
  // The projection reaches the field through the shared pointer. An unknown number gives null,
  // which callers have to expect.
  const auto found = std::ranges::find(shopGemsItems, sn, &ShopGemsItem::sn);
  return found == shopGemsItems.end() ? nullptr : *found;
}

std::vector<ShopPackage> ShopModel::OfType(int type) const {
  HOTFIX_RETURN(this, type);
  // Copies the pointers, not the packages: the caller may reorder or trim its list freely, but a
  // change to a package is seen by all its holders.
  std::vector<ShopPackage> packages = shopGemsItems;
  std::erase_if(packages, [type](const ShopPackage& each) { return each->type != type; });
  return packages;
}

void ShopModel::SCRechargePackageList(const msg::SCRechargePackageList& list) {
  HOTFIX(this, list);
  payCallbackUrl = list.getPayCallbackUrl();
  shopGemsItems.clear();
  // One generic lambda serves both sources; the overload of From that fits the element does the
  // conversion.
  const auto add_all = [this](std::string_view source, const auto& packages) {
    LogInfo("SCRechargePackageList  from {}", source);
    for (const auto& package : packages) shopGemsItems.push_back(Priced(From(package)));
  };
  // An empty list from the server means that the game's own table is used, so the shop still has
  // packages to offer.
  list.getPackageList().empty() ? add_all("local", ConfRechargePackage::array())
                                : add_all("server", list.getPackageList());
  // The packages have just been built with isDouble false, so the list of doubled ones, which may
  // have arrived earlier, is applied again.
  UpdateShopGemsItemsDoubleState();
  // Stable, so packages of equal priority keep the order of the table or of the server's list.
  std::ranges::stable_sort(shopGemsItems, {}, &ShopGemsItem::priority);

  // Comes last, because the store's prices are meant for the packages just built. When the SDK has
  // no price list yet, the dollar prices stand.
  const std::string store_prices = SDKManager::Instance().GetGoodsPriceList();
  if (!store_prices.empty()) SDKManager::Instance().OnGetGoodListSuccess(store_prices);
}

// Kept sorted, so that each package is looked up in it rather than counted through it.
void ShopModel::OnSCDoubleRewardUpdate(std::vector<int> sns) {
  HOTFIX(this, sns);
  std::ranges::sort(sns);
  doubled_ = std::move(sns);
  UpdateShopGemsItemsDoubleState();
}

void ShopModel::UpdateShopGemsItemsDoubleState() const {
  HOTFIX(this);
  if (doubled_.empty()) return;
  // Writes false as well as true, so a package that has left the list loses its mark. The binary
  // search relies on the sorting in OnSCDoubleRewardUpdate. The method can be const because it
  // changes the packages, not the list of pointers.
  for (const ShopPackage& package : shopGemsItems)
    package->isDouble = std::ranges::binary_search(doubled_, package->sn);
  Notify(ApplicationCMD::Shop_GEM_Doubel_State_Change);
}

int ShopModel::VipMaxDays() {
  HOTFIX_RETURN(nullptr);
  return Constant("VIP_MAX_TIME");
}

int64_t ShopModel::GetVipRemainTime() {
  HOTFIX_RETURN(nullptr);
  return std::max<int64_t>(UntilVipEnds(), 0);
}

// Seconds until the current VIP day ends. These days are counted back from the expiry, not from
// midnight: with a day of 86400 and 200000 left, two full days drop out and 27200 remain. Without
// a valid day length it is the whole time left.
int ShopModel::GetVipReceiveTime() {
  HOTFIX_RETURN(nullptr);
  return SaturateCast<int>(VipDay() > 0 ? GetVipRemainTime() % VipDay() : GetVipRemainTime());
}

int ShopModel::GetVipRemainDay() {
  HOTFIX_RETURN(nullptr);
  if (UntilVipEnds() < 1) return -1;
  // Rounds up, so a day that has begun counts in full: with a day of 86400, 86400 seconds left are
  // 1 day and 86401 are 2. An ended VIP has returned -1 above, so 0 never comes out.
  return VipDay() > 0 ? SaturateCast<int>((UntilVipEnds() + VipDay() - 1) / VipDay()) : 1;
}

bool ShopModel::IsVipReceive() {
  HOTFIX_RETURN(nullptr);
  // Steps back from the end of the current VIP day by a day's length. With 27200 seconds to go of
  // 86400, it began 59200 seconds ago; a reward taken before that leaves today's still to be
  // claimed.
  const int64_t day_began = int64_t{Now()} + GetVipReceiveTime() - VipDay();
  return UntilVipEnds() > 0 && PlayerModel::Instance().LastVipRewardTime() < day_began;
}

// True while the VIP still runs but is close to its end: with a limit of 3600, 3000 seconds left
// qualify and 4000 don't.
bool ShopModel::IsVipInvalid() {
  HOTFIX_RETURN(nullptr);
  return UntilVipEnds() >= 0 && UntilVipEnds() <= Constant("VIP_INVALID_TIME");
}

// The mirror image for a VIP that has just ended: it holds until the limit has passed since the
// expiry. At exactly 0 both tests are true, and GetVipState lets IsVip decide between them.
bool ShopModel::IsVipInvalided() {
  HOTFIX_RETURN(nullptr);
  return UntilVipEnds() <= 0 && -UntilVipEnds() <= Constant("VIP_INVALIDED_TIME");
}

VipState ShopModel::GetVipState() {
  HOTFIX_RETURN(nullptr);
  if (PlayerModel::Instance().IsVip()) return IsVipInvalid() ? VipState::VipInvalid : VipState::Vip;
  return IsVipInvalided() ? VipState::VipInvalided : VipState::None;
}

void ShopModel::CSObtainVipDailyReward() {
  HOTFIX(nullptr);
  // The gems come in the player's record ahead of the answer: the counter keeps its amount until
  // they have flown to it from the pet.
  NotifyImmediate(ApplicationCMD::RemoveRefreshTokenNotify);
  Net::Send(msg::CSObtainVipDailyReward(), true);
}

void ShopModel::SCObtainVipDailyReward(const msg::SCObtainVipDailyReward& reply) {
  HOTFIX(nullptr, reply);
  // A refusal ends here: no gems fly, and the second notification isn't sent either.
  if (!reply.getResult()) return;
  Notify(ApplicationCMD::RemoveRefreshTokenNotify);
  Notify(ApplicationCMD::HARVEST_Gem, reply);
}

void ShopModel::CSBuyShopItem(int sn, IconType iconType, std::string iconName, int num, int count,
                              int costGemcount) {
  HOTFIX(this, sn, iconType, iconName, num, count, costGemcount);
  // Kept because the reply is handled without its contents: the result window, the table row and
  // the spending report are all built from this. The count goes to the server alone, while num is
  // the amount that the window shows.
  pending_ = {sn, iconType, std::move(iconName), num, costGemcount};
  msg::CSBuyShopItem request;
  request.setSn(sn);
  request.setCount(count);
  Net::Send(request, true);
}

void ShopModel::SCBuyShopItemResult() {
  HOTFIX(this);
  const auto entry = ConfShop::Get(pending_.shopSn);
  // An entry without a name of its own sells an item: its value is then the item's number, which
  // gives the name here and the ItemSn of the award window below.
  const std::string& goods =
      entry->shopName.empty() ? ConfItem::Get(entry->value)->name : entry->shopName;
  // Negative, since the gems are spent: a cost of 100 is reported as -100.
  SDKManager::Instance().CurrencyChange(-pending_.costgemcount, goods);
  if (entry->typeId == kHeroBag) {
    ShowHeroBagExtension();
  } else if (entry->typeId == kExtraTeam) {
    constexpr float kTipHeight = 200;
    const int teams = static_cast<int>(EditTeamNewModel::Instance().normalTeamList.size());
    // The text takes the number of teams before and after: with 4 in the list it gets 3 and 4, so
    // the new team has to be in the list by now.
    TipManager::ShowErrorTip(Tr("shop_extra_team_tips_001", teams - 1, teams), kTipHeight, false);
  } else {
    // Items and resources alike: each purchase is confirmed where it was made, with what it
    // brought, energy included, whose bar the shop does not show.
    WindowManager::ShowWindow(WindowType::Window_GetAward,
                              GetAwardParam{.Title = Tr("putchase_completed_txt"),
                                            .IconType = pending_.iconType,
                                            .IconName = pending_.iconName,
                                            .Count = NumHelper::ToNumberString(pending_.count),
                                            .Name = Tr(goods),
                                            .ItemSn = entry->shopName.empty() ? entry->value : 0});
  }
}

void ShopModel::ShowHeroBagExtension() {
  HOTFIX(this);
  constexpr int kUsualExtension = 5;
  // Reads the amount and resets it in one step, so that it serves one purchase only. With a size
  // of 50 and 10 bought the window gets 50 and 60; if no amount is set for the next purchase, the
  // usual 5 are added.
  const int bought = std::exchange(RemainBuyHeroCapacity, 0);
  const int size = PlayerModel::Instance().MaxHeroBagNum();
  WindowManager::ShowWindow(
      WindowType::Window_ExtenHeroBag,
      ExtenHeroBagParam{size, size + (bought > 0 ? bought : kUsualExtension)});
}

void ShopModel::CSIsMeetTolvuPay() {
  HOTFIX(nullptr);
  Net::Send(msg::CSIsMeetTolvuPay(), false);
}

void ShopModel::getAward() { HOTFIX(this); }

void ShopModel::ResetGoodsInfoBySDK() { HOTFIX(this); }

// Lists packages of type 1 alone; the order by priority carries over, since OfType only removes
// entries.
std::vector<ShopPackage> ShopModel::GetShopGemsItems() const {
  HOTFIX_RETURN(this);
  return OfType(ShopGemsItem::kGems);
}

std::vector<ShopPackage> ShopModel::GetShopVoucherItems() const {
  HOTFIX_RETURN(this);
  return OfType(ShopGemsItem::kVouchers);
}
