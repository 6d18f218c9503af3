/*
 * Keeps the player's teams in two layers: teamDict holds the saved ones and editTeamDict the
 * copies being edited. Edits go to a copy, CSSaveTeam sends the copies that differ, and
 * SCTeamUpdate writes the server's records into the saved teams and drops the copies. After that
 * it rebuilds the reverse indices, which tell for a hero, troop or artifact the teams it is in.
 * The war's attack team is not sent from here and can be put aside to outlive the copies.
 */
#include "battle/model/edit_team_new_model.h"

#include <unordered_set>

#include "alliance/model/alliance_model.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/log.h"
#include "net/net.h"
#include "protocol/teams.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/id_list.h"

namespace {

bool AreBoughtTeamsOn() { return ApplicationModel::Instance().TeamAddSwitch(); }

// Both buttons lead out of the edit window as well, so the player cannot go on editing a team that
// can no longer be saved.
void SayBoughtTeamsAreOff() {
  const Action leave(Owner::Forever(), [] {
    WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
    WindowManager::HideWindow(WindowType::Window_EditTeam);
  });
  WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{.TitleID = Tr("Function_close_title"),
                                               .InfoID = Tr("Function_close_text_tips"),
                                               .OK = leave,
                                               .CloseAc = leave,
                                               .OKID = kOkKey,
                                               .OpenType = OpenTwiceNotarizeType::OneOK});
}

using Ids = EditTeamNewModel::Ids;

// An id of 0 or less is an empty position. Hero 7 in teams 1 and 3 gets the list {1, 3}; twice in
// team 1, it is listed once for that team and a warning is logged.
void Index(EditTeamNewModel::IdsById& index, const TeamSlots& slots, int team_id,
           std::string_view kind) {
  // Teams come one at a time, so an id already listed for this team is listed last.
  for (const auto& [position, id] : slots) {
    if (id <= 0) continue;
    Ids& teams = index[id];
    if (teams.empty() || teams.back() != team_id) {
      teams.push_back(team_id);
    } else {
      LogWarning("已经添加了该队列,{}Id = {},teamId = {}", kind, id, team_id);
    }
  }
}

}  // namespace

// Asking for an unknown team adds an empty one to teamDict. GetDefTeamData is the lookup that adds
// nothing and returns null instead.
TeamPtr EditTeamNewModel::GetTeamData(int teamId) {
  HOTFIX_RETURN(this, teamId);
  if (!teamDict.ContainsKey(teamId)) teamDict.Add(teamId, std::make_shared<TeamData>(teamId));
  return teamDict[teamId];
}

TeamPtr EditTeamNewModel::GetDefTeamData(int teamId) const {
  HOTFIX_RETURN(this, teamId);
  return teamDict.ContainsKey(teamId) ? teamDict[teamId] : nullptr;
}

TeamPtr EditTeamNewModel::GetShowTeamData(int teamId) {
  HOTFIX_RETURN(this, teamId);
  return editTeamDict.ContainsKey(teamId) ? editTeamDict[teamId] : GetTeamData(teamId);
}

// The copy is made on the first request and shared from then on, so changes made through any of
// the returned pointers meet in one object while the saved team stays as it was.
TeamPtr EditTeamNewModel::GetEditTeamData(int teamId) {
  HOTFIX_RETURN(this, teamId);
  if (!editTeamDict.ContainsKey(teamId)) {
    editTeamDict.Add(teamId, std::make_shared<TeamData>(*GetTeamData(teamId)));
  }
  return editTeamDict[teamId];
}

bool EditTeamNewModel::IsEditTeam() const {
  HOTFIX_RETURN(this);
  return std::ranges::any_of(editTeamDict.GetValues(), [this](const TeamPtr& copy) {
    const TeamPtr saved = GetDefTeamData(copy->teamId);
    // An open copy alone is no edit: it has to differ from the saved team, or have none.
    return !saved || !copy->Equals(*saved);
  });
}

void EditTeamNewModel::CheckTeamInvalidHeroAndTroop(int teamId) {
  HOTFIX(this, teamId);
  const TeamPtr saved = GetDefTeamData(teamId);
  // The saved team is left alone while a copy is open, because the copy is compared with it to
  // find out what changed.
  if (saved && !editTeamDict.ContainsKey(teamId)) saved->CheckTeamInvalidHeroAndTroop();
}

