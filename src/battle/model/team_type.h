// Team ids. Every game mode keeps its teams under ids of its own, which travel as plain numbers.
#pragma once

struct TeamType {
  enum : int {
    NormalTeam = 1,  // To 5; bought teams follow.
    MonthNormalTeam = 101,
    AllianceBattleDefTeam = 201,
    AllianceBattleAtkTeam = 202,
    MineWarFirstTeam = 301,  // To 400.
    QuestChampionTeam = 401,
    QuestTalentItemTeam = 501,  // To 600.
    RadodivTowerTeam = 601,     // To 700.
    TournamentTeam = 701,
    WorldBossTeamID = 801,
    NewPveTeamID = 901,
    NewTournamentTeam_1 = 1001,
    NewTournamentTeam_2,
    NewTournamentTeam_3,
    NewTournamentAtkTeamID_1 = 1101,
    NewTournamentAtkTeamID_2,
    NewTournamentAtkTeamID_3,
    BanDefTeamID = 1201,
    BanAtkTeamID = 1301,
    RadodivTowerNewTeam = 1601,
    QuestSuperElementTeam = 1701,
    TournamentAtkTeamID = 7001,
  };

  static constexpr int kNormalCount = 5;

  static constexpr bool IsBought(int id) { return id > kNormalCount && id < MonthNormalTeam; }
  static constexpr bool IsMineWar(int id) {
    return id >= MineWarFirstTeam && id < QuestChampionTeam;
  }
  static constexpr bool IsNewTournamentDef(int id) {
    return id >= NewTournamentTeam_1 && id <= NewTournamentTeam_3;
  }
  static constexpr bool IsNewTournamentAtk(int id) {
    return id >= NewTournamentAtkTeamID_1 && id <= NewTournamentAtkTeamID_3;
  }
  // These are built from the balance copies of the units.
  static constexpr bool IsBalance(int id) { return id == BanDefTeamID || id == BanAtkTeamID; }

  // The number by which the player knows the team.
  static constexpr int Number(int id) {
    if (id >= QuestChampionTeam) return id - QuestChampionTeam + 1;
    return IsMineWar(id) ? id - MineWarFirstTeam + 1 : id;
  }
};
