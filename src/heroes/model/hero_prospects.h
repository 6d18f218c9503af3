// How far a hero has come, and the ways in which it can still grow.
#pragma once

#include "heroes/params.h"

enum class LevelState {
  kGrowing,
  kOnlySkillLeft,  // At the last level, where feeding still trains the special skill.
  kCapped,
};

enum class GrowthState {
  kNotOffered,
  kWaiting,   // Offered, but something is still missing.
  kFinished,  // Only of evolution.
  kReady,
};

struct ExpProgress {
  float Share() const { return needed >= 1 ? static_cast<float>(exp) / needed : 0; }

  int exp = 0;
  int needed = 0;
  bool is_max = false;
};

// All of these need a hero that has its table row.
ExpProgress ExpProgressOf(const HeroData& hero);
LevelState LevelStateOf(const HeroData& hero);
// Leaves the levels of a break-through out.
LevelState RankLevelStateOf(const HeroData& hero);
bool CanAscend(const HeroData& hero);
// Waiting below the level that the ascension from its rank needs; the bag is not asked.
GrowthState AscensionStateOf(const HeroData& hero);
GrowthState EvolutionStateOf(const HeroData& hero);
GrowthState BreakThroughStateOf(const HeroData& hero);

// A hero on offer in a summon, which is shown with its skill fully trained.
bool IsSummonPreview(OpenHeroInfoType mode);
bool ShowsTalents(const HeroData& hero, OpenHeroInfoType mode);
