// How an artifact's values address its tables.
#pragma once

#include <vector>

#include "engine/base/ptr.h"

struct ConfArtifacts;
struct ConfArtifactsEvolve;
struct ConfArtifactsUpLevel;

Ptr<const ConfArtifactsUpLevel> ArtifactLevelRow(int star, int level);
// The step from `rank` to the next.
Ptr<const ConfArtifactsEvolve> NextArtifactEvolveRow(int star, int rank);
// Keys of ConfArtifactSkill, the skill of the highest rank first.
std::vector<int> ActiveArtifactSkills(const ConfArtifacts& artifact, int rank);
int ArtifactPower(const ConfArtifacts& artifact, int level, int rank);
// The number of level steps that the stat panels count at `level`.
int ArtifactLevelSteps(const ConfArtifacts& artifact, int level);
