// A player's teams, which rules change as State<msg::SCTeamUpdate>().
#pragma once

namespace sandbox {

class Player;

// Sends them all: the client rebuilds its teams from the last push alone.
void PushTeams(Player& player);

// Whether any of the player's teams has the hero, or the troop.
bool IsHeroInAnyTeam(Player& player, int hero);
bool IsTroopInAnyTeam(Player& player, int troop);

}  // namespace sandbox
