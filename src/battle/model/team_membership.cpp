// What other features ask before they use up a unit or put it into another team.

#include "alliance/model/alliance_model.h"
#include "battle/model/balance_copies.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/raids_model.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_troops.h"
#include "core/language_manager.h"
#include "home/model/home_model.h"
#include "items/model/item_model.h"
#include "mines/model/mine_battle_model.h"
#include "script/hot_fix.h"
#include "util/id_list.h"

namespace {

using Ids = EditTeamNewModel::Ids;
using IdsById = EditTeamNewModel::IdsById;

// ShownInTournament counts up from a side's first id by this number, so it relies on the ids being
// consecutive: 1001 to 1003 and 1101 to 1103 in TeamType. A change in the size of a side touches
// both the enum and this constant.
constexpr int kTeamsPerSide = 3;
constexpr int kTrainerDisplay = 2;

// A missing key counts as 0 and is not added to the map, as operator[] would do.
int ValueOrZero(const std::map<int, int>& values, int key) {
  const auto found = values.find(key);
  return found == values.end() ? 0 : found->second;
}

// With check_stage set, standing in team 201 counts once the war's battle has begun, and not
// before. Without it, membership alone decides and the alliance model is not asked.
bool DefendsInWar(const Ids& teams, bool check_stage) {
  return (!check_stage || AllianceModel::Instance().IsWarBattleBegan()) &&
         HasId(teams, TeamType::AllianceBattleDefTeam);
}

bool IsOccupying(int team_id) { return MineBattleModel::Instance().IsOccupying(team_id); }

// Joins the lists of the whole side that team_id is on: 1002 gets the defence index, 1102 the
// attack index, and an id outside both ranges gets an empty list. An entry for team_id itself is
// not left out, and an id listed under two teams comes out twice.
Ids TakenOnSide(int team_id, const IdsById& defence, const IdsById& attack) {
  const bool defends = TeamType::IsNewTournamentDef(team_id);
  if (!defends && !TeamType::IsNewTournamentAtk(team_id)) return {};
  Ids taken;
  for (const auto& [team, ids] : defends ? defence : attack) {
    taken.insert(taken.end(), ids.begin(), ids.end());
  }
  return taken;
}

template <class Unit>
std::vector<Unit> ByPosition(const TeamData& team, Unit (TeamData::*unit_at)(int) const) {
  std::vector<Unit> units;
  // Positions count from 1, so the unit at position p ends up at index p - 1. Whatever unit_at
  // gives is kept, also for an empty position; skipping one would shift those behind it.
  for (int position = 1; position <= TeamData::kPositions; ++position) {
    units.push_back((team.*unit_at)(position));
  }
  return units;
}

}  // namespace

Ids EditTeamNewModel::TeamsOf(const IdsById& index, int id, bool isNormal) const {
  HOTFIX_RETURN(this, index, id, isNormal);
  const auto found = index.find(id);
  if (found == index.end()) return {};
  // A copy, so that the filter and the sort below leave the index as it is.
  Ids teams = found->second;
  // With normalTeamList holding 1 to 5, teams {301, 4, 2} come out as {2, 4}; without isNormal
  // they come out as {2, 4, 301}.
  if (isNormal) std::erase_if(teams, [this](int team) { return !HasId(normalTeamList, team); });
  std::ranges::sort(teams);
  return teams;
}

Ids EditTeamNewModel::GetHeroInTeamList(int heroId, bool isNormal) const {
  HOTFIX_RETURN(this, heroId, isNormal);
  return TeamsOf(heroInTeamsDict, heroId, isNormal);
}

Ids EditTeamNewModel::GetTroopInTeamList(int troopId, bool isNormal) const {
  HOTFIX_RETURN(this, troopId, isNormal);
  return TeamsOf(troopInTeamDict, troopId, isNormal);
}

Ids EditTeamNewModel::GetArtifactInTeamList(int artifactId, bool isNormal) const {
  HOTFIX_RETURN(this, artifactId, isNormal);
  return TeamsOf(artifactInTeamDict, artifactId, isNormal);
}

