// What the platform tells the SDK about the game, gathered from the features that know it.
#pragma once

#include <optional>
#include <string>

struct GameFacts {
  // 1 while the player has no stronghold.
  static int StrongholdLevel();
  // 0 without a current chapter.
  static int CurrentChapter();
  static int PassedLevelCount();
  // The highest season completed, or 0.
  static int CompletedSeason();
  // Empty outside an alliance.
  static std::string AllianceName();
  // Of a package that is on sale now.
  static std::optional<std::string> ProductId(int package_sn);
  static std::string PayCallbackUrl();
  static bool IsInBattle();
  // The team that is about to fight in the mine war.
  static int MineTeamId();
};
