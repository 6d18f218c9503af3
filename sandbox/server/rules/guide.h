// What the first tutorial and the guides change in other rules.
#pragma once

namespace sandbox {

class Player;

// The player plays the first tutorial online, and has saved a step of it.
bool InFirstTutorial(Player& player);
// The tutorial's one ascension, below the level, right after its milestone. True once; a refused
// rule gives it back.
bool TakeTutorialAscension(Player& player);
// The player has looked at the hero list: while the first tutorial runs on the client, its heroes
// are not new when its end brings them here.
void NoteTutorialHeroesSeen(Player& player);
// The step of a guide that the player stands at, by the progress saved, when it is one that leads
// to a summon; else 0. The step before it is saved, and it is not.
int GuideSummonStep(Player& player);

}  // namespace sandbox
