/*
 * Reads building limits, unlock levels, outpost bonuses and team prices from their tables.
 * StrongholdLevelAllowing inverts BuildingLimit by trying the levels from 1 up to the row count,
 * which relies on rows numbered without gaps.
 */
#include "config/lookups/home_rows.h"

#include <algorithm>

#include "config/lookups/computed_key.h"
#include "config/tables/conf_add_team.h"
#include "config/tables/conf_outposts_add.h"
#include "config/tables/conf_stronghold_limit.h"
#include "engine/base/numeric.h"

int BuildingLimit(int stronghold_level, int kind) {
  const auto limits = ConfStrongholdLimit::Get(stronghold_level);
  // Kinds count from 1, the list from 0.
  if (!limits || kind < 1 || kind > std::ssize(limits->openNum)) return 0;
  return limits->openNum[kind - 1];
}

int TopStrongholdLevel() { return static_cast<int>(ConfStrongholdLimit::array().size()); }

int StrongholdLevelAllowing(int kind, int count) {
  for (int level = 1; level <= TopStrongholdLevel(); ++level) {
    if (BuildingLimit(level, kind) > count) return level;
  }
  return 0;
}

int StrongholdLevelOpening(int area) {
  const auto limits = ConfStrongholdLimit::FindFirst(
      [&](const ConfStrongholdLimit& row) { return row.openArea == area; });
  return limits ? limits->sn : 1;
}

int WithOutpostBonus(int per_hour, int outposts) {
  const auto bonus = ConfOutpostsAdd::Get(outposts);
  if (!bonus) return per_hour;
  // The column is used as a percentage: 25 turns 200 an hour into 250.
  const float factor = 1 + static_cast<float>(bonus->star1MaxLevel) * 0.01F;
  return SaturateCast<int>(static_cast<float>(per_hour) * factor);
}

Ptr<const ConfAddTeam> NextExtraTeamRow(int purchases) {
  // The cap makes the last row answer for further purchases, given rows numbered from 1.
  return RowAt<ConfAddTeam>(
      std::min(std::int64_t{purchases} + 1, std::ssize(ConfAddTeam::array())));
}
