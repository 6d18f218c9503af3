// Opponents for the raid arena and the profiles of other players.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ptr.h"
#include "protocol/messages_fwd.h"

namespace sandbox {

class Player;

// A new player with the heroes, troops, artifacts and teams of `like`, under another name, last
// seen an hour ago.
Player& AddRival(Player& like, const std::string& name, int medals);

// One of the few rivals the player meets again and again, made when first needed; `which` is
// taken modulo their number.
inline constexpr int kStandingRivals = 3;
Player& StandingRival(Player& player, int which);

// The rival whom the player's next match of that kind meets: each kind begins with another of
// them, and goes round them all.
enum class RivalFor { kRaid = 0, kTournament = 1 };
Player& NextRival(Player& player, RivalFor kind);

// Who defends the outposts of the campaign.
Player& OutpostKeeper(Player& player);

// What a match tells of `rival`, who defends with that team of theirs.
msg::DMatchInfo MatchInfoOf(Player& rival, int team_id);

// Adds the heroes of one of `other`'s teams, with their troops and artifacts, as a viewer or an
// attacker sees them.
void AddDefenceTeam(Player& other, int team_id, msg::DPlayerInfo& info);
void AddDefenceTeam(Player& other, int team_id, msg::DMatchInfo& info);
void AddDefenceTeam(Player& other, int team_id, msg::DMineMatchInfo& info);

// The kinds of opponent that CSPvpMatch asks for.
enum PvpBattleType { kRaidMatch = 1, kOutpostMatch = 2, kRevengeMatch = 3 };

// The opponent of the last match, or null.
Ptr<const msg::DMatchInfo> MatchedOpponent(Player& player, int pvpBattleType);

// At a login: how long the player had been gone, from the last moment the servers saw them online
// to now. 0 at the first login, and for a player who is online.
int64_t TimeAway(Player& player);

// A rival who has just fought the player was active then, whatever their profile said before.
void SeenActive(Player& rival, int64_t when);

}  // namespace sandbox
