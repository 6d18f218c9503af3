/*
 * Keeps the seven-day gift's days as the server sends them and answers whether one can be claimed,
 * whether the gift is open and whether its pop-up is due. Init replaces the whole state and
 * UpdateSevenDailyInfos merges changes into it; both end in Changed, which refreshes the list and
 * the red dot. A claim only sends a request and changes nothing here.
 */
#include "shop/model/seven_day_gift_model.h"

#include <algorithm>
#include <unordered_map>

#include "core/application_model.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/storage/preferences.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "shop/model/gift_model.h"

namespace {

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

constexpr int kDaySeconds = 24 * 60 * 60;

std::string SeenKey() { return Format("SevenDayGiftSeen_{0}", PlayerFacts::Instance().id()); }

void Changed() {
  Notify(ApplicationCMD::SevenDayGift_UpdateList);
  Notify(ApplicationCMD::UPDATE_SevenDayGift_REDDOT);
}

}  // namespace

void SevenDayGiftModel::Init(const msg::SCGiftSignInInit& msg) {
  HOTFIX(this, msg);
  SevenDailyInfos.assign(msg.getInfos().begin(), msg.getInfos().end());
  HasDays = true;
  HaveBuyed = msg.getBuyed();
  GiftSn = msg.getGiftSn();
  Changed();
}

void SevenDayGiftModel::UpdateSevenDailyInfos(const msg::SCGiftSignInUpdate& msg) {
  HOTFIX(this, msg);
  // An update may leave the flag out; the value held is kept then.
  if (msg.buyedSpecified()) HaveBuyed = msg.getBuyed();
  std::unordered_map<int, size_t> held;  // Where each day is in the list; the first of a number.
  for (size_t i = 0; i < SevenDailyInfos.size(); ++i) {
    held.try_emplace(SevenDailyInfos[i].getSn(), i);
  }
  for (const msg::DSevenDailyInfo& record : msg.getMods()) {
    // The index offered for a new day is the one that push_back gives it: with 7 days held, an
    // unknown number gets 7. A repeat of it in the same message then finds that entry and updates
    // it.
    const auto [at, is_new] = held.try_emplace(record.getSn(), SevenDailyInfos.size());
    if (is_new) {
      LogWarning("add new seven day gift info");
      SevenDailyInfos.push_back(record);
      continue;
    }
    msg::DSevenDailyInfo& day = SevenDailyInfos[at->second];
    day.setStatus(record.getStatus());
    day.setDroppId(record.getDroppId());
    day.setParam(record.getParam());
  }
  Changed();
}

void SevenDayGiftModel::CSGetReward(int infoSn) const {
  HOTFIX(this, infoSn);
  msg::CSObtainGiftSignInReward request;
  request.setGiftSn(GiftSn);
  request.setSignInSn(infoSn);
  Net::Send(request, true);
}

bool SevenDayGiftModel::GetCanFetchDailyInfo() const {
  HOTFIX_RETURN(this);
  return HasDays && std::ranges::any_of(SevenDailyInfos, [](const msg::DSevenDailyInfo& day) {
           // The day's param is a time in milliseconds and Now() is in seconds, hence the
           // division. An empty list gives false.
           return day.getStatus() == kClaimable && day.getParam() / 1000 <= Now();
         });
}

bool SevenDayGiftModel::CanSign() const {
  HOTFIX_RETURN(this);
  // A bought gift stays open after the offer has run out; an unbought one needs at least a second
  // left.
  return (HaveBuyed || GetLastTime() >= 1) && HasDays && !SevenDailyInfos.empty() &&
         ApplicationModel::Instance().IsSevenDayGiftOpen();
}

bool SevenDayGiftModel::IsPopUpDue() const {
  HOTFIX_RETURN(this);
  if (!CanSign() || (HaveBuyed && !GetCanFetchDailyInfo())) return false;
  // Compares whole days of the server's clock, not 24 hours since the last look: second 86399 is
  // day 0 and 86400 is day 1. MarkSeen must store the same number.
  return Service<Preferences>().GetInt(SeenKey()) != Now() / kDaySeconds;
}

void SevenDayGiftModel::MarkSeen() {
  HOTFIX(nullptr);
  Service<Preferences>().SetInt(SeenKey(), Now() / kDaySeconds);
}

int SevenDayGiftModel::GetLastTime() {
  HOTFIX_RETURN(nullptr);
  const auto offer = GiftModel::Instance().GetGift(GiftType::SevenDayGift);
  // Negative once the end has passed: an end at 5000000 ms gives -10 at second 5010.
  return offer ? SaturateCast<int>(offer->getDispearTime() / 1000 - Now()) : 0;
}
