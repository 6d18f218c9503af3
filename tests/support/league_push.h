// A push of the player's alliance, for tests to fill with members, a titan and events.
#pragma once

#include "player/model/player_model.h"
#include "protocol/league.pb.h"

// Alliance 42 with the player in it as its leader.
inline msg::SCLeagueUpdate PushOfThePlayersAlliance() {
  msg::SCLeagueUpdate push;
  msg::DLeagueUpdateInfo& update = *push.mutable_updateinfo();
  update.setHasLeague(true);
  update.mutable_leagueinfo()->setLeagueId(42);
  msg::DLeagueMember& member = *update.add_memberadd();
  member.setHumanId(PlayerModel::Instance().ID());
  member.setRank(1);
  return push;
}
