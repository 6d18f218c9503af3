// The records that the windows about another player and about raiding them are opened with.
#pragma once

#include <cstdint>

#include "engine/base/ptr.h"

struct ConfLevelInfo;

enum class OpenRaidPlayerInfoType {
  FromReadyToBattle,
  FromServerMsg,
  FromAlliance,
  FromeMonthRace,
  FromeRadodivTower,
  FromMine,
  FromeTournament,
  FromeTournamentAttack,
  FromWorldBoss,
  FromWorldBossOther,
  FromeBalance,
  FromeBalanceAttack,
};

// For WINDOW_PLAYERINFO.
struct RaidPlayerInfoParam {
  int64_t targetId = 0;  // A player; with FromMine, a mine.
  int teamId = 0;
  bool isRobot = false;
  ::OpenRaidPlayerInfoType OpenRaidPlayerInfoType = ::OpenRaidPlayerInfoType::FromReadyToBattle;
  int pvpBattleType = 0;
};

// For WINDOW_RAIDSREADYTOBATTLE, which the script layer supplies.
struct Window_RaidReadyToBattleScriptParam {
  static constexpr int kFindOpponent = 0;
  static constexpr int kOutpost = 3;
  static constexpr int kRevengeFromReport = 4;
  static constexpr int kRevengeFromWatchtower = 5;

  int OpenRaidReadyToBattleType = 0;
  int logId = 0;
  // Back from the team editor: the rival shown before is shown again, and nothing is searched.
  bool keepMatch = false;
};

// For Window_Rank, which the script layer supplies: which ranking it opens on.
struct Window_RankScriptParam {
  static constexpr int kRaids = 1;
  static constexpr int kAlliances = 3;

  int rankType = 0;
};

enum class StagePvpFrom { Stage, RaidReadyToBattle };

// For WINDOW_STAGEPVP: a campaign outpost, and whether it is held already.
struct StagePvpParam {
  Ptr<const ConfLevelInfo> levelInfo;
  bool isComplete = false;
  ::StagePvpFrom StagePvpFrom = ::StagePvpFrom::Stage;
};
