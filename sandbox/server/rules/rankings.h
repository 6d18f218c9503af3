// What the rankings tell of a player beyond their own lists.
#pragma once

#include <cstdint>

namespace sandbox {

class Player;
class World;

// The player's place in the world list, as the ranking window shows it.
int WorldRankOf(Player& player);
// The same of anybody the world list holds, player or made-up; 0 for an id it lacks.
int WorldRankOf(World& world, int64_t id);

}  // namespace sandbox
