// Limited offers: every Sell row whose package is a gift, by series of one kind and group in the
// order of their priority. As in a live game they come a few at a time: once the player has played
// some minutes, counted while online, the series are offered one after another in turn, spaced some
// minutes of play apart, while only a few are running. The first of each series are held at once
// and the others announced an hour apart; an offer runs for three days. A series opens its next
// offer when one sells out, and one that has ended or sold out makes room for the next in turn.
// The first purchase in the store unlocks the first-pay offer, which is claimed, not bought.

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
// The play time at which the next series may be offered, and the place of that series in the turn.
constexpr char kNextSeries[] = "gift offers next series at";
constexpr char kTurn[] = "gift offers turn";
constexpr char kAnnounced[] = "gift offers announced";
constexpr char kFirstPay[] = "first pay";
constexpr int64_t kHour = 60LL * 60 * 1000;
constexpr int64_t kRunning = 3 * 24 * kHour;
constexpr int kGiftPackage = 3;
constexpr int kFirstPayKind = 5;
constexpr int kClimbKind = 2201;
constexpr int kBottomPriority = 99;
// Kinds that other rules offer.
const std::set<int> kOthers = {104, 2401, 1702, 1703, 2001, 1903};
const std::set<int> kPaged = {1201, 1202, 1203, 1204, 1206, 1207, 1208, 1211};
const std::set<int> kTowers = {1205, 1209};

using Series = std::vector<Ptr<const ConfSell>>;

// By kind and group, each in the order of priority; the turn of the offers goes in this order.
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

void SendFirstPay(Player& player) {
  msg::SCFirstPayGiftUpdate& state = player.State<msg::SCFirstPayGiftUpdate>(kFirstPay);
  state.setFirstPay(state.getFirstPay());
  player.Send(state);
}

// The first-pay offer is claimed once, and then never offered again.
bool IsClaimed(Player& player, const Series& rows) {
  const auto& claimed = player.State<msg::SCFirstPayGiftUpdate>(kFirstPay).getRewardRecord();
  return std::ranges::any_of(
      rows, [&](auto row) { return std::ranges::find(claimed, row->sn) != claimed.end(); });
}

bool HoldsFirstPay(Player& player) {
  return std::ranges::any_of(Held(player).getGiftInfos(), [](const auto& gift) {
    const auto row = ConfSell::Get(gift.getSn());
    return row && row->type == kFirstPayKind;
  });
}

// A series runs while one of its offers is held with stock, or one is announced.
bool IsRunning(Player& player, const Series& rows) {
  const auto& coming = Announced(player).getGiftInfos();
  return std::ranges::any_of(rows, [&](const auto& row) {
    const bool announced =
        std::ranges::any_of(coming, [&](const auto& offer) { return offer.getSn() == row->sn; });
    const bool in_stock = std::ranges::any_of(Held(player).getGiftInfos(), [&](const auto& gift) {
      return gift.getSn() == row->sn && gift.getBuyedAmount() < row->limitNum;
    });
    return announced || in_stock;
  });
}

// Offers the next series in turn that is not running, once its time has come and while fewer
// than a few run.
void OfferNextSeries(Player& player, msg::SCGiftUpdate& update) {
  if (player.Number(kPlayed) < player.Number(kNextSeries)) return;
  const auto all = AllSeries();
  std::vector<const Series*> turn;
  for (const auto& [key, rows] : all) turn.push_back(&rows);
  if (turn.empty()) return;
  const auto running =
      std::ranges::count_if(turn, [&](auto rows) { return IsRunning(player, *rows); });
  if (running >= kRunningSeries) return;
  for (size_t tried = 0; tried < turn.size(); ++tried) {
    const size_t next = static_cast<size_t>(player.Number(kTurn)++) % turn.size();
    if (IsRunning(player, *turn[next]) || IsClaimed(player, *turn[next])) continue;
    // A series offered again starts afresh: its sold-out offers go first, in a message of their
    // own, since the client applies the adds of one message before its deletions.
    msg::SCGiftUpdate gone;
    auto& held = *Held(player).mutable_giftinfos();
    for (int i = held.size() - 1; i >= 0; --i) {
      if (std::ranges::any_of(*turn[next], [&](auto row) { return row->sn == held[i].getSn(); })) {
        gone.addDels(held[i].getSn());
        held.DeleteSubrange(i, 1);
      }
    }
    if (gone.dels_size() > 0) player.Send(gone);
    OpenSeries(player, *turn[next], update);
    if (turn[next]->front()->type == kFirstPayKind) SendFirstPay(player);
    player.Number(kNextSeries) = player.Number(kPlayed) + kGiftOffersSpacing;
    return;
  }
}

