// The orders of the artifact lists. Artifacts in teams come first, grouped by their lowest team.
#pragma once

#include "artifacts/model/artifact_data.h"
#include "common/list_preferences.h"

// Stable: artifacts that tie on every key keep their order.
ArtifactList SortArtifacts(ArtifactList artifacts, ArtifactSortType type);

// The material of an evolution: copies of the target first, the cheapest and unlocked ones
// leading, then every other artifact by kind, the highest first.
ArtifactList SortEvolveCandidates(ArtifactList artifacts, int target_sn);
