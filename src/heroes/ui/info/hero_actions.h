// What the growth buttons under a hero do, wherever they are shown.
#pragma once

#include "heroes/params.h"

class ViewBase;

// The modes in which an OK button stands in the place of the growth buttons.
bool IsOnlyViewing(OpenHeroInfoType mode);

// These two also complete the guide's running step.
void OpenLevelUp(const HeroPtr& hero);
// The script layer may choose the window of an ascension.
void OpenAscension(const HeroPtr& hero);
// An ascend button is lit once the hero has the level that its ascension needs, and for the
// tutorial. Grey below that level, a tap on it still opens the ascension, which names the level;
// grey at the last rank, a tap says that the hero is fully ascended.
bool IsAscensionLit(const HeroData& hero);
void OnGreyAscendTap(const HeroPtr& hero);
// A level-up button is grey at the level cap: a tap on it says to ascend first, or, at the last
// rank, that the hero has reached the cap of its last rank.
void OnGreyLevelUpTap(const HeroPtr& hero);
// An evolve button is grey while the hero waits for the level cap of its first evolving rank, and
// once it has its highest grade: a tap names the level, or says that the grade is the highest.
void OnGreyEvolveTap(const HeroPtr& hero);
// For the script layer: no flow of the client leads to the rank-up preview.
void OpenRankUpPreview(const HeroPtr& hero);
// Closing that window leads back to the hero list.
void OpenTalents(const HeroPtr& hero);
// A talent button is lit once the college teaches talents, and for the tutorial. Grey before
// that, a tap on it still shows what opens them.
bool AreTalentsLit();

// The view's OK, level-up and ascend buttons, for the tutorial to point at.
void OfferButtonsToGuide(const ViewBase& view);
void WithdrawButtonsFromGuide();