HeroList EditTeamNewModel::GetTeamHeroList(int teamId) {
  HOTFIX_RETURN(this, teamId);
  return ByPosition(*GetTeamData(teamId), &TeamData::GetHeroData);
}

TroopList EditTeamNewModel::GetTeamTroopList(int teamId) {
  HOTFIX_RETURN(this, teamId);
  return ByPosition(*GetTeamData(teamId), &TeamData::GetTroopData);
}

std::vector<ItemPtr> EditTeamNewModel::GetTeamItemList(int teamId) {
  HOTFIX_RETURN(this, teamId);
  const TeamPtr team = GetTeamData(teamId);
  std::vector<ItemPtr> items;
  for (const int id : team->itemList) items.push_back(ItemModel::Instance()[id]);
  return items;
}

// Counts the heroes of each family and, as a side effect, sets IsHaveFamily on the caller's own
// heroes, since the copied list still points to them. Families 3, 3 and 5 give {3: 2, 5: 1}, with
// the flag true for the first two and false for the third.
std::map<int, int> EditTeamNewModel::GetTeamFamiy(const HeroList& heroList) {
  HOTFIX_RETURN(nullptr, heroList);
  HeroList kin = heroList;
  // Null entries, heroes without a table row and those with a family of 0 or less go first, so
  // that both loops below can read the family unchecked. Such heroes keep the IsHaveFamily they
  // had.
  std::erase_if(kin, [](const HeroPtr& hero) {
    return !hero || !hero->ConfHero || hero->ConfHero->family <= 0;
  });
  std::map<int, int> counts;
  for (const HeroPtr& hero : kin) ++counts[hero->ConfHero->family];
  // A pass of its own, because the flag needs the final count: in the loop above, the first of two
  // kin would still see 1.
  for (const HeroPtr& hero : kin) hero->IsHaveFamily = counts[hero->ConfHero->family] > 1;
  return counts;
}

std::string EditTeamNewModel::GetAllianceWarTeamName(int teamType) {
  HOTFIX_RETURN(nullptr, teamType);
  switch (teamType) {
    case TeamType::AllianceBattleDefTeam: return Tr("alliance_war_def_team_title_001");
    case TeamType::AllianceBattleAtkTeam: return Tr("alliance_war_atk_team_title_001");
    default: return {};
  }
}

bool EditTeamNewModel::IsInAllianceWarDefTeam(int heroId, bool checkAllianceWarStage) const {
  HOTFIX_RETURN(this, heroId, checkAllianceWarStage);
  return DefendsInWar(TeamsOf(heroInTeamsDict, heroId), checkAllianceWarStage);
}

bool EditTeamNewModel::IsTroopInAllianceWarDefTeam(int troopId, bool checkAllianceWarStage) const {
  HOTFIX_RETURN(this, troopId, checkAllianceWarStage);
  return DefendsInWar(TeamsOf(troopInTeamDict, troopId), checkAllianceWarStage);
}

bool EditTeamNewModel::IsArtifactInAllianceWarDefTeam(int artifactId,
                                                      bool checkAllianceWarStage) const {
  HOTFIX_RETURN(this, artifactId, checkAllianceWarStage);
  return DefendsInWar(TeamsOf(artifactInTeamDict, artifactId), checkAllianceWarStage);
}

bool EditTeamNewModel::IsAllianceWarAtkTeamUsed(int heroId) const {
  HOTFIX_RETURN(this, heroId);
  return HasId(allianceWarHeroRecord, heroId);
}

void EditTeamNewModel::SetQuestChampionEventTeamUsedHero(Ids heroes) {
  HOTFIX(this, heroes);
  questChampionEventHeroRecord = std::move(heroes);
}

bool EditTeamNewModel::IsQuestChampionEventTeamUsed(int heroId) const {
  HOTFIX_RETURN(this, heroId);
  return HasId(questChampionEventHeroRecord, heroId);
}

