// The player's teams. Saved teams are the server's, and change only when it pushes them. A window
// changes an edit copy, and CSSaveTeam sends the copies that differ.
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/model/team_data.h"
#include "battle/model/team_type.h"
#include "core/dic_list.h"
#include "core/singleton.h"
#include "items/model/item_data.h"

class EditTeamNewModel final : public Singleton<EditTeamNewModel> {
 public:
  using Ids = std::vector<int>;
  using IdsById = std::map<int, Ids>;

  static constexpr int INIT_TEAM_COUNT = TeamType::kNormalCount;
  static constexpr int kAnyStar = std::numeric_limits<int>::max();

  // ---- Saved teams and edit copies (edit_team_new_model.cpp)

  // A team that the server has not sent is made empty.
  TeamPtr GetTeamData(int teamId);
  // Null for such a team.
  TeamPtr GetDefTeamData(int teamId) const;
  // The edit copy if there is one, else the saved team.
  TeamPtr GetShowTeamData(int teamId);
  // Made from the saved team when there is none.
  TeamPtr GetEditTeamData(int teamId);
  // Whether any copy differs from its saved team.
  bool IsEditTeam() const;
  void DeleteEditTeamData();
  void CancelEditTeamOperate();
  // The war's attack team is never saved. One set up and left without a fight is put aside, and
  // an opening in the same war takes it back, less the heroes that have attacked since.
  void PutAsideWarAttackTeam(const std::string& warId);
  void TakeBackWarAttackTeam(const std::string& warId);
  void ForgetWarAttackTeam();
  // Leaves a team that is being edited alone.
  void CheckTeamInvalidHeroAndTroop(int teamId);

  static bool IsBuyTeam(int teamId);
  // A `defendTeamId` above 0 also picks the defence team.
  void CSSaveTeam(bool isDeleteEditTeamData, int defendTeamId);
  static void SCSaveTeam(const msg::SCSaveTeam& reply);
  void SCTeamUpdate(const msg::SCTeamUpdate& update);
  // Drops the bought teams when the server has switched them off.
  void RefreshTeamAddData();
  // Forgets the teams only. The end of a session replaces the whole model.
  void Clear();

  // Each is team 1 until another is set.
  int DefendTeamId() const;
  int LastPveAttackTeamId() const;
  int LastPvpAttackTeamId() const;
  int LastTitanAttackTeamId() const;
  void SetDefendTeamId(int teamId) { defendTeamId = teamId; }
  void SetLastPveAttackTeamId(int teamId) { lastPveAttackTeamId = teamId; }
  void SetLastPvpAttackTeamId(int teamId) { lastPvpAttackTeamId = teamId; }
  void SetLastTitanAttackTeamId(int teamId) { lastTitanAttackTeamId = teamId; }

  // ---- Changing an edit copy (team_editing.cpp). A change of units posts REFRESH_EDIT_TEAM.

  // Hero 0 empties the position.
  void SetTeamHeroInfo(int teamId, int position, int upHeroId, int troopLimitStar = kAnyStar);
  void SetTeamTroopInfo(int teamId, int position, int upTroopId);
  void SetTeamArtifactInfo(int teamId, int position, int upArtifactId);
  void SwitchTroopInfo(int teamId, int pos1, int pos2);
  // Asks first when the hero on `pos2` cannot wear the artifact, which then leaves the team.
  void SwitchArtifactInfo(int teamId, int pos1, int pos2);
  // The item of each slot, or 0.
  void SetTeamItemInfo(int teamId, const Ids& items);
  void SetTeamName(int teamId, std::string teamName);
  // Replaces missing and forbidden battle items with the best that are allowed.
  void FillItem(int teamId, int limitStar);
  // Fills the empty positions with the strongest heroes that the cost limit allows.
  TeamPtr AutoFillHeroAndTroop(int teamId);
  // Whether a hero of that cost on OperatePosition would break the limit.
  bool GetTeamCostIsExceed(int teamId, int newCost);
  bool GetBalanceTeamCostIsExceed(int teamId, int newCost);
  // What the heroes of a team may cost together at the player's level.
  static int TeamCostLimit();

  // Keeps the position's troop and artifact if they suit the hero, else picks the best that do.
  static void RefreshTeamTroopAndArtifact(TeamData& team, int position, const HeroData& hero,
                                          int troopLimitStar);
  static int GetFillItemId(const std::vector<ItemPtr>& candidates, const Ids& teamItemList);
  // Takes candidates off the front until one fits; 0 when none does.
  int GetAutoFillHeroId(const TeamData& team, HeroList& candidates) const;

  // ---- Who is in which team (team_membership.cpp). Saved teams count, unless it says otherwise.

  // Ascending. `isNormal` leaves out the teams of special modes.
  Ids GetHeroInTeamList(int heroId, bool isNormal) const;
  Ids GetTroopInTeamList(int troopId, bool isNormal) const;
  Ids GetArtifactInTeamList(int artifactId, bool isNormal) const;