void EditTeamNewModel::CSSaveTeam(bool isDeleteEditTeamData, int defendTeamId) {
  HOTFIX(this, isDeleteEditTeamData, defendTeamId);
  if (defendTeamId <= 0 && editTeamDict.Count() == 0) {
    // Nothing will be sent, so no reply would give this notice; SCSaveTeam gives it after a
    // successful save.
    if (!isDeleteEditTeamData) Notify(ApplicationCMD::EDITTEAM_CLOSE_UI);
    return;
  }
  msg::CSSaveTeam request;
  for (const auto& [id, copy] : editTeamDict) {
    // The war's attack team goes out with the attack itself.
    if (id == TeamType::AllianceBattleAtkTeam || copy->Equals(*GetTeamData(id))) continue;
    // One changed bought team stops the whole save while the switch is off: nothing is sent, and
    // the copies stay.
    if (IsBuyTeam(id) && !AreBoughtTeamsOn()) return SayBoughtTeamsAreOff();
    request.addTeams(copy->SwitchProtoData());
  }
  if (defendTeamId > 0) request.setDefendTeam(defendTeamId);
  // A new defence team is worth a request even when no team has changed.
  if (defendTeamId > 0 || !request.getTeams().empty()) Net::Send(request, true);
  if (isDeleteEditTeamData) DeleteEditTeamData();
}

void EditTeamNewModel::SCSaveTeam(const msg::SCSaveTeam& reply) {
  HOTFIX(nullptr, reply);
  // On a refusal the notice to close is not given and the copies are not touched here.
  if (!reply.getResult())
    return LogInfo("#Error# SCSaveTeam errorCode ==={}", reply.getErrorCode());
  Notify(ApplicationCMD::EDITTEAM_CLOSE_UI);
  AllianceModel::Instance().UpdateWarRedPoint();
}

void EditTeamNewModel::SCTeamUpdate(const msg::SCTeamUpdate& update) {
  HOTFIX(this, update);
  for (const msg::DTeam& record : update.getTeams()) {
    const TeamPtr team = GetTeamData(record.getTeamType());
    // Filled in place, so pointers to the saved team that others hold show the new data.
    team->SetTeamInfo(record);
    NewTournamentTeamUpdate(*team);
  }
  SetHeroAndTroopTeamInfo();
  // Drops the copies of all teams, also of those that the update does not mention.
  DeleteEditTeamData();
  TempDefendTeamId = -1;

  if (AreBoughtTeamsOn()) {
    // Starts with the teams already in the list, so an id that the server repeats is not added
    // twice.
    std::unordered_set<int> listed(normalTeamList.begin(), normalTeamList.end());
    for (const int id : update.getBuyTeams()) {
      if (listed.insert(id).second) normalTeamList.push_back(id);
    }
  }
  // The list starts with the free teams, so whatever exceeds INIT_TEAM_COUNT was bought: two more
  // than that count gives 2.
  BuyTeamCount = static_cast<int>(normalTeamList.size()) - INIT_TEAM_COUNT;

  // An update without mine teams keeps the earlier list instead of emptying it.
  if (const auto& mine_teams = update.getMineTeams(); !mine_teams.empty()) {
    mineWarTeamList.assign(mine_teams.begin(), mine_teams.end());
    std::ranges::sort(mineWarTeamList);
  }
}

void EditTeamNewModel::RefreshTeamAddData() {
  HOTFIX(this);
  if (AreBoughtTeamsOn() || std::ssize(normalTeamList) <= INIT_TEAM_COUNT) return;
  normalTeamList = FreeTeams();
  for (const int id : teamDict.Keys()) {
    if (IsBuyTeam(id)) teamDict.Remove(id);
  }
  // The reverse indices and the bought-team count wait for the next team update.
}

void EditTeamNewModel::Clear() {
  HOTFIX(this);
  normalTeamList = FreeTeams();
  teamDict.Clear();
  DeleteEditTeamData();
  // Has to follow the clearing of teamDict: rebuilding from no teams is what empties the indices.
  SetHeroAndTroopTeamInfo();
}

