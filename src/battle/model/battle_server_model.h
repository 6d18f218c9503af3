// The client's side of the exchange around a battle, which itself runs in the script layer: the
// kinds of battle, the number that each start request carries, and the entries through which start
// replies and stored results reach the battle.
#pragma once

#include <memory>
#include <string>

#include "core/singleton.h"
#include "protocol/messages_fwd.h"

// Travels as a plain number in results, validations and the result window's record.
struct BattleType {
  static constexpr int STAGE_LEVEL = 1;
  static constexpr int PVP = 2;
  static constexpr int ALLIANCE_TITAN = 3;
  static constexpr int QUEST_ACTIVITY_LEVEL = 4;
  static constexpr int QUEST_MONTH_RACE = 5;
  static constexpr int ALLIANCE_BATTLE = 6;
  static constexpr int MINE_BATTLE = 7;
  static constexpr int QUEST_RADODIVTOWER = 8;
  static constexpr int NEWBIE_BATTLE = 9;
  static constexpr int TOURNAMENT_BATTLE = 10;
  static constexpr int WORLDBOSS_BATTLE = 11;
  static constexpr int NEW_PVE_BATTLE = 12;
  static constexpr int BALANCE_BATTLE = 13;
};

// Numbers the start requests of one run of the program: 0, 1, 2 ...
struct IDGenerator4RequestBattleStart {
  static int GenerateID();
  static void Reset();

  static inline int index = 0;
};

class BattleServerModel final : public SimpleSingleton<BattleServerModel> {
 public:
  // For the `ident` of the start request about to be sent.
  int GetGuid();

  // The battle's entries. Without a battle they do nothing.
  void SCStageLevelBattle(const msg::SCStageLevelBattle& reply);
  // Also for a refused start, which the battle reports.
  void SCLeagueWarBattle(const msg::SCLeagueWarBattle& reply);
  // Asks the battle to send what it kept of the battle with this token; "-1" for any.
  void SendBattleDataLocal(const std::string& token);
  int TitanLevelId() const;

  std::shared_ptr<const msg::DStageLevelBattle> dStageLevelBattle;  // The battle's to set.
  int ident = 0;
};
