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
  static constexpr int Guide_MissionSn = 21601;

  // The levels of the tutorial's battles: four on the board alone, then the first chapter's.
  static constexpr int Guide_BattleLevelInfo1 = 101;
  static constexpr int Guide_BattleLevelInfo2 = 102;
  static constexpr int Guide_BattleLevelInfo3 = 103;
  static constexpr int Guide_BattleLevelInfo4 = 104;
  static constexpr int Guide_ChapterLevelInfo1 = 10101;
  static constexpr int Guide_ChapterLevelInfo2 = 10102;
  static constexpr int Guide_ChapterLevelInfo3 = 10103;
  static constexpr int Guide_ChapterLevelInfo4 = 10104;
  static constexpr int Guide_ChapterLevelInfo5 = 10105;
  static constexpr int Guide_ChapterLevelInfo2_1 = 10201;
  static constexpr int Guide_ChapterLevelInfo2_3 = 10203;

  // Hero kinds, from the game constants.
  int Guide_Hero0 = 0;              // Of the first fight.
  int Guide_Hero1 = 0;              // Changed into the team.
  int Guide_Hero2 = 0;              // Levelled up...
  std::vector<int> Guide_HeroList;  // ...with these.
};
