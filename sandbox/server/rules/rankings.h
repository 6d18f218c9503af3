// What the rankings tell of a player beyond their own lists.
#pragma once

namespace sandbox {

class Player;

// The player's place in the world list, as the ranking window shows it.
int WorldRankOf(Player& player);

}  // namespace sandbox
