// The ranges of guide steps, and the heroes that the first tutorial is about.
#pragma once

#include <vector>

#include "core/singleton.h"

struct GuideId final : SimpleSingleton<GuideId> {
  static constexpr int GuideStartId = 10000;
  static constexpr int kLastLocalBattleStep = 220001;
  static constexpr int kLastTutorialStep = 1000000;  // Guides to unlocked functions follow.
  static constexpr int kFirstMissionStep = 2000001;
  static constexpr int kLastMissionStep = 2999999;

  static constexpr int Guide_BattleItemId = 601;

  // Hero kinds, from the game constants.
  int Guide_Hero0 = 0;              // Of the first fight.
  int Guide_Hero1 = 0;              // Changed into the team.
  int Guide_Hero2 = 0;              // Levelled up...
  std::vector<int> Guide_HeroList;  // ...with these.
};
