// The records that the windows about another player and about raiding them are opened with.
#pragma once

#include <cstdint>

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
  static constexpr int kRevengeFromReport = 4;
  static constexpr int kRevengeFromWatchtower = 5;

  int OpenRaidReadyToBattleType = 0;
  int logId = 0;
};

// For Window_Rank, which the script layer supplies. 1 is the raid ranking.
struct Window_RankScriptParam {
  static constexpr int kRaids = 1;

  int rankType = 0;
};
