// The tutorial steps that point at a pool's free summon.
#pragma once

// The pool window registers its free summon on each of them, and the sandbox's server draws the
// summon made at one of them from the pool's heroes: the tutorial speaks of the hero it gives.
inline constexpr int kSummonGuideSteps[] = {120004, 160004, 1051004};