void EditTeamNewModel::SetQuestSuperElementTeamUsedHero(std::map<int, int> uses) {
  HOTFIX(this, uses);
  questSuperElementHeroUsedTimes = std::move(uses);
}

// A hero without a record is not used up, even when maxTimes is 0. With maxTimes 2, a count of 1
// leaves the hero free and a count of 2 does not.
bool EditTeamNewModel::IsQuestSuperElementTeamUsed(int heroId, int maxTimes) const {
  HOTFIX_RETURN(this, heroId, maxTimes);
  return questSuperElementHeroUsedTimes.contains(heroId) &&
         GetQuestSuperElementTeamUsedTimes(heroId) >= maxTimes;
}

int EditTeamNewModel::GetQuestSuperElementTeamUsedTimes(int heroId) const {
  HOTFIX_RETURN(this, heroId);
  return ValueOrZero(questSuperElementHeroUsedTimes, heroId);
}

bool EditTeamNewModel::IsInMineWarTeam(const Ids& teamList) const {
  HOTFIX_RETURN(this, teamList);
  // Standing in a mine team is not enough: the team must also be occupying a mine at the moment.
  // Membership is tested first, so the mine model is asked just about teams that the unit is in.
  return std::ranges::any_of(mineWarTeamList,
                             [&](int team) { return HasId(teamList, team) && IsOccupying(team); });
}

bool EditTeamNewModel::IsHeroInMineWarTeam(int heroId) const {
  HOTFIX_RETURN(this, heroId);
  return IsInMineWarTeam(TeamsOf(heroInTeamsDict, heroId));
}

bool EditTeamNewModel::IsTroopInMineWarTeam(int troopId) const {
  HOTFIX_RETURN(this, troopId);
  return IsInMineWarTeam(TeamsOf(troopInTeamDict, troopId));
}

bool EditTeamNewModel::IsArtifactInMineWarTeam(int artifactId) const {
  HOTFIX_RETURN(this, artifactId);
  return IsInMineWarTeam(TeamsOf(artifactInTeamDict, artifactId));
}

int EditTeamNewModel::GetOptimalMineWarTeamId() const {
  HOTFIX_RETURN(this);
  if (mineWarTeamList.empty()) return 0;
  // The first idle team in list order wins. With 301 occupying and 302 idle the answer is 302;
  // when every team is occupying, it falls back to the first one, so 0 comes back just for an
  // empty list.
  const auto idle = std::ranges::find_if_not(mineWarTeamList, IsOccupying);
  return idle == mineWarTeamList.end() ? mineWarTeamList.front() : *idle;
}

int EditTeamNewModel::GetUnlockMineWarTeamOfBuildLevel(int teamId) {
  HOTFIX_RETURN(nullptr, teamId);
  if (!TeamType::IsMineWar(teamId)) return 0;
  // The map is keyed by the team's number, so 303 is looked up as 3. A result of 0 means either
  // that the map has no such number or that the id is not a mine team.
  return ValueOrZero(HomeModel::MineWarTeamCountToArtifactFurnaceLevel(), TeamType::Number(teamId));
}

// Gives the first team in list order, other than the edited one, that holds the hero, and nullopt
// when none does. It asks GetEditTeamData instead of the index behind TeamsOf. The three methods
// below pass this id on, so despite their names they answer which team, not yes or no.
std::optional<int> EditTeamNewModel::OtherTeamWith(const Ids& teams, int editteamId, int heroId) {
  HOTFIX_RETURN(this, teams, editteamId, heroId);
  for (const int team : teams) {
    if (team != editteamId && GetEditTeamData(team)->IsContainHero(heroId)) return team;
  }
  return std::nullopt;
}

std::optional<int> EditTeamNewModel::IsMineWarOtherTeamUsed(int editteamId, int heroId) {
  HOTFIX_RETURN(this, editteamId, heroId);
  return OtherTeamWith(mineWarTeamList, editteamId, heroId);
}

