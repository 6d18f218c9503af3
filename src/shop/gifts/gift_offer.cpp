/*
 * Gathers the record, row and package of a sale number and works out stock and time left from
 * them. Reread and Clear replace the whole object, so the three parts never mix two sale numbers.
 */
#include "shop/gifts/gift_offer.h"

#include <cmath>

#include "config/tables/conf_sell.h"
#include "engine/base/numeric.h"
#include "engine/text/label.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "shop/model/gift_model.h"
#include "shop/model/shop_model.h"

namespace {

constexpr float kUnderlayWidth = 3;

}  // namespace

void SetUnderlay(Label& label, Color colour) { label.SetGlow(colour, kUnderlayWidth); }

GiftOffer GiftOffer::Read(int sn) {
  HOTFIX_RETURN(nullptr, sn);
  GiftOffer offer;
  offer.sell = ConfSell::Get(sn);
  // Without a row, record and package are not looked up either, and Sn of the result is 0.
  if (!offer.sell) return offer;
  offer.info = GiftModel::Instance().GetGift(sn);
  offer.package = ShopModel::Instance().GetShopGemsItem(sn);
  return offer;
}

int GiftOffer::Sn() const {
  HOTFIX_RETURN(this);
  if (sell) return sell->sn;
  return info ? info->getSn() : 0;
}

int GiftOffer::Stock() const {
  HOTFIX_RETURN(this);
  return IsHeld() ? sell->limitNum - info->getBuyedAmount() : 0;
}

int GiftOffer::SecondsLeft(Rounding rounding) const {
  HOTFIX_RETURN(this, rounding);
  if (!info) return -1;
  const int64_t now = PlayerInfoModel::Instance().CurrentTimestamp();
  // The two ways differ within the last second. With an end at 5500 ms and now at 6, whole seconds
  // give 5 - 6 = -1, ended, while the other way cuts -0.5 to 0, still running.
  if (rounding == Rounding::kWhole) return SaturateCast<int>(info->getDispearTime() / 1000 - now);
  const double left =
      static_cast<double>(info->getDispearTime()) * 0.001 - static_cast<double>(now);
  return SaturateCast<int>(std::trunc(left));
}

GiftOffer GiftOffer::Of(const msg::DGiftInfo& info) {
  HOTFIX_RETURN(nullptr, info);
  return Read(info.getSn());
}

bool GiftOffer::SoldOut() const {
  HOTFIX_RETURN(this);
  return Stock() < 1;
}

void GiftOffer::Reread() {
  HOTFIX(this);
  *this = Read(Sn());
}

void GiftOffer::Clear() {
  HOTFIX(this);
  *this = GiftOffer();
}
