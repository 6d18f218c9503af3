// The count steppers of the game's sheets: a number between a "-" and a "+". A grey "-" or "+"
// still answers a tap, as every grey button does, with why it takes nothing away or adds nothing.
#pragma once

struct CountStepper {
  // What holds a count at its most.
  enum class Most {
    kGems,    // the gems the player has pay for no more
    kHeld,    // no more than the player holds can be used
    kRoom,    // the store has no room for more
    kAtOnce,  // no more can be bought in one purchase
    kEnergy,  // full energy pays for no more runs
  };

  // The count stands at its least, one.
  static void SayAtLeastOne();
  // The count stands at its least, none.
  static void SayNoneChosen();
  // The count stands at its most.
  static void SayAtMost(Most why);
};
