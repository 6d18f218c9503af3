/*
 * Looks up and filters the player's troops on top of the keyed store. Find and Troops test IsInit
 * before they read, and the filters build on Troops, so before the first list they see an empty
 * list. The lists are copies, but their entries point to the stored records.
 */
#include "troops/model/troop_model.h"

#include "battle/model/edit_team_new_model.h"
#include "config/lookups/troop_rows.h"
#include "config/tables/conf_troops.h"
#include "script/hot_fix.h"

TroopPtr TroopModel::Find(int id) const {
  HOTFIX_RETURN(this, id);
  return IsInit() ? GetDataByKey(id) : nullptr;
}

TroopList TroopModel::Troops() const {
  HOTFIX_RETURN(this);
  return IsInit() ? GetAllValues() : TroopList();
}

TroopPtr TroopModel::GetHeroCarryTroopData(int troop_id, int relation) const {
  HOTFIX_RETURN(this, troop_id, relation);
  const TroopPtr owned = Find(troop_id);
  // The element's number serves as the sn of its basic troop.
  return owned ? owned : TroopData::Preview(relation);
}

TroopList TroopModel::GetSameRelationTroops(int relation) const {
  HOTFIX_RETURN(this, relation);
  TroopList troops = Troops();
  std::erase_if(troops, [&](const TroopPtr& troop) {
    return troop->ConfTroops->relation != relation || IsTrainerTroop(*troop->ConfTroops);
  });
  return troops;
}

bool TroopModel::HasTroopData(int sn) const {
  HOTFIX_RETURN(this, sn);
  return std::ranges::any_of(Troops(),
                             [&](const TroopPtr& troop) { return troop->ConfTroops->sn == sn; });
}

void TroopModel::ClearNewState() {
  HOTFIX(this);
  // The records are changed in place, so whoever holds one sees the flag go.
  for (const auto& [id, troop] : *this) troop->ClearNewState();
}

int TroopModel::BestFreeTroop(std::vector<int> taken, int relation, int limit_star,
                              int team_id) const {
  HOTFIX_RETURN(this, taken, relation, limit_star, team_id);
  // `taken` is the function's own copy, so the tournament's troops can be added to it.
  std::ranges::copy(EditTeamNewModel::Instance().TroopsTakenInTournament(team_id),
                    std::back_inserter(taken));
  TroopList troops = GetSameRelationTroops(relation);
  std::erase_if(troops, [&](const TroopPtr& troop) {
    return troop->Star > limit_star || std::ranges::count(taken, troop->ID) > 0;
  });
  const auto best = std::ranges::max_element(troops, {}, [](const TroopPtr& troop) {
    // Stars decide first, then grade, then level: with equal stars, grade 2 at level 1 beats grade
    // 1 at level 30. The negated sn lets the lower sn win a full tie.
    return std::tuple(troop->Star, troop->GradeLevel, troop->Level, -troop->ConfTroops->sn);
  });
  return best == troops.end() ? relation : (*best)->ID;
}
