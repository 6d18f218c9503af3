/*
 * Holds the player's offers in the order they came and answers queries by matching each offer with
 * its row in the Sell table. The server's messages are the source of changes: a full list replaces
 * the offers, and an update adds, changes and removes some. Offers that become known go through
 * the pop-up check, which remembers in the preferences when a kind was last announced. The show
 * lists, the announced offers, the avatar stalls and the first-purchase state are kept alongside,
 * each fed by its own message or part of one. Listeners are notified once the new state is in
 * place.
 */
#include "shop/model/gift_model.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "config/tables/conf_drops.h"
#include "config/tables/conf_head_photo.h"
#include "config/tables/conf_sell.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "engine/base/format.h"
#include "engine/storage/preferences.h"
#include "hotupdate/script.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "shop/model/offer_pop_ups.h"
#include "shop/model/shop_model.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

// Written as the type of the bonuses that BestDrop builds.
enum BonusType { kItem = 2, kHero = 3, kTroop = 4 };
enum HeadPhotoType { kBackground = 1, kAvatar = 2, kPin = 3 };

bool IsOfKind(const ConfSell& row, int type, std::optional<int> subtype) {
  // Without a subtype the row's own is compared with itself, so any subtype matches.
  return row.type == type && row.subtype == subtype.value_or(row.subtype);
}

// With `checkDiffTime`, only when the kind has not been announced for its pushTime. An offer
// bought up has nothing left to show.
void CheckAddMessageTip(const msg::DGiftInfo& offer, bool checkDiffTime) {
  const auto row = ConfSell::Get(offer.getSn());
  // Returns before the time is stored, so an offer without a row or bought up does not silence
  // others of its kind.
  if (!row || offer.getBuyedAmount() >= row->limitNum) return;
  const std::string key =
      Format("GigtMessageTip_{0}_{1}_{2}", PlayerFacts::Instance().id(), row->type, row->subtype);
  const int now = PlayerInfoModel::Instance().CurrentTimestamp();
  // With a pushTime of 3600 and a last announcement at 1000, 4600 is still quiet and 4601
  // announces. The wider type keeps the subtraction from overflowing.
  if (checkDiffTime && int64_t{now} - Service<Preferences>().GetInt(key) <= row->pushTime) return;
  // Stored for unconditional announcements too, so one made by an update counts against the next
  // full list. Two offers of one kind in the same full list share the key, and the second normally
  // finds the time just written.
  Service<Preferences>().SetInt(key, now);
  if (const auto pop_up = PopUpOf(static_cast<GiftType>(row->type))) {
    MessageQueueManager::Instance().AddMessage(*pop_up);
  } else {
    // Kinds for which PopUpOf has no pop-up are passed to the script.
    CallScript("Hot_Project.HotGiftModel.CheckAddMessageTip", row->type, row->sn);
  }
}

// Where each held offer is in the list, by its sn.
using Places = std::unordered_map<int, size_t>;

// Adds an offer that is not held yet, or replaces the one held when `replace` says so. False for
// one already held.
bool Hold(GiftModel::Offers& held, Places& places, const msg::DGiftInfo& offer, bool replace) {
  // The size is read before the push, so it is the new offer's place. For an offer already held,
  // emplace changes nothing and returns the old place.
  const auto [place, added] = places.emplace(offer.getSn(), held.size());
  if (added) {
    held.push_back(offer);
  } else if (replace) {
    // Replacing in place keeps the order of arrival and leaves the other entries of `places`
    // right.
    held[place->second] = offer;
  }
  return added;
}

// Takes the upper end where the table gives a range. Amounts that are not positive are left unset
// rather than set to zero.
msg::DDropInfo BestDrop(const ConfDrops& row) {
  msg::DDropInfo drop;
  if (row.gemMax > 0) drop.setDiamond(row.gemMax);
  if (row.exp > 0) drop.setExp(row.exp);
  if (row.foodMax > 0) drop.setFood(row.foodMax);
  if (row.ironMax > 0) drop.setIron(row.ironMax);
  if (row.farmerMax > 0) drop.setFarmer(row.farmerMax);
  if (row.aetherOreMax > 0) drop.setMine(row.aetherOreMax);
  const auto add = [&](BonusType type, const auto& sns, const auto& amounts) {
    // Numbers and amounts are paired by position, so the amounts must be at least as many. Items
    // {5, 9} with amounts {1, 3} become the bonuses (2, 5, 1) and (2, 9, 3).
    for (std::size_t i = 0; i < sns.size(); ++i) {
      msg::DBonus& bonus = *drop.add_bonus();
      bonus.setType(type);
      bonus.setAmountType(sns[i]);
      bonus.setAmount(amounts.at(i));
    }
  };
  add(kItem, row.sureItem, row.itemNum);
  add(kHero, row.sureHero, row.sureHeroNum);
  add(kTroop, row.sureTroop, row.sureTroopNum);
  return drop;
}

}  // namespace

