// What feeding artifacts to another one gives it: the experience of each material and the levels
// that the sum pays for. The server decides; the windows and the sandbox reckon the same way.
#pragma once

#include <vector>

#include "artifacts/model/artifact_data.h"

// A material of the target's element gives its bonus on top.
int SupplyExp(const ArtifactData& material, int target_relation);
int SupplyExp(const ArtifactList& materials, int target_relation);
// A material that is costly to lose: rare, or evolved.
bool IsValuableMaterial(const ArtifactData& material);

struct LevelGain {
  int levels = 0;
  int remainder = 0;          // The experience inside the level reached.
  int end_requirement = 0;    // To leave that level; 0 at the top or without a row.
  std::vector<int> consumed;  // The requirement of each level passed.
  bool is_top = false;        // The level reached is the highest.
};

// What `levels` more levels add to the power of an artifact of that kind, level and rank. Each
// level's share is rounded down within the whole, so this is the change that the power shows.
int PowerGain(const ConfArtifacts& kind, int level, int rank, int levels);

// Walks from the target's level and experience with `exp` more, one level at a time, and stops at
// the first level that the rest cannot pay. Without a level row nothing is gained.
LevelGain WalkLevels(const ArtifactData& target, int exp);
