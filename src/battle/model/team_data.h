// One team: up to five heroes, the troop and the artifact of each, and some battle items. All are
// held by id, with 0 for none.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "artifacts/model/artifact_data.h"
#include "heroes/model/hero_data.h"
#include "troops/model/troop_data.h"

// Ids by position, in the order in which the positions were first set.
class TeamSlots {
 public:
  int Count() const { return static_cast<int>(slots_.size()); }
  bool ContainsKey(int position) const;
  bool ContainsValue(int id) const;
  // 0 for a position that was never set.
  int operator[](int position) const;
  std::vector<int> Values() const;
  auto begin() const { return slots_.begin(); }
  auto end() const { return slots_.end(); }

  void Set(int position, int id);
  void Swap(int a, int b);
  void Clear();

 private:
  std::vector<std::pair<int, int>> slots_;
};

struct TeamTotals {
  int cost = 0;
  int power = 0;
};

struct TeamData {
  static constexpr int kPositions = 5;  // Counted from 1.
  static constexpr int kItemSlots = 4;

  explicit TeamData(int id) : teamId(id) {}

  // The player's own name for it, else a numbered one.
  std::string TeamName() const;

  void SetTeamInfo(const msg::DTeam& team);
  msg::DTeam SwitchProtoData() const;
  std::vector<msg::DWarBattleHero> SwitchWarBattleData() const;

  // Null for what is not owned, except that a hero without a troop leads its element's basic one.
  HeroPtr GetHeroData(int position) const;
  TroopPtr GetTroopData(int position) const;
  ArtifactPtr GetArtifactData(int position) const;
  HeroPtr GetBalanceHeroData(int position) const;
  TroopPtr GetBalanceTroopData(int position) const;
  ArtifactPtr GetBalanceArtifactData(int position) const;

  TeamTotals GetTeamCostAndPower() const;
  TeamTotals GetBalanceTeamCostAndPower() const;

  bool TeamHeroIsEmpty() const;
  bool TeamHeroIsFull() const;
  bool IsContainHero(int heroId) const;
  // Whether this edit copy would change nothing in the saved team.
  bool Equals(const TeamData& saved) const;

  // Takes out the units that the player no longer owns.
  void CheckTeamInvalidHeroAndTroop();
  // Keeps the name.
  void Clear();

  const int teamId;
  std::string teamName;
  TeamSlots heroDict;
  TeamSlots troopDict;  // A value below TroopData::kFirstOwnedId is an element.
  TeamSlots artifactDict;
  std::vector<int> itemList;
};

using TeamPtr = std::shared_ptr<TeamData>;