GiftModel::Offer GiftModel::GetGift(int sn) const {
  HOTFIX_RETURN(this, sn);
  const auto found = std::ranges::find(giftDict, sn, &msg::DGiftInfo::getSn);
  // The caller gets a copy; changing it does not touch the held offer.
  return found == giftDict.end() ? Offer() : *found;
}

GiftModel::Offer GiftModel::GetGiftByTypeValue(int type) const {
  HOTFIX_RETURN(this, type);
  const Offers offers = Where([type](const ConfSell& row) { return row.type == type; });
  return offers.empty() ? Offer() : offers.front();
}

GiftModel::Offers GiftModel::GetGiftInfoList(int type, std::optional<int> subtype) const {
  HOTFIX_RETURN(this, type, subtype);
  Offers offers = Where([&](const ConfSell& row) { return IsOfKind(row, type, subtype); });
  // Offers of equal priority stay in the order they came. The row can be read without a test
  // because Where has already dropped offers that lack one.
  std::ranges::stable_sort(
      offers, {}, [](const auto& offer) { return ConfSell::Get(offer.getSn())->priority; });
  return offers;
}

GiftModel::Offers GiftModel::GetLeftGift() const {
  HOTFIX_RETURN(this);
  return Where([](const ConfSell& row) { return row.position <= 1; });
}

GiftModel::Offers GiftModel::GetRightGift() const {
  HOTFIX_RETURN(this);
  return Where([](const ConfSell& row) { return row.position == 2; });
}

std::vector<int> GiftModel::GetShowGiftListBysubtype(int type, std::optional<int> subtype) const {
  HOTFIX_RETURN(this, type, subtype);
  // A copy, so the filter below leaves the stored lists alone. The flat list mixes kinds, which is
  // why the filter runs on it as well; the order stays ascending.
  std::vector<int> sns =
      giftShowInfosPlusDic.contains(type) ? giftShowInfosPlusDic.at(type) : giftShowList;
  std::erase_if(sns, [&](int sn) {
    return !ConfSell::Get(sn) || !IsOfKind(*ConfSell::Get(sn), type, subtype);
  });
  return sns;
}

std::optional<msg::DDropInfo> GiftModel::GetGiftDrop(int sn) const {
  HOTFIX_RETURN(this, sn);
  // The server's reward is asked for first and never stored, so it prevails as soon as an offer
  // brings one, even after a reward was built from the tables.
  if (const Offer offer = GetGift(sn); offer && offer->getDropInfo()) return offer->dropinfo();
  if (const auto built = giftDropDict.find(sn); built != giftDropDict.end()) return built->second;
  const auto sale = ConfSell::Get(sn);
  const auto drop = sale ? ConfDrops::Get(sale->dropId) : nullptr;
  // Nothing is remembered for a missing row, so the next call looks again.
  if (!drop) return std::nullopt;
  return giftDropDict[sn] = BestDrop(*drop);
}

std::vector<int> GiftModel::GetWillOpenSnList() const {
  HOTFIX_RETURN(this);
  std::vector<int> sns;
  // Before the first announcement there is no map at all, and the answer is an empty list.
  if (!willOpenGiftDict) return sns;
  for (const auto& [sn, time] : *willOpenGiftDict) sns.push_back(sn);
  return sns;
}

// A list that the message leaves empty stays as it was, and so does a kind that it does not name.
void GiftModel::TakeShowLists(const auto& message) {
  HOTFIX(this, message);
  if (!message.getGiftShowInfos().empty()) {
    giftShowList.assign(message.getGiftShowInfos().begin(), message.getGiftShowInfos().end());
    std::ranges::sort(giftShowList);
  }
  // Collected first, so that each kind named is replaced as a whole. If the message names kind 3
  // with 9 and then 4, that kind's list becomes {4, 9}, whatever it held before.
  std::map<int, std::vector<int>> by_kind;
  for (const auto& shown : message.getGiftShowInfosPlus())
    by_kind[shown.getGiftType()].push_back(shown.getSn());
  for (auto& [kind, sns] : by_kind) {
    std::ranges::sort(sns);
    giftShowInfosPlusDic[kind] = std::move(sns);
  }
}

