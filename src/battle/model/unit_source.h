// Where a team's ids are looked up: among the owned units, or among their balance copies.
#pragma once

#include "battle/model/team_data.h"

class UnitSource {
 public:
  static UnitSource Owned();
  static UnitSource Balanced();
  static UnitSource OfTeam(int team_id);

  // False until the session's heroes, or troops, have come, and their copies with them: until then
  // no such id can be told held or not.
  bool HasHeroes() const;
  bool HasTroops() const;
  // Null for an id that is not held.
  HeroPtr Hero(int id) const;
  TroopPtr Troop(int id) const;
  ArtifactPtr Artifact(int id) const;

 private:
  explicit UnitSource(bool balanced) : balanced_(balanced) {}

  bool balanced_;
};
