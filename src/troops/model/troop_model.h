// The troops that the player owns, keyed by id. A session has none until their first list comes,
// and reading the store before that is logged as an error: readers that may come first ask `Find`
// and `Troops`, which have nothing yet, and wait for `OnLoad`.
#pragma once

#include "core/data_dictionary.h"
#include "core/singleton.h"
#include "troops/model/troop_data.h"

class TroopModel final : public DataDictionary<int, TroopPtr>, public SimpleSingleton<TroopModel> {
 public:
  // Null for an id that is not owned, or before the troops have come.
  TroopPtr Find(int id) const;
  // In store order; none before the troops have come.
  TroopList Troops() const;
  // The owned troop, else the basic troop of the element.
  TroopPtr GetHeroCarryTroopData(int troop_id, int relation) const;
  // The best troop of the element that the team may still use, else the element itself.
  // `team_troops` is any map from position to troop id.
  int GetTeamTroopID(const auto& team_troops, int relation, int limit_star, int team_id) const {
    std::vector<int> taken;
    for (const auto& [position, id] : team_troops) taken.push_back(id);
    return BestFreeTroop(taken, relation, limit_star, team_id);
  }
  // Without trainers.
  TroopList GetSameRelationTroops(int relation) const;
  bool HasTroopData(int sn) const;
  void ClearNewState();

 private:
  int BestFreeTroop(std::vector<int> taken, int relation, int limit_star, int team_id) const;
};
