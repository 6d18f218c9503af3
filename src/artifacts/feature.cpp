#include "artifacts/feature.h"

#include "artifacts/model/artifact_model.h"
#include "core/session_reset.h"

void RegisterArtifacts() { SessionReset::Add(ArtifactModel::Clear); }
