/*
 * Decides whether an offer's pop-up may come up now, from what waits in the message queue, the
 * time of the last offer and the times saved in the preferences. BeginAnnouncements and
 * EndAnnouncements bracket the login's offers and leave the newly queued ones in announced_;
 * MayShow then judges each pop-up, and Shown has to follow one that really came up, since it alone
 * moves the clock and the count.
 */
#include "shop/model/offer_pop_ups.h"

#include <algorithm>
#include <array>

#include "core/player_facts.h"
#include "engine/base/format.h"
#include "engine/storage/preferences.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "ui/framework/message_queue_manager.h"

namespace {

// The pop-up types of the limited offers and the calendars.
constexpr std::array kOffers = {
    10,   20,   30,   40,   41,   45,   47,   50,   53,   55,   56,   57,  58,  59,  60,
    70,   80,   90,   100,  110,  120,  121,  130,  140,  150,  151,  153, 160, 165, 170,
    180,  190,  191,  200,  201,  202,  203,  210,  211,  212,  213,  214, 215, 220, 1010,
    1020, 1021, 1030, 1040, 1050, 1072, 1073, 1074, 1075, 1081, 1082, 1084};

// The player's id is part of the key, so players who share a device keep separate histories.
std::string ShownKey(int popUpType) {
  return Format("OfferPopUpShown_{0}_{1}", PlayerFacts::Instance().id(), popUpType);
}

int LastShown(int popUpType) { return Service<Preferences>().GetInt(ShownKey(popUpType)); }

std::set<int> WaitingOffers() {
  std::set<int> waiting;
  for (const int type : kOffers)
    if (MessageQueueManager::Instance().IsContainKey(type)) waiting.insert(type);
  return waiting;
}

}  // namespace

bool OfferPopUps::IsOffer(int popUpType) {
  HOTFIX_RETURN(nullptr, popUpType);
  return std::ranges::find(kOffers, popUpType) != kOffers.end();
}

void OfferPopUps::BeginAnnouncements() {
  HOTFIX(this);
  waiting_before_ = WaitingOffers();
}

void OfferPopUps::EndAnnouncements() {
  HOTFIX(this);
  announced_.clear();
  shown_ = 0;
  // Offers that were already queued at BeginAnnouncements are left out, so the limit of one a
  // start doesn't apply to them.
  for (const int type : WaitingOffers())
    if (!waiting_before_.contains(type)) announced_.insert(type);
}

bool OfferPopUps::MayShow(int popUpType) {
  HOTFIX_RETURN(this, popUpType);
  // An earned offer passes before the spacing and the count are looked at, so neither can hold it
  // back.
  if (!IsOffer(popUpType) || earned_.contains(popUpType)) return true;
  const MessageQueueManager& queue = MessageQueueManager::Instance();
  const int now = PlayerInfoModel::Instance().CurrentTimestamp();
  const bool earned_waits =
      std::ranges::any_of(earned_, [&](int earned) { return queue.IsContainKey(earned); });
  // With 180 seconds of spacing and an offer shown at 1000, one at 1179 is let go and one at 1180
  // goes on to the next checks.
  if (earned_waits || (last_shown_ > 0 && now - last_shown_ < kSpacingSeconds))
    return LetGo(popUpType);
  if (!announced_.contains(popUpType)) return true;
  const int last = LastShown(popUpType);
  // Only offers still in the queue count, and the comparison is strict: two with the same saved
  // time don't block each other.
  const bool older_waits = std::ranges::any_of(announced_, [&](int other) {
    return other != popUpType && queue.IsContainKey(other) && LastShown(other) < last;
  });
  if (shown_ < kPerStart && !older_waits) return true;
  return LetGo(popUpType);
}

void OfferPopUps::Earned(int popUpType) {
  HOTFIX(this, popUpType);
  earned_.insert(popUpType);
}

bool OfferPopUps::LetGo(int popUpType) {
  HOTFIX_RETURN(this, popUpType);
  // Once erased, the type no longer counts as one of the start's, so it can't hold back the others
  // as the older one.
  announced_.erase(popUpType);
  return false;
}

void OfferPopUps::Shown(int popUpType) {
  HOTFIX(this, popUpType);
  if (!IsOffer(popUpType)) return;
  const int now = PlayerInfoModel::Instance().CurrentTimestamp();
  Service<Preferences>().SetInt(ShownKey(popUpType), now);
  last_shown_ = now;
  earned_.erase(popUpType);
  // Only an offer of the start uses up the start's count; one that arrived later in play just
  // restarts the spacing.
  if (announced_.erase(popUpType) > 0) ++shown_;
}
