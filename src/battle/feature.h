// Adds teams and the services around a battle to the game.
#pragma once

void RegisterBattle();
