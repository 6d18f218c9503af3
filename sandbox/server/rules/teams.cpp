/*
 * Keeps a player's teams, with the lists of bought and unlocked mine teams, in one state that is
 * also the message sent to the client. A new account gets a first team; later saves pass through
 * Check, then Store, and the whole state is pushed back once all are in. The defending team is
 * only an id on the player's Human, so choosing it changes no team.
 */
#include "sandbox/server/rules/teams.h"

#include <set>

#include "battle/model/team_data.h"
#include "battle/model/team_type.h"
#include "protocol/player.pb.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

msg::SCTeamUpdate& Teams(Player& player) { return player.State<msg::SCTeamUpdate>(); }

// The starting heroes and troops begin with one of each element, in the same order.
void FormFirstTeam(Player& player) {
  // Needs at least kPositions heroes and troops on the account, so the units must be handed out
  // before this runs. Positions count from 1: index 0 fills position 1.
  msg::DTeam team;
  team.setTeamType(TeamType::NormalTeam);
  for (int i = 0; i < TeamData::kPositions; ++i) {
    msg::DTeamItem item;
    item.setPositionId(i + 1);
    item.setHeroId(Heroes::All(player).at(i).getId());
    item.setTroopId(Troops::All(player).at(i).getId());
    team.addItems(item);
  }
  Teams(player).addTeams(team);
  // Unlocks this mine team; RequireTeam refuses any mine team not in the list.
  Teams(player).addMineTeams(TeamType::MineWarFirstTeam);
  player.Human().setDefendTeamId(TeamType::NormalTeam);
}

void RequireTeam(Player& player, int id) {
  Require(id > 0 && id != TeamType::AllianceBattleAtkTeam, "no such team is kept");
  Require(!TeamType::IsBought(id) || std::ranges::count(Teams(player).getBuyTeams(), id) > 0,
          "the team has not been bought");
  Require(!TeamType::IsMineWar(id) || std::ranges::count(Teams(player).getMineTeams(), id) > 0,
          "the mine team is locked");
}

void Check(Player& player, const msg::DTeam& team) {
  RequireTeam(player, team.getTeamType());
  Require(team.getItemSns().size() <= TeamData::kItemSlots, "too many battle items");
  std::set<int> positions;
  std::set<int> units;  // Heroes, troops and artifacts draw their ids from one counter.
  const auto enlist = [&units](const auto& unit) {
    Require(units.insert(unit.getId()).second, "a unit stands twice");
  };
  for (const msg::DTeamItem& item : team.getItems()) {
    // The range is tested first, so only a valid position enters the set; a repeated one fails the
    // insert.
    const int position = item.getPositionId();
    Require(position >= 1 && position <= TeamData::kPositions && positions.insert(position).second,
            "a bad position");
    enlist(Heroes::Get(player, item.getHeroId()));
    // A 0 means no troop or artifact and is skipped, or two empty slots would count as one unit
    // standing twice. The hero has no such exception.
    if (item.getTroopId() != 0) enlist(Troops::Get(player, item.getTroopId()));
    if (item.getEquipmentId() != 0) enlist(Artifacts::Get(player, item.getEquipmentId()));
  }
}

// Replaces the saved team of the same type as a whole, so each type is kept once.
void Store(Player& player, const msg::DTeam& team) {
  for (msg::DTeam& saved : Teams(player).mutableTeams()) {
    if (saved.getTeamType() != team.getTeamType()) continue;
    saved = team;
    return;
  }
  Teams(player).addTeams(team);
}

void SetDefence(Player& player, int id) {
  // Zero and negative ids pass this line and are stopped by RequireTeam.
  Require(id <= TeamType::kNormalCount || TeamType::IsBought(id), "only a normal team defends");
  RequireTeam(player, id);
  player.Human().setDefendTeamId(id);
}

msg::SCSaveTeam Save(Player& player, const msg::CSSaveTeam& request) {
  msg::SCSaveTeam reply;
  reply.setResult(false);
  player.IfRefused(reply);
  for (const msg::DTeam& team : request.getTeams()) {
    Check(player, team);
    Store(player, team);
    player.Raise("team saved", team.getTeamType());
  }
  // A request that names no defending team leaves the current one in place.
  if (request.defendTeamSpecified()) SetDefence(player, request.getDefendTeam());
  PushTeams(player);
  reply.setResult(true);
  return reply;
}

msg::SCSaveDefendHeroTeam SaveDefence(Player& player, const msg::CSSaveDefendHeroTeam& request) {
  msg::SCSaveDefendHeroTeam reply;
  reply.setResult(false);
  player.IfRefused(reply);
  SetDefence(player, request.getTeamId());
  reply.setResult(true);
  reply.setTeamId(request.getTeamId());
  return reply;
}

}  // namespace

void PushTeams(Player& player) { player.Send(Teams(player)); }

bool IsHeroInAnyTeam(Player& player, int hero) {
  for (const msg::DTeam& team : Teams(player).getTeams()) {
    for (const msg::DTeamItem& item : team.getItems()) {
      if (item.getHeroId() == hero) return true;
    }
  }
  return false;
}

// Empty troop slots are stored as 0, so asking for troop 0 finds any item without a troop.
bool IsTroopInAnyTeam(Player& player, int troop) {
  for (const msg::DTeam& team : Teams(player).getTeams()) {
    for (const msg::DTeamItem& item : team.getItems()) {
      if (item.getTroopId() == troop) return true;
    }
  }
  return false;
}

void AddTeamsRules(Rules& rules) {
  rules.OnNewAccount(FormFirstTeam);
  rules.OnLogin(PushTeams);
  rules.On(Save);
  rules.On(SaveDefence);
}

}  // namespace sandbox
