// Another player's public profile, as the player info window asks for it.

#include "protocol/artifacts.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/league.pb.h"
#include "protocol/player.pb.h"
#include "protocol/social.pb.h"
#include "protocol/teams.pb.h"
#include "protocol/troops.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/raids.h"

namespace sandbox {
namespace {

msg::SCGetPlayerInfo PlayerInfo(Player& player, const msg::CSGetPlayerInfo& request) {
  msg::SCGetPlayerInfo reply;
  player.IfRefused(reply);
  Ptr<Player> other = player.GetWorld().Find(request.getHumanId());
  Require(other, "no such player");
  const msg::DHuman& human = other->Human();
  msg::DPlayerInfo& info = *reply.mutable_result();
  info.setId(other->Id());
  info.setName(human.getName());
  info.setLevel(human.getLevel());
  info.setMedal(human.getMedal());
  info.setImageId(human.getImageId());
  info.setAvatarInfo(human.getAvatarInfo());
  const auto& alliance = other->State<msg::SCLeagueInit>();
  if (alliance.getHasLeague() && alliance.getLeagueInfo()) {
    info.setLeagueId(alliance.getLeagueInfo()->getLeagueId());
    info.setLeagueName(alliance.getLeagueInfo()->getName());
  }
  info.setLastActiveTime(human.getLastLoginDate());
  const int team = request.teamIdSpecified() && request.getTeamId() != 0 ? request.getTeamId()
                                                                         : human.getDefendTeamId();
  AddDefenceTeam(*other, team, info);
  return reply;
}

}  // namespace

void AddPlayerInfoRules(Rules& rules) { rules.On(PlayerInfo); }

}  // namespace sandbox
