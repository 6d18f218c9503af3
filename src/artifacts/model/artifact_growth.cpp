/*
 * Works out what materials are worth as experience and turns a sum of experience into levels.
 * SupplyExp gives the sum that WalkLevels can spend against the level rows, and PowerGain prices
 * the resulting levels. Nothing here changes an artifact.
 */
#include "artifacts/model/artifact_growth.h"

#include <algorithm>

#include "config/lookups/artifact_rows.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_artifacts_up_level.h"
#include "engine/base/numeric.h"

namespace {

constexpr int kValuableStar = 3;

}  // namespace

int SupplyExp(const ArtifactData& material, int target_relation) {
  if (!material.ConfArtifacts || !material.ConfArtifactsUpLevel) return 0;
  const ConfArtifactsUpLevel& row = *material.ConfArtifactsUpLevel;
  // Kinds whose exp column is 1 have their own supply column.
  const int supply = material.ConfArtifacts->exp == 1 ? row.supplyExp2 : row.supplyExp;
  if (material.ConfArtifacts->relation != target_relation) return supply;
  // The bonus is a percentage: a supply of 200 with colorAdd 25 gives 200 + 50 = 250.
  const float bonus = static_cast<float>(row.colorAdd) / 100.0F * static_cast<float>(supply);
  return supply + SaturateCast<int>(bonus);
}

int SupplyExp(const ArtifactList& materials, int target_relation) {
  int sum = 0;
  for (const ArtifactPtr& material : materials) sum += SupplyExp(*material, target_relation);
  return sum;
}

bool IsValuableMaterial(const ArtifactData& material) {
  if (!material.ConfArtifacts || material.ConfArtifacts->exp == 1) return false;
  return material.ConfArtifacts->star >= kValuableStar || material.Rank >= 1;
}

int PowerGain(const ConfArtifacts& kind, int level, int rank, int levels) {
  // Added in 64 bits and clamped, so a huge level count cannot overflow.
  const auto later = SaturateCast<int>(std::int64_t{level} + levels);
  return ArtifactPower(kind, later, rank) - ArtifactPower(kind, level, rank);
}

LevelGain WalkLevels(const ArtifactData& target, int exp) {
  LevelGain gain;
  if (!target.ConfArtifacts || !target.ConfArtifactsUpLevel) return gain;
  const ConfArtifacts& kind = *target.ConfArtifacts;
  int left = target.Exp + exp;
  // With Exp 30, 200 more and requirements 100, 120 and 150, 230 falls to 130 and then 10: two
  // levels, remainder 10, end requirement 150.
  while (gain.levels < kind.maxLevel) {
    const auto row = ArtifactLevelRow(kind.star, target.Level + gain.levels);
    if (!row || row->upgradeExp <= 0 || left < row->upgradeExp) break;
    left -= row->upgradeExp;
    gain.consumed.push_back(row->upgradeExp);
    ++gain.levels;
  }
  gain.remainder = left;
  if (const auto end = ArtifactLevelRow(kind.star, target.Level + gain.levels)) {
    gain.end_requirement = end->upgradeExp;
    gain.is_top = end->upgradeExp == 0;
  }
  return gain;
}