  // One entry for each position or item slot, null where it is empty.
  HeroList GetTeamHeroList(int teamId);
  TroopList GetTeamTroopList(int teamId);
  std::vector<ItemPtr> GetTeamItemList(int teamId);
  // Counts the heroes of each family, and sets their IsHaveFamily.
  static std::map<int, int> GetTeamFamiy(const HeroList& heroList);

  static std::string GetAllianceWarTeamName(int teamType);
  // With `checkAllianceWarStage`, only while the war's battles are on.
  bool IsInAllianceWarDefTeam(int heroId, bool checkAllianceWarStage) const;
  bool IsTroopInAllianceWarDefTeam(int troopId, bool checkAllianceWarStage) const;
  bool IsArtifactInAllianceWarDefTeam(int artifactId, bool checkAllianceWarStage) const;

  // The heroes that a mode has used up.
  void SetAllianceWarAtkTeamUsedHero(Ids heroes) { allianceWarHeroRecord = std::move(heroes); }
  bool IsAllianceWarAtkTeamUsed(int heroId) const;
  void SetQuestChampionEventTeamUsedHero(Ids heroes);
  bool IsQuestChampionEventTeamUsed(int heroId) const;
  void SetQuestSuperElementTeamUsedHero(std::map<int, int> uses);
  bool IsQuestSuperElementTeamUsed(int heroId, int maxTimes) const;
  int GetQuestSuperElementTeamUsedTimes(int heroId) const;

  // Whether any of the teams is out occupying a mine.
  bool IsInMineWarTeam(const Ids& teamList) const;
  bool IsHeroInMineWarTeam(int heroId) const;
  bool IsTroopInMineWarTeam(int troopId) const;
  bool IsArtifactInMineWarTeam(int artifactId) const;
  // The first idle mine team, else the first; 0 without any.
  int GetOptimalMineWarTeamId() const;
  // The artifact furnace level that unlocks the team.
  static int GetUnlockMineWarTeamOfBuildLevel(int teamId);

  // The other team of the mode that holds the hero. Unsaved changes count.
  std::optional<int> IsMineWarOtherTeamUsed(int editteamId, int heroId);
  std::optional<int> IsNewTournamentDefTeamUsed(int editteamId, int heroId);
  std::optional<int> IsNewTournamentAtkTeamUsed(int editteamId, int heroId);
  // Unsaved changes count here too.
  bool TroopInNewToutnamentDefTeam(int troopID);
  bool TroopInNewToutnamentAtkTeam(int troopID);
  bool ArtifactInNewToutnamentDefTeam(int artifactID);
  bool ArtifactInNewToutnamentAtkTeam(int artifactID);
  // What the three tournament teams of this team's side use; nothing for any other team.
  Ids TroopsTakenInTournament(int teamId) const;
  Ids ArtifactsTakenInTournament(int teamId) const;

  // In the raid contest's team of the current phase.
  bool IsInTournamentTeam(int heroId) const;

  static TroopList GetBalanceSameRelationTroops(int relation);
  static ArtifactList GetBalanceSameRelationArtifact(int relation);

  Ids normalTeamList = FreeTeams();  // With the bought ones.
  int BuyTeamCount = 0;
  Ids mineWarTeamList;  // Ascending.
  int curMineWarSelectId = TeamType::MineWarFirstTeam;
  Ids newTournamentDefTeamList;
  Ids newTournamentAtkTeamList;

  // What the open editor is changing.
  int OperateTeamId = 0;
  int OperatePosition = 0;
  int OperateDataId = 0;
  int TempDefendTeamId = 0;

 private:
  static Ids FreeTeams() { return {1, 2, 3, 4, 5}; }
  static int OrFirstTeam(int teamId) { return teamId > 0 ? teamId : TeamType::NormalTeam; }

  void NewTournamentTeamUpdate(const TeamData& team);
  void SetHeroAndTroopTeamInfo();

  Ids TeamsOf(const IdsById& index, int id, bool isNormal = false) const;
  std::optional<int> OtherTeamWith(const Ids& teams, int editteamId, int heroId);
  bool ShownInTournament(int firstTeamId, TeamSlots TeamData::* slots, int id);

  DicList<int, TeamPtr> teamDict;
  DicList<int, TeamPtr> editTeamDict;
  // From a unit to the saved teams that hold it.
  IdsById heroInTeamsDict;
  IdsById troopInTeamDict;
  IdsById artifactInTeamDict;

  // By team.
  IdsById NewTournamentDefUsedTroop;
  IdsById NewTournamentAtkUsedTroop;
  IdsById NewTournamentDefUsedArtifact;
  IdsById NewTournamentAtkUsedArtifact;

  Ids allianceWarHeroRecord;
  TeamPtr asideWarAttackTeam;  // Of the war named by asideWarId.
  std::string asideWarId;
  Ids questChampionEventHeroRecord;
  std::map<int, int> questSuperElementHeroUsedTimes;

  int defendTeamId = 0;
  int lastPveAttackTeamId = 0;
  int lastPvpAttackTeamId = 0;
  int lastTitanAttackTeamId = 0;
};
