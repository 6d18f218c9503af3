// The stages of an alliance war and the two sides of it.
#pragma once

enum class AllianceWarStage {
  None = 0,
  MatchBefore = 1,
  Matching = 2,
  BattleBefore = 3,  // Preparation: the defence team is set.
  BattleBegan = 4,   // War time: attacks cost energy.
  BattleEnd = 5,
  Close = 91,
  Upinopen = 92,
  MatchingFailure = 93,
};

enum class CampType { None = 0, Own = 1, Enemy = 2 };

// The result of a finished war for the own side; any other value is a draw.
enum class WarResult { Victory = 1, Defeat = 2 };
