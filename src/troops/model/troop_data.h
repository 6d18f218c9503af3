// One troop with the rows that its level and grade select: an owned one, its balance copy, or one
// made for display. A changed troop gets a new record, so an old one keeps its values.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/ptr.h"
#include "protocol/messages_fwd.h"

struct ConfBuffUp;
struct ConfTroops;
struct ConfTroopsEvolve;
struct ConfTroopsUpLevel;

// A kind without a table row is logged, and leaves the record without ConfTroops.
struct TroopData {
  // Lower ids are elements, which stand for their basic troops.
  static constexpr int kFirstOwnedId = 6;

  static std::shared_ptr<TroopData> From(const msg::DTroop& troop);
  static std::shared_ptr<TroopData> Preview(int sn, int level = 1, int grade = 0);

  void InitDataByDTroop(const msg::DTroop& troop);
  // The owned troop as it fights in balance matches.
  void CreateBalanceTroopData(const TroopData& owned);
  // For display: ID is the sn, and ConfTroops the only row.
  void InitTroopDataBySnAndLevel(int sn, int level, int grade);
  void InitDataByListID(int sn, int level);
  // Ignores the grade of a troop that cannot evolve.
  void InitDataByListIDForAwardEmail(int sn, int level, int grade);

  void ClearNewState();

  // The first normal team that holds the troop, else the largest int.
  static int TeamSort(const TroopData& troop);

  int ID = 0;
  int Star = 0;
  int Level = 0;
  int GradeLevel = 0;
  bool IsLock = false;
  int TeamPower = 0;
  int Exp = 0;
  bool IsNew = false;
  Ptr<const ::ConfTroops> ConfTroops;
  Ptr<const ::ConfTroopsUpLevel> ConfTroopsUpLevel;
  Ptr<const ::ConfBuffUp> ConfBuffUp;
  Ptr<const ::ConfTroopsEvolve> ConfTroopsEvolve;
  std::shared_ptr<const msg::DTroop> DTroop;

 private:
  void SetGrowth(int level, int grade);
};

using TroopPtr = std::shared_ptr<TroopData>;
using TroopList = std::vector<TroopPtr>;

// The figures of troops on the battlefield, for the script layer.
struct SoldierNames {
  static constexpr char battle_army_blue[] = "battle_army_blue";
  static constexpr char battle_army_gold[] = "battle_army_gold";
  static constexpr char battle_army_green[] = "battle_army_green";
  static constexpr char battle_army_purple[] = "battle_army_purple";
  static constexpr char battle_army_red[] = "battle_army_red";
};
