// The states that a formula of a production building passes through, as its rows show them.
#pragma once

// The training ground and the furnace use the same values under their own names.
enum class CraftState {
  None = 0,
  Lock = 1,             // The building's level is below the formula's.
  Research = 2,         // May be researched.
  Researching = 3,      // Under research in this building.
  ResearchWaiting = 4,  // Under research, or waiting to be collected, in another building.
  ResearchDone = 5,     // Researched here, waiting to be collected.
  Craft = 6,            // Researched; may be produced.
  Crafting = 7,         // Produced here now.
  CraftDone = 8,        // Produced here, and finished items wait.
};
