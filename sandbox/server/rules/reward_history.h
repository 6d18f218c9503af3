// The list of recent rewards that the settings show.
#pragma once

#include "sandbox/server/goods.h"

namespace sandbox {

class Player;

// Numbered as DRewardRecord.rewardType.
enum class RewardSource { kTitan = 1, kRaidChest, kSummon, kItemUse, kGiftCode };

// Only notes it: granting and charging are the caller's.
void RecordReward(Player& player, RewardSource source, const GoodsList& gained,
                  const GoodsList& spent = {});

}  // namespace sandbox
