/*
 * Answers the questions of evolution and conversion from a troop's rows, without changing a troop.
 * A record without ConfTroops yields no row, no match or an empty list instead of an error.
 */
#include "troops/model/troop_growth.h"

#include <algorithm>

#include "config/lookups/troop_rows.h"
#include "config/tables/conf_troops.h"

Ptr<const ConfTroopsEvolve> NextEvolveRow(const TroopData& troop) {
  if (!troop.ConfTroops) return nullptr;
  return TroopEvolveRow(*troop.ConfTroops, troop.GradeLevel + 1);
}

Ptr<const ConfTroopsEvolve> CurrentEvolveRow(const TroopData& troop) {
  if (!troop.ConfTroops) return nullptr;
  return TroopEvolveRow(*troop.ConfTroops, troop.GradeLevel);
}

bool IsEvolutionMaterial(const TroopData& evolving, const TroopData& other) {
  return evolving.ConfTroops && other.ConfTroops && evolving.ConfTroops->sn == other.ConfTroops->sn;
}

TroopList EvolutionCandidates(const TroopData& evolving, const TroopList& troops) {
  TroopList candidates;
  if (!evolving.ConfTroops) return candidates;
  for (const TroopPtr& troop : troops) {
    if (troop->ID == evolving.ID || !troop->ConfTroops) continue;
    if (troop->ConfTroops->relation != evolving.ConfTroops->relation) continue;
    if (IsTrainerTroop(*troop->ConfTroops)) continue;
    candidates.push_back(troop);
  }
  std::ranges::stable_sort(candidates, {}, [&](const TroopPtr& troop) {
    // The tuple is compared from left to right in ascending order: false sorts before true, so
    // usable material leads, and the minus signs put high stars and levels first. Within one team,
    // a usable 3-star troop therefore precedes an unusable 5-star one.
    return std::tuple(TroopData::TeamSort(*troop), !IsEvolutionMaterial(evolving, *troop),
                      -troop->Star, -troop->Level, troop->ConfTroops->sn);
  });
  return candidates;
}

TroopList ConversionTargets(const TroopData& source) {
  TroopList targets;
  if (!source.ConfTroops) return targets;
  for (const Ptr<const ConfTroops>& kind : TroopConversionTargets(*source.ConfTroops)) {
    // Preview's defaults give level 1 and grade 0.
    targets.push_back(TroopData::Preview(kind->sn));
  }
  return targets;
}
