// Adds the mine war to the game.
#pragma once

void RegisterMines();