void GiftModel::OnSCGiftInit(const msg::SCGiftInit& init) {
  HOTFIX(this, init);
  giftDict.clear();
  giftShowInfosPlusDic.clear();
  Places places;
  OfferPopUps::Instance().BeginAnnouncements();
  for (const msg::DGiftInfo& offer : init.getGiftInfos()) {
    // Should the list repeat an offer, the later record replaces the earlier one.
    Hold(giftDict, places, offer, true);
    // Keeps to pushTime, so that receiving the full list again does not bring back pop-ups shown a
    // short while ago.
    CheckAddMessageTip(offer, true);
  }
  OfferPopUps::Instance().EndAnnouncements();
  TakeShowLists(init);
  // Comes last, so that listeners find both the offers and the show lists renewed.
  Notify(ApplicationCMD::MAIN_UI_GIFT_UPDATE);
}

// Held offers are found through an index of their places, so that a long update takes one pass.
void GiftModel::OnSCGiftUpdate(const msg::SCGiftUpdate& update) {
  HOTFIX(this, update);
  Places places;
  for (size_t i = 0; i < giftDict.size(); ++i) places.emplace(giftDict[i].getSn(), i);
  const auto hold = [&](const msg::DGiftInfo& offer, bool replace) {
    return Hold(giftDict, places, offer, replace);
  };
  for (const msg::DGiftInfo& offer : update.getAdds()) {
    // An added offer that is already held is neither replaced nor announced again.
    if (!hold(offer, false)) continue;
    // A newly granted offer is announced whatever the time since the last of its kind.
    CheckAddMessageTip(offer, false);
    const auto row = ConfSell::Get(offer.getSn());
    if (row && row->type == static_cast<int>(GiftType::BattlePassTwoOverExpGift)) {
      Notify(ApplicationCMD::BATTLEPASSTWO_SHOWOVEREXPGIFT);
    }
  }
  // A change to an offer that is not held adds it, but without a pop-up.
  for (const msg::DGiftInfo& offer : update.getMods()) hold(offer, true);
  // Must follow the adds and changes: erasing shifts the offers, after which `places` no longer
  // fits and `hold` must not be used. An offer both added and removed by one message ends up
  // removed.
  if (!update.getDels().empty()) {
    const std::unordered_set<int> gone(update.getDels().begin(), update.getDels().end());
    std::erase_if(giftDict, [&](const auto& offer) { return gone.contains(offer.getSn()); });
  }
  TakeShowLists(update);
  Notify(ApplicationCMD::MAIN_UI_GIFT_UPDATE);
}

void GiftModel::OnSCGiftWillOpenInit(const msg::SCGiftWillOpenInit& init) {
  HOTFIX(this, init);
  // Replaces the earlier announcements with an empty map, so those that the message does not
  // repeat are forgotten.
  willOpenGiftDict.emplace();
  for (const auto& announced : init.getGiftInfos())
    (*willOpenGiftDict)[announced.getSn()] = announced.getOpenTime();
}

void GiftModel::OnSCAvatarGiftUpdate(const msg::SCAvatarGiftUpdate& update) {
  HOTFIX(this, update);
  RunSlot("GiftModel.LogFormat", "OnSCAvatarGiftUpdate {0}", update);
  // The whole list is replaced, so a pointer obtained through AvatarGift must not be kept across
  // an update.
  m_AvatarGiftInfos.assign(update.getGifts().begin(), update.getGifts().end());
  std::ranges::stable_sort(m_AvatarGiftInfos, {}, &msg::DAvatarGiftInfo::getLocation);
  Notify(ApplicationCMD::SCAvatarGiftUpdate);
}

void GiftModel::OnSCBuyAvatarGift(const msg::SCBuyAvatarGift& reply) const {
  HOTFIX(this, reply);
  RunSlot("GiftModel.LogFormat", "OnSCBuyAvatarGift {0}", reply);
  // The reply's number leads to the stall, and the stall's goods number to the photo's row. The
  // stall must still be listed when the reply comes, or the purchase passes without a tip or a
  // dot.
  const auto stall = AvatarGift(&msg::DAvatarGiftInfo::getSn, reply.getSn());
  const auto photo = stall ? ConfHeadPhoto::Get(stall->getGoodsSn()) : nullptr;
  if (reply.getRet() != 0 || !photo) return;
  // Confirmed where it was bought, by name: the offer's button only turns grey.
  TipManager::ShowErrorTip(Tr("avater_shop_bought_tips", Tr(photo->name)), 0, false);
  const auto raise = [](int dot) {
    RedDotManager::Instance().SetPoint(dot, 1, RedDotManager::kAdd);
  };
  if (photo->type == kBackground) raise(RedDotType::HeadBackgrounds);
  if (photo->type == kPin) raise(RedDotType::HeadPins);
  // Backgrounds and pins raise one dot each. An avatar raises the general avatar dot and, for
  // image type 0 or 1, a second one for its group; other image types raise just the general one.
  if (photo->type != kAvatar) return;
  raise(RedDotType::HeadAvatars);
  if (photo->imageType == 0) raise(RedDotType::HeadNormalAvatars);
  if (photo->imageType == 1) raise(RedDotType::HeadSpecialAvatars);
}

