/*
 * Follows ids from one alliance table to the next and gives false or null where a row is missing.
 * Only the titan's chain logs where it broke.
 */
#include "config/lookups/alliance_rows.h"

#include "config/tables/conf_alliance_boss.h"
#include "config/tables/conf_alliance_boss_index.h"
#include "config/tables/conf_alliance_boss_pos.h"
#include "config/tables/conf_alliance_jurisdiction.h"
#include "config/tables/conf_alliance_rank.h"
#include "config/tables/conf_level_data.h"
#include "config/tables/conf_monster.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

bool RankHasPermission(int rank, std::string_view permission) {
  const auto holder = ConfAllianceRank::Get(rank);
  const auto right = ConfAllianceJurisdiction::Get(permission);
  // PermissionID is used as a bit mask: a holder with 6 has the right 2, since they share a bit,
  // but not the right 8.
  return holder && right && (static_cast<int>(holder->Permission) & right->PermissionID) > 0;
}

Ptr<const ConfMonster> TitanMonster(int titan_id) {
  const auto titan = ConfAllianceBoss::Get(titan_id);
  // A missing titan goes on as battle id 0, so if that battle has no row, the message below
  // reports 0.
  const int battle_id = titan ? titan->LevelDataId : 0;
  const auto battle = ConfLevelData::Get(battle_id);
  if (!battle) {
    LogDebug("ConfLevelData is not find levelDataId:{}", battle_id);
    return nullptr;
  }
  const auto monster = ConfMonster::Get(battle->boss1);
  if (!monster) LogDebug("ConfMonster is not find bossId:{}", battle->boss1);
  return monster;
}

Ptr<const ConfAllianceBossPos> DrawTitanPlace(int chapter) {
  const auto places = ConfAllianceBossIndex::Get(chapter);
  // An empty group has to end here, as the draw below needs at least one position.
  if (!places || places->posGroup.empty()) return nullptr;
  const int count = static_cast<int>(places->posGroup.size());
  return ConfAllianceBossPos::Get(places->posGroup.at(Random::Range(0, count)));
}
