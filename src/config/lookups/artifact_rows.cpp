/*
 * Finds an artifact's rows and works out its skills, power and level steps from star, level and
 * rank. The power and step sums clamp their input to the artifact's limits and saturate instead of
 * overflowing.
 */
#include "config/lookups/artifact_rows.h"

#include <algorithm>

#include "config/lookups/computed_key.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_artifacts_evolve.h"
#include "config/tables/conf_artifacts_up_level.h"
#include "engine/base/numeric.h"

namespace {

// Saturated to int but returned in 64 bits, so two gains can be added to the power before the
// final saturation.
std::int64_t Gain(float per_step, int steps) {
  return SaturateCast<int>(per_step * static_cast<float>(steps));
}

}  // namespace

Ptr<const ConfArtifactsUpLevel> ArtifactLevelRow(int star, int level) {
  return RowInGroup<ConfArtifactsUpLevel>(star, level);
}

Ptr<const ConfArtifactsEvolve> NextArtifactEvolveRow(int star, int rank) {
  // Widened before adding, so the largest int does not overflow.
  return RowInGroup<ConfArtifactsEvolve>(star, std::int64_t{rank} + 1);
}

std::vector<int> ActiveArtifactSkills(const ConfArtifacts& artifact, int rank) {
  const int by_rank[] = {artifact.skill1, artifact.skill2, artifact.skill3, artifact.skill4};
  std::vector<int> skills;
  // Highest rank first, with ranks above four treated as four. Rank 3 with skills 11, 0, 13, 14
  // gives 13, 11; rank 0 gives none.
  for (int r = std::min<int>(rank, std::size(by_rank)); r >= 1; --r) {
    if (by_rank[r - 1] > 0) skills.push_back(by_rank[r - 1]);
  }
  return skills;
}

int ArtifactPower(const ConfArtifacts& artifact, int level, int rank) {
  // Level 1 earns no gain: with a maxLevel of 3, level 5 counts as 3 and gives 2 steps. Taking the
  // maximum last keeps the count from going negative even if maxLevel is 0.
  const int levels = std::max(std::min(level, artifact.maxLevel), 1) - 1;
  return SaturateCast<int>(artifact.power + Gain(artifact.powerUpLv, levels) +
                           Gain(artifact.powerUpEvolve, std::min(rank, artifact.maxEvolve)));
}

int ArtifactLevelSteps(const ConfArtifacts& artifact, int level) {
  // Subtracts in 64 bits to avoid overflow. From a start of 5, level 7 gives 2, and a level below
  // 5 becomes 0 on the next line.
  const int above_start = SaturateCast<int>(std::int64_t{level} - artifact.level);
  return std::min(std::max(above_start, 0), artifact.maxLevel);
}
