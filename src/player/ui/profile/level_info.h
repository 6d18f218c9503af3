// The player's level and experience, as the template Window_SetNameAndHead/LevelInfo shows them.
#pragma once

class Node;

void ShowLevelInfo(Node& block);