std::optional<int> EditTeamNewModel::IsNewTournamentDefTeamUsed(int editteamId, int heroId) {
  HOTFIX_RETURN(this, editteamId, heroId);
  return OtherTeamWith(newTournamentDefTeamList, editteamId, heroId);
}

std::optional<int> EditTeamNewModel::IsNewTournamentAtkTeamUsed(int editteamId, int heroId) {
  HOTFIX_RETURN(this, editteamId, heroId);
  return OtherTeamWith(newTournamentAtkTeamList, editteamId, heroId);
}

bool EditTeamNewModel::ShownInTournament(int firstTeamId, TeamSlots TeamData::* slots, int id) {
  HOTFIX_RETURN(this, firstTeamId, slots, id);
  for (int team = firstTeamId; team < firstTeamId + kTeamsPerSide; ++team) {
    // The unary * binds tighter than .*, so the team is dereferenced first and slots then picks
    // its troopDict or artifactDict. That lets one loop serve both kinds of unit.
    if ((*GetShowTeamData(team).*slots).ContainsValue(id)) return true;
  }
  return false;
}

bool EditTeamNewModel::TroopInNewToutnamentDefTeam(int troopID) {
  HOTFIX_RETURN(this, troopID);
  return ShownInTournament(TeamType::NewTournamentTeam_1, &TeamData::troopDict, troopID);
}

bool EditTeamNewModel::TroopInNewToutnamentAtkTeam(int troopID) {
  HOTFIX_RETURN(this, troopID);
  return ShownInTournament(TeamType::NewTournamentAtkTeamID_1, &TeamData::troopDict, troopID);
}

bool EditTeamNewModel::ArtifactInNewToutnamentDefTeam(int artifactID) {
  HOTFIX_RETURN(this, artifactID);
  return ShownInTournament(TeamType::NewTournamentTeam_1, &TeamData::artifactDict, artifactID);
}

bool EditTeamNewModel::ArtifactInNewToutnamentAtkTeam(int artifactID) {
  HOTFIX_RETURN(this, artifactID);
  return ShownInTournament(TeamType::NewTournamentAtkTeamID_1, &TeamData::artifactDict, artifactID);
}

Ids EditTeamNewModel::TroopsTakenInTournament(int teamId) const {
  HOTFIX_RETURN(this, teamId);
  return TakenOnSide(teamId, NewTournamentDefUsedTroop, NewTournamentAtkUsedTroop);
}

Ids EditTeamNewModel::ArtifactsTakenInTournament(int teamId) const {
  HOTFIX_RETURN(this, teamId);
  return TakenOnSide(teamId, NewTournamentDefUsedArtifact, NewTournamentAtkUsedArtifact);
}

bool EditTeamNewModel::IsInTournamentTeam(int heroId) const {
  HOTFIX_RETURN(this, heroId);
  const int team = RaidsModel::Instance().CurrentTeamId();
  // An id of 0 stands for no current team, and then no hero counts as being in it.
  return team != 0 && HasId(TeamsOf(heroInTeamsDict, heroId), team);
}

TroopList EditTeamNewModel::GetBalanceSameRelationTroops(int relation) {
  HOTFIX_RETURN(nullptr, relation);
  TroopList troops = BalanceCopies::Instance().BalanceTroopData.Values();
  // Erasing works on the local list, so the balance copies stay complete. The missing row has to
  // be ruled out first, since relation and display are read from it.
  std::erase_if(troops, [relation](const TroopPtr& troop) {
    const auto row = troop->ConfTroops;
    return !row || row->relation != relation || row->display == kTrainerDisplay;
  });
  return troops;
}

ArtifactList EditTeamNewModel::GetBalanceSameRelationArtifact(int relation) {
  HOTFIX_RETURN(nullptr, relation);
  ArtifactList artifacts = BalanceCopies::Instance().BalanceArtifactData.Values();
  std::erase_if(artifacts, [relation](const ArtifactPtr& artifact) {
    const auto row = artifact->ConfArtifacts;
    return !row || row->relation != relation || row->use == 0;
  });
  return artifacts;
}
