// The looks of the players that the sandbox makes up: alliance members, applicants, rivals.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace msg {
class DLeagueMember;
class DPlayerInfo;
}  // namespace msg

namespace sandbox {

class World;

// A head of its own for a made-up player, the same for the same name, and never the newcomer's
// nor a famous player's.
int StandInHead(std::string_view name);

// Whether a made-up player bears that name, in any language of the sample content, its capitals
// aside: a player may not take it, or a line in the chat would seem to be their own.
bool IsStandInName(std::string_view name);

// The profile of a ranked rival, as another player's card shows it; false for any other id.
bool RivalProfile(World& world, int64_t id, msg::DPlayerInfo& info);
// The ranked rivals who belong to the sample alliance of that name, as members who joined now.
std::vector<msg::DLeagueMember> RankedRivalsOf(World& world, std::string_view alliance);
// The same of a rival of the mine ranking; false for any other id.
bool MineRivalProfile(World& world, int64_t id, msg::DPlayerInfo& info);
// The same of a made-up member of an alliance; false for any other id.
bool StandInMemberProfile(World& world, int64_t id, msg::DPlayerInfo& info);
// A made-up player's defence: sample heroes near their level, one of each element.
void AddStandInTeam(int64_t id, int level, msg::DPlayerInfo& info);

}  // namespace sandbox
