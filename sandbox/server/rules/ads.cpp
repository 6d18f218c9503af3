// Rewarded ads. Starting one gives a ticket, and a reward is paid once for each ticket. Other
// features hear of every paid ad through the event "ad watched", whose value is the AdType.

#include "sandbox/server/rules/ads.h"

#include <algorithm>
#include <utility>

#include "config/config_extend.h"
#include "core/application_model.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "protocol/player_services.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/battle.h"
#include "sandbox/server/rules/harvest.h"
#include "sandbox/server/rules/player_record.h"

namespace sandbox {
namespace {

constexpr int kRefused = -1;
constexpr int kVideoDrop = 99;
constexpr int kVideosPerDay = 10;
constexpr int kSecondsBetweenVideos = 60;
constexpr int kOtherAdsPerDay = 10;
constexpr int kBoxGems = 30;
constexpr int64_t kDayMillis = 24 * 60 * 60 * 1000;

msg::DHumanRecord& Record(Player& player) { return player.State<msg::DHumanRecord>(); }
// Holds 1 from the start of an ad until RedeemAd sets it to 0. There is one number per type, so
// starting the same type twice still gives one ticket.
int64_t& Ticket(Player& player, int type) {
  return player.Number(fmt::format("ad ticket {}", type));
}
int64_t& Uses(Player& player, int type) { return player.Number(fmt::format("ad uses {}", type)); }

// Should the request be refused, it is answered with that code.
template <class Reply>
Reply Expecting(Player& player) {
  // The code is -1 while the refusal is set up and 0 after it, so a handler that gets through its
  // checks can return the reply as a success.
  Reply reply;
  reply.setErrorCode(kRefused);
  player.IfRefused(reply);
  reply.setErrorCode(0);
  return reply;
}

void PushUses(Player& player) {
  msg::SCHumanAdinfoUpdate update;
  for (int type = AdType::WatchTower; type <= AdType::PveResDouble; ++type) {
    msg::DAdinfo info;
    info.setAdType(type);
    info.setUseNum(static_cast<int>(Uses(player, type)));
    update.addAdinfo(info);
  }
  player.Send(update);
}

void BeginDayIfNew(Player& player) {
  const int64_t today = player.Now() / kDayMillis;
  // The new day is stored as it is compared, so later calls on the same day return here. Days are
  // whole steps of 86,400,000 ms on the player's clock.
  if (std::exchange(player.Number("ad day"), today) == today) return;
  Record(player).setRewardVideoDailyLimit(kVideosPerDay);
  Record(player).setRewardVideoIntervalTime(kSecondsBetweenVideos);
  Record(player).setRewardVideoNumDay(0);
  Record(player).setVideoAdverBoxDay(0);
  for (int type = AdType::WatchTower; type <= AdType::PveResDouble; ++type) Uses(player, type) = 0;
  PushRecord(player);
  PushUses(player);
}

msg::SCWatchVideoAdverStart StartVideo(Player& player, const msg::CSWatchVideoAdverStart&) {
  const auto reply = Expecting<msg::SCWatchVideoAdverStart>(player);
  const msg::DHumanRecord& record = Record(player);
  Require(record.getRewardVideoNumDay() < kVideosPerDay, "no videos are left today");
  // Both times are cut to whole seconds first: after a video at 59,900 ms the next is due from
  // second 119, thus at 119,000 ms, a little under a minute later.
  Require(player.Now() / 1000 >= record.getLastVideoAdverTime() / 1000 + kSecondsBetweenVideos,
          "the next video is not due");
  Ticket(player, AdType::AdTower) = 1;
  return reply;
}

msg::SCWatchVideoAdver PayVideo(Player& player, const msg::CSWatchVideoAdver&) {
  auto reply = Expecting<msg::SCWatchVideoAdver>(player);
  // Comes before the counters, so that without a ticket from StartVideo nothing is counted or
  // paid.
  RedeemAd(player, AdType::AdTower);
  msg::DHumanRecord& record = Record(player);
  record.setLastVideoAdverTime(player.Now());
  record.setRewardVideoNumDay(record.getRewardVideoNumDay() + 1);
  record.setVideoAdverBoxDay(record.getVideoAdverBoxDay() + 1);
  PushRecord(player);
  reply.setDropInfo(player.Grant(RollDrop(kVideoDrop)));
  return reply;
}

msg::SCObtainVideoAdverBoxReward OpenBox(Player& player, const msg::CSObtainVideoAdverBoxReward&) {
  auto reply = Expecting<msg::SCObtainVideoAdverBoxReward>(player);
  msg::DHumanRecord& record = Record(player);
  // What goes beyond the price of a box is kept for the next one: with a price of 5 and 7 videos
  // watched, 2 remain. A new day sets the count back to 0.
  const int left = record.getVideoAdverBoxDay() - ConfigExtend::GetInteger("AD_WATCHER_BOX_COUNT");
  Require(left >= 0, "too few videos were watched");
  record.setVideoAdverBoxDay(left);
  record.setVideoAdverBoxIndex(record.getVideoAdverBoxIndex() + 1);
  PushRecord(player);
  reply.setDropInfo(player.Grant({Goods::Gems(kBoxGems)}));
  player.Raise("pleased");
  return reply;
}

int DailyLimit(int type) {
  if (type == AdType::WatchTower) return ConfigExtend::GetInteger("AD_WATCHTOWER_RBDAILYLIMIT");
  if (type == AdType::OutOfEnergy) return ConfigExtend::GetInteger("AD_REWARD_ENERGY_DAILYLIMIT");
  return kOtherAdsPerDay;
}

// Checks the client's number before it becomes part of a stored name such as "ad uses 3".
int CheckedType(int type) {
  Require(type >= AdType::WatchTower && type <= AdType::PveResDouble, "unknown ad type");
  return type;
}

msg::SCWatchAdverRewardStart StartAd(Player& player, const msg::CSWatchAdverRewardStart& request) {
  const auto reply = Expecting<msg::SCWatchAdverRewardStart>(player);
  const int type = CheckedType(request.getAdType());
  Require(Uses(player, type) < DailyLimit(type), "no such ads are left today");
  if (type == AdType::WatchTower) HoldWatchtowerForAd(player);
  Ticket(player, type) = 1;
  return reply;
}

// The amounts are found by reading the stock before and after the collection: food that goes from
// 1000 to 1250 is reported as 250.
msg::DDropInfo CollectWatchtower(Player& player) {
  const auto stock = [&](Resource resource) { return player.Count(Kind::kResource, resource); };
  const int64_t food = stock(kFood);
  const int64_t iron = stock(kIron);
  CollectWatchtowerForAd(player);
  return ToDropInfo({Goods::Food(stock(kFood) - food), Goods::Iron(stock(kIron) - iron)});
}

msg::SCWatchAdverReward PayAd(Player& player, const msg::CSWatchAdverReward& request) {
  auto reply = Expecting<msg::SCWatchAdverReward>(player);
  const int type = CheckedType(request.getAdType());
  RedeemAd(player, type);
  reply.setAdType(type);
  // Types outside these branches get no goods here; what they have is the use and the event from
  // RedeemAd.
  if (type == AdType::WatchTower) {
    reply.setDropInfo(CollectWatchtower(player));
  } else if (type == AdType::Pve || type == AdType::OutOfEnergy) {
    // After a lost battle the video gives back what the battle cost, as its window says.
    const int64_t energy = type == AdType::Pve ? std::exchange(EnergyOfLostBattle(player), 0)
                                               : ConfigExtend::GetInteger("AD_REWARD_ENERGY");
    // The energy of a lost battle was set to 0 as it was read, so one battle is given back once.
    reply.setChangeEnergy(static_cast<int>(energy));
    player.Grant({Goods::Energy(kPveEnergy, energy)});
  }
  // RedeemAd raised the use count, which the client has to hear of.
  PushUses(player);
  return reply;
}

}  // namespace

void RedeemAd(Player& player, int type) {
  // Reading and clearing the ticket is one step, so a second payment for the same start finds 0
  // and is refused.
  Require(std::exchange(Ticket(player, type), 0) != 0, "no such ad was started");
  ++Uses(player, type);
  player.Raise("ad watched", type);
}

bool HasAdsLeft(Player& player, int type) {
  // Starts the day first, so that a caller ahead of the day's first tick doesn't see yesterday's
  // uses.
  BeginDayIfNew(player);
  return Uses(player, type) < DailyLimit(type);
}

void AddAdsRules(Rules& rules) {
  // The tick also runs just before a login, so the uses pushed at login are already those of the
  // new day.
  rules.OnTick(BeginDayIfNew);
  rules.OnLogin(PushUses);
  rules.On(StartVideo);
  rules.On(PayVideo);
  rules.On(OpenBox);
  rules.On(StartAd);
  rules.On(PayAd);
}

}  // namespace sandbox
