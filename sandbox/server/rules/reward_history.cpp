/*
 * Keeps a capped list of recent rewards in the player's state, as the very message that answers
 * the client's request, so records go out as stored, oldest first.
 */
#include "sandbox/server/rules/reward_history.h"

#include <algorithm>

#include "engine/base/numeric.h"
#include "protocol/common.pb.h"
#include "protocol/player_services.pb.h"
#include "sandbox/server/rules.h"

namespace sandbox {
namespace {

constexpr int kHistoryLength = 50;

// Goods that came several times, as the hits of a fight bring them, make one total, where they
// first came.
void Describe(const GoodsList& list, auto& bonuses) {
  for (const Goods& goods : list) {
    // Energy is left out, so a gain of nothing but energy yields an empty list and RecordReward
    // drops it.
    if (goods.kind == Kind::kEnergy) continue;
    const auto same = std::ranges::find_if(bonuses, [&](const msg::DBonus& told) {
      return told.getType() == static_cast<int>(goods.kind) && told.getAmountType() == goods.sn;
    });
    if (same != bonuses.end()) {
      // Gains of 30 and then 20 with the same kind and sn end as one entry of 50.
      same->setAmount(SaturateCast<int>(same->getAmount() + goods.amount));
      continue;
    }
    msg::DBonus& bonus = *bonuses.Add();
    bonus.setType(static_cast<int>(goods.kind));
    bonus.setAmountType(goods.sn);
    bonus.setAmount(SaturateCast<int>(goods.amount));
  }
}

}  // namespace

void RecordReward(Player& player, RewardSource source, const GoodsList& gained,
                  const GoodsList& spent) {
  msg::DRewardRecord record;
  record.setRewardType(static_cast<int>(source));
  record.setRewardTime(player.Now());
  Describe(gained, record.mutableRewards());
  Describe(spent, record.mutableConsumes());
  // Checked after Describe has filtered, so a cost without any listed gain is not recorded either.
  if (record.getRewards().empty()) return;

  auto& history = player.State<msg::SCRewardRecord>().mutableDRewardRecord();
  // New records go to the end, so the first is the oldest; at 50 it makes room before the append.
  if (history.size() >= kHistoryLength) history.erase(history.begin());
  *history.Add() = record;
}

void AddRewardHistoryRules(Rules& rules) {
  rules.On<msg::CSRewardRecord>(
      [](Player& player, const auto&) { return player.State<msg::SCRewardRecord>(); });
}

}  // namespace sandbox
