// The orders of the artifact lists. Artifacts in teams come first, grouped by their lowest team.
#pragma once

#include "artifacts/model/artifact_data.h"
#include "common/list_preferences.h"

// Stable: artifacts that tie on every key keep their order.
ArtifactList SortArtifacts(ArtifactList artifacts, ArtifactSortType type);
