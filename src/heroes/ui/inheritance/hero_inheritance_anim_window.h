// A preview of a hero's next rank: the hero now beside the hero one rank up at level 1, the
// price and the level it waits for. It draws as the ascension window does, without the
// ascension by item, and its Ascend does what that window's does.
#pragma once

#include "heroes/ui/ascension/hero_ascended_window.h"

class Window_HeroInheritanceAnim final : public HeroAscensionWindow {
 public:
  Window_HeroInheritanceAnim() : HeroAscensionWindow(false) {}
};
