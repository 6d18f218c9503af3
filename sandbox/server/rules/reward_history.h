// The list of recent rewards that the settings show.
#pragma once

#include "sandbox/server/goods.h"

namespace sandbox {

class Player;

// Numbered as DRewardRecord.rewardType.
enum class RewardSource {
  kTitan = 1,
  kRaidChest,
  kSummon,
  kItemUse,
  kGiftCode,
  kAllianceWar,
  kPurchase,
  kMineWar = 9,
  kTournament = 12,
};

// Only notes it: granting and charging are the caller's.
void RecordReward(Player& player, RewardSource source, const GoodsList& gained,
                  const GoodsList& spent = {});

}  // namespace sandbox
