// Opponents for the raid arena and the profiles of other players.
#pragma once

#include <string>

namespace sandbox {

class Player;

// A new player with the heroes, troops, artifacts and teams of `like`, under another name.
Player& AddRival(Player& like, const std::string& name, int medals);

}  // namespace sandbox
