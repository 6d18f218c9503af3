// What the first tutorial changes in other rules.
#pragma once

namespace sandbox {

class Player;

// The player plays the first tutorial online, and has saved a step of it.
bool InFirstTutorial(Player& player);
// The tutorial's one ascension, below the level and for free, right after its milestone. True
// once; a refused rule gives it back.
bool TakeTutorialAscension(Player& player);

}  // namespace sandbox
