// Adds summoning to the game.
#pragma once

void RegisterSummon();
