// Adds the troops to the game: their windows, their server handler and what a session forgets.
#pragma once

void RegisterTroops();
