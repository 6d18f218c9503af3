// Another player's public profile, as the player info window asks for it.

#include "protocol/artifacts.pb.h"
#include "protocol/babel_tower.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/league.pb.h"
#include "protocol/player.pb.h"
#include "protocol/social.pb.h"
#include "protocol/teams.pb.h"
#include "protocol/troops.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/raids.h"
#include "sandbox/server/rules/rankings.h"
#include "sandbox/server/stand_ins.h"

namespace sandbox {
namespace {

msg::SCGetPlayerInfo PlayerInfo(Player& player, const msg::CSGetPlayerInfo& request) {
  msg::SCGetPlayerInfo reply;
  player.IfRefused(reply);
  Ptr<Player> other = player.GetWorld().Find(request.getHumanId());
  if (!other &&
      (RivalProfile(player.GetWorld(), request.getHumanId(), *reply.mutable_result()) ||
       StandInMemberProfile(player.GetWorld(), request.getHumanId(), *reply.mutable_result()) ||
       MineRivalProfile(player.GetWorld(), request.getHumanId(), *reply.mutable_result())))
    return reply;
  Require(other, "no such player");
  const msg::DHuman& human = other->Human();
  msg::DPlayerInfo& info = *reply.mutable_result();
  info.setId(other->Id());
  info.setName(human.getName());
  info.setLevel(human.getLevel());
  info.setMedal(human.getMedal());
  info.setImageId(human.getImageId());
  info.setAvatarInfo(human.getAvatarInfo());
  info.setGlobalRank(WorldRankOf(*other));
  // Without an alliance the league fields stay unset.
  const msg::SCLeagueInit* alliance = AllianceRecordOf(*other);
  if (alliance && alliance->getLeagueInfo()) {
    const msg::DLeagueInfo& league = *alliance->getLeagueInfo();
    info.setLeagueId(league.getLeagueId());
    info.setLeagueName(league.getName());
    info.setBannerBack(league.getBannerBackgroud());
    info.setBanner(league.getBanner());
    for (const msg::DLeagueMember& member : alliance->getMembers()) {
      if (member.getHumanId() != other->Id()) continue;
      info.setRank(member.getRank());
      info.setJoinTime(member.getJoinTime());
    }
  }
  // Whoever looks at their own card is playing now.
  info.setLastActiveTime(other->Id() == player.Id() ? 0 : human.getLastLoginDate());
  // A team id that is missing or 0 means the defence team that the viewed player has chosen, not
  // the viewer's.
  const int team = request.teamIdSpecified() && request.getTeamId() != 0 ? request.getTeamId()
                                                                         : human.getDefendTeamId();
  AddDefenceTeam(*other, team, info);
  return reply;
}

// The tower's ranking asks for the same card.
msg::SCGetPlayerInfo RankedPlayerInfo(Player& player, const msg::CSGetBabelRankHumanInfo& request) {
  // No team id is passed on, so this card shows the chosen defence team.
  msg::CSGetPlayerInfo asked;
  asked.setHumanId(request.getHumanId());
  return PlayerInfo(player, asked);
}

}  // namespace

void AddPlayerInfoRules(Rules& rules) {
  rules.On(PlayerInfo);
  rules.On(RankedPlayerInfo);
}

}  // namespace sandbox
