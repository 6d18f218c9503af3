// The large picture of an artifact with the lights around it, as the artifact windows show it.
#pragma once

#include <string_view>

#include "artifacts/model/artifact_data.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"

class Image;
class Node;
class RecordUnloadAssetsTable;

// The small icon at once, the large picture once it has loaded; a load that ends with `loading`
// changes nothing.
void ShowArtifactPicture(const Ref<Image>& image, const ArtifactPtr& artifact, Scope& loading);
// Puts the light named `light` into `holder` and the artifact's own shine onto `picture`, each in
// place of the last. A light that cannot be had is left out.
void ShowArtifactLights(const Ref<Node>& holder, std::string_view light, const Ref<Node>& picture,
                        const ArtifactData& artifact, RecordUnloadAssetsTable& loaded);
// The picture of an artifact that has just grown, with the light of its kind in `holder`, as the
// result windows show it.
void ShowGrownArtifact(const Ref<Image>& image, const Ref<Node>& holder,
                       const ArtifactPtr& artifact, Scope& loading,
                       RecordUnloadAssetsTable& loaded);
