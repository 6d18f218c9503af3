// Limited offers: every Sell row whose package is a gift, by series of one kind and group in the
// order of their priority. They open once the player has played some minutes, counted while online.
// The first of each series are held at once and the others announced an hour apart; an offer runs
// for three days. A series opens its next offer when one sells out, and a kind left empty is
// offered again at the next login. The first purchase in the store unlocks the first-pay offer,
// which is claimed, not bought.

#include "sandbox/server/rules/gift_offers.h"

#include <algorithm>
#include <map>
#include <set>

#include "config/tables/conf_recharge_package.h"
#include "config/tables/conf_sell.h"
#include "protocol/shop.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/http/store_service.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/store.h"

namespace sandbox {
namespace {

constexpr char kPlayed[] = "gift offers played";
constexpr char kLastTick[] = "gift offers last tick";
// Ticks come every second while the player is online; a longer gap is time away, or a moved clock.
constexpr int64_t kLongestTick = 2000;
constexpr char kOpened[] = "gift offers opened";
constexpr char kAnnounced[] = "gift offers announced";
constexpr char kFirstPay[] = "first pay";
constexpr int64_t kHour = 60LL * 60 * 1000;
constexpr int64_t kRunning = 3 * 24 * kHour;
constexpr int kGiftPackage = 3;
constexpr int kFirstPayKind = 5;
constexpr int kClimbKind = 2201;
constexpr int kBottomPriority = 99;
// Kinds that other rules offer.
const std::set<int> kOthers = {104, 2401, 1702, 1703, 2001};
const std::set<int> kPaged = {1201, 1202, 1203, 1204, 1206, 1207, 1208, 1211};
const std::set<int> kTowers = {1205, 1209};

using Series = std::vector<Ptr<const ConfSell>>;

// By kind and group, each in the order of priority.
std::map<std::pair<int, int>, Series> AllSeries() {
  std::map<std::pair<int, int>, Series> all;
  for (const ConfSell& row : ConfSell::array()) {
    const auto package = ConfRechargePackage::Get(row.sn);
    if (!package || package->type != kGiftPackage || kOthers.contains(row.type)) continue;
    all[{row.type, row.group}].push_back(&row);
  }
  for (auto& [key, rows] : all)
    std::ranges::stable_sort(rows, {}, [](auto row) { return row->priority; });
  return all;
}

// How many of a series are held from the start.
bool OpensAtOnce(const Series& rows, size_t index) {
  const int kind = rows.front()->type;
  if (kPaged.contains(kind)) return index < 2;
  if (kTowers.contains(kind)) return index < 2 || rows[index]->priority == kBottomPriority;
  if (kind == kClimbKind) return index < 3;
  return true;
}

msg::SCGiftInit& Held(Player& player) { return player.State<msg::SCGiftInit>(); }
msg::SCGiftWillOpenInit& Announced(Player& player) {
  return player.State<msg::SCGiftWillOpenInit>(kAnnounced);
}

bool IsHeld(Player& player, int sn) {
  return std::ranges::any_of(Held(player).getGiftInfos(),
                             [sn](const auto& gift) { return gift.getSn() == sn; });
}

msg::DGiftInfo Offer(Player& player, const ConfSell& row) {
  msg::DGiftInfo gift;
  gift.setSn(row.sn);
  gift.setBuyedAmount(0);
  gift.setDispearTime(player.Now() + kRunning);
  // The drop is fixed, so the one shown is the one delivered.
  *gift.mutable_dropinfo() = ToDropInfo(RollDrop(row.dropId));
  return gift;
}

void Hold(Player& player, const ConfSell& row, msg::SCGiftUpdate& update) {
  if (IsHeld(player, row.sn)) return;
  const msg::DGiftInfo gift = Offer(player, row);
  Held(player).addGiftInfos(gift);
  update.addAdds(gift);
  if (row.type == kClimbKind) {
    msg::DGiftShowInfo shown;
    shown.setSn(row.sn);
    shown.setGiftType(row.type);
    Held(player).addGiftShowInfosPlus(shown);
  }
}

void SendShowList(Player& player, msg::SCGiftUpdate& update) {
  for (const auto& shown : Held(player).getGiftShowInfosPlus()) update.addGiftShowInfosPlus(shown);
}

// Opens a series: its first offers, and the rest announced an hour after each other.
void OpenSeries(Player& player, const Series& rows, msg::SCGiftUpdate& update) {
  int64_t later = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (OpensAtOnce(rows, i)) {
      Hold(player, *rows[i], update);
      continue;
    }
    msg::DGiftWillOpenInfo coming;
    coming.setSn(rows[i]->sn);
    coming.setOpenTime(player.Now() + (++later) * kHour);
    Announced(player).addGiftInfos(coming);
    if (rows[i]->type == kClimbKind) {
      msg::DGiftShowInfo shown;
      shown.setSn(rows[i]->sn);
      shown.setGiftType(rows[i]->type);
      Held(player).addGiftShowInfosPlus(shown);
    }
  }
}

void Push(Player& player, msg::SCGiftUpdate& update) {
  SendShowList(player, update);
  player.Send(update);
  player.Send(Announced(player));
}

// Opens the announced offer of a series that comes next.
bool OpenNext(Player& player, int kind, int group, msg::SCGiftUpdate& update) {
  auto& coming = *Announced(player).mutable_giftinfos();
  auto next = coming.end();
  for (auto it = coming.begin(); it != coming.end(); ++it) {
    const auto row = ConfSell::Get(it->getSn());
    if (row && row->type == kind && row->group == group &&
        (next == coming.end() || it->getOpenTime() < next->getOpenTime()))
      next = it;
  }
  if (next == coming.end()) return false;
  Hold(player, *ConfSell::Get(next->getSn()), update);
  coming.erase(next);
  return true;
}

void Advance(Player& player) {
  if (player.Number(kOpened) == 0) {
    const int64_t last = std::exchange(player.Number(kLastTick), player.Now());
    if (last != 0)
      player.Number(kPlayed) += std::clamp(player.Now() - last, int64_t{0}, kLongestTick);
    if (player.Number(kPlayed) >= kGiftOffersDelay) OpenGiftOffers(player);
    return;
  }
  msg::SCGiftUpdate update;
  bool changed = false;
  auto& coming = *Announced(player).mutable_giftinfos();
  for (int i = coming.size() - 1; i >= 0; --i) {
    if (coming[i].getOpenTime() > player.Now()) continue;
    if (const auto row = ConfSell::Get(coming[i].getSn())) Hold(player, *row, update);
    coming.DeleteSubrange(i, 1);
    changed = true;
  }
  auto& held = *Held(player).mutable_giftinfos();
  for (int i = held.size() - 1; i >= 0; --i) {
    const auto row = ConfSell::Get(held[i].getSn());
    if (!row || kOthers.contains(row->type)) continue;
    if (held[i].getDispearTime() == 0 || held[i].getDispearTime() > player.Now()) continue;
    update.addDels(held[i].getSn());
    held.DeleteSubrange(i, 1);
    changed = true;
  }
  if (changed) Push(player, update);
}

// A kind that has nothing left is offered again, in the offers that the login sends.
void OfferEmptyKindsAgain(Player& player) {
  if (player.Number(kOpened) == 0) return;
  msg::SCGiftUpdate update;
  std::set<int> pending;
  for (const auto& coming : Announced(player).getGiftInfos()) {
    if (const auto row = ConfSell::Get(coming.getSn())) pending.insert(row->type);
  }
  for (const auto& [key, rows] : AllSeries()) {
    const bool any = std::ranges::any_of(rows, [&](auto row) { return IsHeld(player, row->sn); });
    if (!any && !pending.contains(key.first) && key.first != kFirstPayKind)
      OpenSeries(player, rows, update);
  }
}

// A sold-out offer makes way for the next of its series.
void FollowSeries(Player& player, int64_t sn) {
  const auto row = ConfSell::Get(static_cast<int>(sn));
  if (!row || kOthers.contains(row->type)) return;
  for (const auto& gift : Held(player).getGiftInfos()) {
    if (gift.getSn() != sn || gift.getBuyedAmount() < row->limitNum) continue;
    msg::SCGiftUpdate update;
    if (OpenNext(player, row->type, row->group, update)) Push(player, update);
    return;
  }
}

void SendFirstPay(Player& player) {
  msg::SCFirstPayGiftUpdate& state = player.State<msg::SCFirstPayGiftUpdate>(kFirstPay);
  state.setFirstPay(state.getFirstPay());
  player.Send(state);
}

msg::SCObtainFirstPayGift ClaimFirstPay(Player& player, const msg::CSObtainFirstPayGift& request) {
  msg::SCObtainFirstPayGift reply;
  reply.setSn(request.getSn());
  reply.setResult(false);
  player.IfRefused(reply);
  msg::SCFirstPayGiftUpdate& state = player.State<msg::SCFirstPayGiftUpdate>(kFirstPay);
  const auto row = ConfSell::Get(request.getSn());
  Require(state.getFirstPay(), "nothing paid yet");
  Require(row && row->type == kFirstPayKind && IsHeld(player, row->sn), "no such first-pay offer");
  Require(std::ranges::find(state.getRewardRecord(), row->sn) == state.getRewardRecord().end(),
          "the first-pay offer is claimed");
  *reply.mutable_dropinfo() = player.Grant(RollDrop(row->dropId));
  state.addRewardRecord(row->sn);
  auto& held = *Held(player).mutable_giftinfos();
  for (int i = held.size() - 1; i >= 0; --i) {
    if (held[i].getSn() == row->sn) held.DeleteSubrange(i, 1);
  }
  msg::SCGiftUpdate update;
  update.addDels(row->sn);
  player.Send(update);
  player.Send(state);
  reply.setResult(true);
  return reply;
}

}  // namespace

void OpenGiftOffers(Player& player) {
  if (player.Number(kOpened) != 0) return;
  player.Number(kOpened) = 1;
  msg::SCGiftUpdate update;
  for (const auto& [key, rows] : AllSeries()) OpenSeries(player, rows, update);
  Push(player, update);
  SendFirstPay(player);
}

void AddGiftOffersRules(Rules& rules) {
  rules.OnLogin(OfferEmptyKindsAgain, Stage::kSettings);
  rules.OnLogin(
      [](Player& player) {
        if (player.Number(kOpened) == 0) return;
        player.Send(Announced(player));
        SendFirstPay(player);
      },
      Stage::kLast);
  rules.OnTick(Advance);
  rules.OnEvent(kPackageBought, FollowSeries);
  rules.OnEvent(StoreService::kPaid, [](Player& player, int64_t) {
    msg::SCFirstPayGiftUpdate& state = player.State<msg::SCFirstPayGiftUpdate>(kFirstPay);
    if (state.getFirstPay()) return;
    state.setFirstPay(true);
    player.Send(state);
  });
  rules.On(ClaimFirstPay);
}

}  // namespace sandbox