void Advance(Player& player) {
  const int64_t last = std::exchange(player.Number(kLastTick), player.Now());
  if (last != 0)
    player.Number(kPlayed) += std::clamp(player.Now() - last, int64_t{0}, kLongestTick);
  msg::SCGiftUpdate update;
  if (player.Number(kPlayed) >= kGiftOffersDelay) {
    player.Number(kOpened) = 1;
    if (player.Number(kNextSeries) == 0) player.Number(kNextSeries) = kGiftOffersDelay;
    OfferNextSeries(player, update);
  }
  if (player.Number(kOpened) == 0) return;
  bool changed = update.adds_size() > 0;
  auto& coming = *Announced(player).mutable_giftinfos();
  for (int i = coming.size() - 1; i >= 0; --i) {
    if (coming[i].getOpenTime() > player.Now()) continue;
    if (const auto row = ConfSell::Get(coming[i].getSn())) Hold(player, *row, update);
    coming.DeleteSubrange(i, 1);
    changed = true;
  }
  // The first purchase's bonus, once earned, stays until it is claimed.
  const bool earned = player.State<msg::SCFirstPayGiftUpdate>(kFirstPay).getFirstPay();
  auto& held = *Held(player).mutable_giftinfos();
  for (int i = held.size() - 1; i >= 0; --i) {
    const auto row = ConfSell::Get(held[i].getSn());
    if (!row || kOthers.contains(row->type) || (earned && row->type == kFirstPayKind)) continue;
    if (held[i].getDispearTime() == 0 || held[i].getDispearTime() > player.Now()) continue;
    update.addDels(held[i].getSn());
    held.DeleteSubrange(i, 1);
    changed = true;
  }
  if (changed) Push(player, update);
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
  player.Number(kOpened) = 1;
  msg::SCGiftUpdate update;
  for (const auto& [key, rows] : AllSeries()) {
    if (!IsRunning(player, rows) && !IsClaimed(player, rows)) OpenSeries(player, rows, update);
  }
  Push(player, update);
  if (HoldsFirstPay(player)) SendFirstPay(player);
}

void ClaimedFirstPayLongAgo(Player& player) {
  msg::SCFirstPayGiftUpdate& state = player.State<msg::SCFirstPayGiftUpdate>(kFirstPay);
  state.setFirstPay(true);
  for (const auto& [key, rows] : AllSeries()) {
    if (rows.front()->type != kFirstPayKind) continue;
    for (const auto& row : rows) {
      if (std::ranges::find(state.getRewardRecord(), row->sn) == state.getRewardRecord().end())
        state.addRewardRecord(row->sn);
    }
  }
  auto& held = *Held(player).mutable_giftinfos();
  for (int i = held.size() - 1; i >= 0; --i) {
    const auto row = ConfSell::Get(held[i].getSn());
    if (row && row->type == kFirstPayKind) held.DeleteSubrange(i, 1);
  }
}

void AddGiftOffersRules(Rules& rules) {
  rules.OnLogin(
      [](Player& player) {
        if (player.Number(kOpened) != 0) player.Send(Announced(player));
        // A payment holds the bonus before the offers open, and the client knows it is earned
        // only from this.
        if (HoldsFirstPay(player)) SendFirstPay(player);
      },
      Stage::kLast);
  rules.OnTick(Advance);
  rules.OnEvent(kPackageBought, FollowSeries);
  // The bonus is there to claim right after the payment that earns it, even when its turn among
  // the offers has not come yet.
  rules.OnEvent(StoreService::kPaid, [](Player& player, int64_t) {
    msg::SCFirstPayGiftUpdate& state = player.State<msg::SCFirstPayGiftUpdate>(kFirstPay);
    if (state.getFirstPay()) return;
    state.setFirstPay(true);
    if (!HoldsFirstPay(player)) {
      msg::SCGiftUpdate update;
      for (const auto& [key, rows] : AllSeries()) {
        if (rows.front()->type == kFirstPayKind && !IsClaimed(player, rows))
          OpenSeries(player, rows, update);
      }
      if (update.adds_size() > 0) Push(player, update);
    }
    player.Send(state);
  });
  rules.On(ClaimFirstPay);
}

}  // namespace sandbox
