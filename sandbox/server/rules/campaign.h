// A player's progress through the campaign, kept as State<msg::SCStageLevelInfoInit>().
#pragma once

namespace sandbox {

class Player;

bool HasPassed(Player& player, int level);
// Pushes nothing: a client learns of a pass from the battle's result, or at its next login.
void PassLevel(Player& player, int level);
int OutpostsTaken(Player& player);

}  // namespace sandbox
