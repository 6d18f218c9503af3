// What follows when a hero has grown: the animation, and then the window with the result.
#pragma once

#include "heroes/params.h"

// Call it before the roster has the change, since the old values are read from there. What was
// spent is read from HeroSelection.
void ShowHeroGrowth(OpenHeroAnimationType kind, const msg::DHero& grown);
