// Alliances set up for tests and pictures, as the alliance rules keep them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <vector>

namespace msg {
class DLeagueInfo;
class DLeagueMember;
class DLeagueRankingInfo;
class SCLeagueInit;
}  // namespace msg

namespace sandbox {

class Player;
class World;

// The alliance that the player belongs to, or 0; and its name, or nothing.
int64_t AllianceOf(Player& player);
std::string AllianceNameOf(Player& player);
// That alliance with its members, as they see it; nothing without one.
const msg::SCLeagueInit* AllianceRecordOf(Player& player);
// One of the alliances that every world begins with, by name; nothing without one of that name.
const msg::SCLeagueInit* SampleAllianceNamed(World& world, std::string_view name);
// The made-up members of every alliance, each with their alliance, in the order of the alliances
// and of their lists.
struct StandInMember {
  const msg::DLeagueMember& member;
  const msg::DLeagueInfo& league;
};
std::vector<StandInMember> StandInMembers(World& world);
// Every alliance of the world, the most medals first, each with its place.
std::vector<msg::DLeagueRankingInfo> AllianceRankings(World& world);
// The alliance that every war meets, founded once for the world, with those players as members who
// joined `joined` milliseconds ago, the first as its leader and the next in rank order: one
// alliance for them wherever they appear. Its id.
int64_t WarRivalAlliance(World& world, const std::vector<Player*>& members, int64_t joined);
// Makes the player a plain member of that sample alliance, who joined it a day ago; nothing
// without one of that name.
void JoinSampleAlliance(Player& player, std::string_view name);
// Founds an alliance of the player and two stand-ins, in which the player has `rank` (1 leads).
int64_t FoundSampleAlliance(Player& player, int rank = 1);
// An application to the player's alliance from a stand-in.
void AddSampleApplication(Player& player, const std::string& name, int trophies);
// Puts that titan of the table in the place of the alliance's, at full strength.
void SetSampleTitan(Player& player, int sn);
// The alliance's titan felled, and the next one still to come.
void BeatSampleTitan(Player& player);
// An attack of the alliance's titan by a stand-in of that name.
void AddSampleTitanAttack(Player& player, const std::string& name, int damage);

}  // namespace sandbox
