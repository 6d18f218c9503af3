// What the platform tells the game server when an invitee's code checks out.
#pragma once

#include "sandbox/server/player.h"

namespace sandbox {

// Refuses a player who was invited already, and one who invites themselves.
void Invite(Player& invitee, Player& inviter);

}  // namespace sandbox
