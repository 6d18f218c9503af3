// Adds the tutorial guide to the game.
#pragma once

void RegisterGuide();