void EditTeamNewModel::NewTournamentTeamUpdate(const TeamData& team) {
  HOTFIX(this, team);
  const auto record = [&team](Ids& teams, IdsById& troops, IdsById& artifacts) {
    AddIdOnce(teams, team.teamId);
    // Replaces the team's whole entry, so a troop or artifact taken out of the team is no longer
    // listed as used.
    troops[team.teamId] = team.troopDict.Values();
    artifacts[team.teamId] = team.artifactDict.Values();
  };
  if (TeamType::IsNewTournamentDef(team.teamId)) {
    record(newTournamentDefTeamList, NewTournamentDefUsedTroop, NewTournamentDefUsedArtifact);
  } else if (TeamType::IsNewTournamentAtk(team.teamId)) {
    record(newTournamentAtkTeamList, NewTournamentAtkUsedTroop, NewTournamentAtkUsedArtifact);
  }
}

// Starts from nothing each time, since adding alone would keep ids that have left a team. It reads
// the saved teams only; open copies do not count.
void EditTeamNewModel::SetHeroAndTroopTeamInfo() {
  HOTFIX(this);
  heroInTeamsDict.clear();
  troopInTeamDict.clear();
  artifactInTeamDict.clear();
  for (const TeamPtr& team : teamDict.GetValues()) {
    Index(heroInTeamsDict, team->heroDict, team->teamId, "hero");
    Index(troopInTeamDict, team->troopDict, team->teamId, "troop");
    Index(artifactInTeamDict, team->artifactDict, team->teamId, "artifact");
  }
}

void EditTeamNewModel::DeleteEditTeamData() {
  HOTFIX(this);
  editTeamDict.Clear();
}

void EditTeamNewModel::PutAsideWarAttackTeam(const std::string& warId) {
  HOTFIX(this, warId);
  if (!editTeamDict.ContainsKey(TeamType::AllianceBattleAtkTeam)) return;
  // A copy of its own, so neither later edits nor DeleteEditTeamData reach it. Without an open
  // attack team, what was put aside before stays.
  asideWarAttackTeam = std::make_shared<TeamData>(*editTeamDict[TeamType::AllianceBattleAtkTeam]);
  asideWarId = warId;
}

void EditTeamNewModel::TakeBackWarAttackTeam(const std::string& warId) {
  HOTFIX(this, warId);
  if (!asideWarAttackTeam) return;
  // A team put aside in another war is dropped for good, while one from this war stays aside and
  // can be taken back again.
  if (warId != asideWarId) return ForgetWarAttackTeam();
  const TeamData& aside = *asideWarAttackTeam;
  TeamData& team = *GetEditTeamData(TeamType::AllianceBattleAtkTeam);
  team.teamName = aside.teamName;
  team.heroDict = aside.heroDict;
  team.troopDict = aside.troopDict;
  team.artifactDict = aside.artifactDict;
  team.itemList = aside.itemList;
  // A hero attacks once in a war: its position is empty again, troop and artifact too.
  for (const auto& [position, hero] : aside.heroDict) {
    if (hero <= 0 || !IsAllianceWarAtkTeamUsed(hero)) continue;
    team.heroDict.Set(position, 0);
    team.troopDict.Set(position, 0);
    team.artifactDict.Set(position, 0);
  }
  team.CheckTeamInvalidHeroAndTroop();
}

void EditTeamNewModel::ForgetWarAttackTeam() {
  HOTFIX(this);
  asideWarAttackTeam = nullptr;
  asideWarId.clear();
}

void EditTeamNewModel::CancelEditTeamOperate() {
  HOTFIX(this);
  OperateTeamId = OperatePosition = OperateDataId = 0;
}

bool EditTeamNewModel::IsBuyTeam(int teamId) {
  HOTFIX_RETURN(nullptr, teamId);
  return TeamType::IsBought(teamId);
}

// This getter and the three after it pass their stored id through OrFirstTeam, so a change to that
// rule reaches the defence, PvE, PvP and titan teams alike.
int EditTeamNewModel::DefendTeamId() const {
  HOTFIX_RETURN(this);
  return OrFirstTeam(defendTeamId);
}

int EditTeamNewModel::LastPveAttackTeamId() const {
  HOTFIX_RETURN(this);
  return OrFirstTeam(lastPveAttackTeamId);
}

int EditTeamNewModel::LastPvpAttackTeamId() const {
  HOTFIX_RETURN(this);
  return OrFirstTeam(lastPvpAttackTeamId);
}

int EditTeamNewModel::LastTitanAttackTeamId() const {
  HOTFIX_RETURN(this);
  return OrFirstTeam(lastTitanAttackTeamId);
}
