// The servers in the game's own process, as the game plays when no backend is named.
#pragma once

#include <future>
#include <memory>

#include "app/start_up.h"
#include "sandbox/server/sandbox.h"

namespace sandbox {

class DatabaseError;

// Opening the database and the ports touches nothing of the client's, so it runs beside the
// window's opening.
std::future<std::shared_ptr<Sandbox>> StartBesideTheClient(Options options);

// Once they are there, points the client at them and polls them once a frame. When their database
// cannot be opened, the start window says why and what the player can do, and the file is left
// as it is. Any other failure is thrown. Before Main::Launch.
void PlayAgainst(std::future<std::shared_ptr<Sandbox>> servers);

// What the start window says of it.
StartRefusal RefusalOf(const DatabaseError& error);

}  // namespace sandbox
