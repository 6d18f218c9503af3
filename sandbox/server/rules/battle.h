// The one ledger of the battles the sandbox has started. A start writes down its kind, its token
// and what a win pays; the one CSBattleResult that brings that kind and token back is paid, once,
// by the rule that Rules::OnBattleResult registered for the kind. A new start replaces a battle
// that was never answered for.
#pragma once

#include <string>

#include "protocol/battle_result.pb.h"
#include "sandbox/server/rules.h"

struct ConfLevelInfo;

namespace msg {
class DBattleTeam;
class DStageLevelBattle;
class DTeam;
}  // namespace msg

namespace sandbox {

// What a start wrote down. The ledger fills battleType, token and humanId; the starting rule
// fills what its pay rule reads back: teamId and battleTeam, the level's contents in pveInfo, and
// in `result` the opponent, pvpBattleType and pvpBattleParam.
using BattleRecord = msg::SCBattleValidate;

// Writes the start of a battle of `kind` down, and returns the token that its result must bring.
std::string StartBattle(Player& player, int kind, BattleRecord record);

// The energy that the player's last lost campaign battle cost, which its video gives back; 0 once
// given back, and after a win.
int64_t& EnergyOfLostBattle(Player& player);

// The battle that runs, or null.
Ptr<const BattleRecord> RunningBattle(Player& player);

// The fighters of one of the player's teams as a start reply carries them. Refuses a team that is
// missing or has no hero.
msg::DBattleTeam BattleTeam(Player& player, int teamId);
// The same of a team that a start request brought along rather than one that is kept.
msg::DBattleTeam BattleTeam(Player& player, const msg::DTeam& team);

// A campaign level's waves and the resources that a win brings, as its start reply carries them.
msg::DStageLevelBattle LevelContents(const ConfLevelInfo& level);

}  // namespace sandbox
