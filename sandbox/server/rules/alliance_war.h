// The alliance war of the player's alliance, as the war rules run it.
#pragma once

#include <cstdint>

namespace sandbox {

class Player;

// Makes the rival alliance that every war meets, with its members, unless the world has them.
// Its id.
int64_t MeetWarRivals(Player& player);

// Founds the sample alliance for the player, as one that fights wars, and begins its war, which
// the player may have opted in to.
int64_t FoundSampleWarAlliance(Player& player, bool joined = false);

// Moves the war of the player's alliance to that stage at once, as its clock would, with the
// pushes of the change. A stage of 1 begins a new war.
void SetSampleWarStage(Player& player, int stage);

// Keeps the war of the player's alliance in its stage for a year, with no new battle of the
// stand-ins, and tells the player; nothing for a player whose alliance fights no wars.
void HoldSampleWarStage(Player& player);

// The attacker, a member of either side of the war of the player's alliance, wins an attack on
// the defender, as a won battle would; nothing when either is not in the war.
void WinSampleWarAttack(Player& player, int64_t attacker, int64_t defender);

// Fills the chest of the alliance's wars, a quarter of it by the player.
void FillSampleWarChest(Player& player);

}  // namespace sandbox
