// The player's statistics and progress flags, which rules change as State<msg::DHumanRecord>().
#pragma once

namespace sandbox {

class Player;

// Sends the whole record: the client takes the guide steps of every update as the full list.
void PushRecord(Player& player);

}  // namespace sandbox
