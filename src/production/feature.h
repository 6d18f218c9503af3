// Adds the production buildings to the game: their windows, cells and what a session forgets.
#pragma once

void RegisterProduction();