void GiftModel::OnSCFirstPayGiftUpdate(const msg::SCFirstPayGiftUpdate& update) {
  HOTFIX(this, update);
  alreadyFirstPay = update.getFirstPay();
  getRewardList.assign(update.getRewardRecord().begin(), update.getRewardRecord().end());
  // The first time this device learns of the payment, its bonus has just been earned.
  const std::string known = Format("FirstPayKnown_{0}", PlayerFacts::Instance().id());
  // Must read the stored mark before it is overwritten below, or the payment would never count as
  // new.
  if (alreadyFirstPay && Service<Preferences>().GetInt(known) == 0) {
    OfferPopUps::Instance().Earned(static_cast<int>(MessageQueueType::FirstPayGift));
  }
  // Written on every update, so the mark goes back to 0 if the server reports no payment.
  Service<Preferences>().SetInt(known, alreadyFirstPay ? 1 : 0);
  MessageQueueManager::Instance().AddMessage(MessageQueueType::FirstPayGift);
}

void GiftModel::OnSCObtainFirstPayGift(const msg::SCObtainFirstPayGift& reply) {
  HOTFIX(nullptr, reply);
  if (reply.getResult()) ShopModel::ShowSoldGift(reply.getSn(), reply.dropinfo());
}

GiftModel::Offers GiftModel::Where(FunctionRef<bool(const ConfSell&)> matches) const {
  HOTFIX_RETURN(this, matches);
  Offers offers;
  // An offer whose number has no row is skipped, so `matches` can rely on a row. The copies keep
  // the order of arrival.
  std::ranges::copy_if(giftDict, std::back_inserter(offers), [&](const msg::DGiftInfo& offer) {
    const auto row = ConfSell::Get(offer.getSn());
    return row && matches(*row);
  });
  return offers;
}

// The getter passed in chooses what is compared, so one search serves both the sale number and the
// stall number. The first match wins, and null means none.
Ptr<const msg::DAvatarGiftInfo> GiftModel::AvatarGift(int (msg::DAvatarGiftInfo::*field)() const,
                                                      int value) const {
  HOTFIX_RETURN(this, nullptr, value);
  const auto found = std::ranges::find(m_AvatarGiftInfos, value, field);
  return found == m_AvatarGiftInfos.end() ? nullptr : &*found;
}

GiftModel::Offer GiftModel::GetGift(GiftType type) const {
  HOTFIX_RETURN(this, type);
  return GetGiftByTypeValue(static_cast<int>(type));
}

GiftModel::Offers GiftModel::GetGiftInfoList(GiftType type) const {
  HOTFIX_RETURN(this, type);
  return GetGiftInfoList(static_cast<int>(type));
}

std::vector<int> GiftModel::GetShowGiftList(int type) const {
  HOTFIX_RETURN(this, type);
  return GetShowGiftListBysubtype(type, std::nullopt);
}

int64_t GiftModel::GetWillOpenGiftTime(int sn) const {
  HOTFIX_RETURN(this, sn);
  // Gives 0 both for an offer that was not announced and before any announcement has come.
  return willOpenGiftDict && willOpenGiftDict->contains(sn) ? willOpenGiftDict->at(sn) : 0;
}

Ptr<const msg::DAvatarGiftInfo> GiftModel::AvatarGiftInfo1() const {
  HOTFIX_RETURN(this);
  // Looks for the stall numbered 1, which need not be the first in the list, as that is sorted by
  // location.
  return AvatarGift(&msg::DAvatarGiftInfo::getStall, 1);
}

Ptr<const msg::DAvatarGiftInfo> GiftModel::AvatarGiftInfo2() const {
  HOTFIX_RETURN(this);
  return AvatarGift(&msg::DAvatarGiftInfo::getStall, 2);
}

void GiftModel::ClearData() {
  HOTFIX(nullptr);
  Clear();
}
