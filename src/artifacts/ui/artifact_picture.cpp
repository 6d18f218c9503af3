/*
 * Shows an artifact's picture in two stages and puts light effects around it. ShowArtifactPicture
 * sets the small icon and starts a load that later swaps in the large one; ShowArtifactLights
 * replaces the effects under two nodes and records their templates in `loaded`. ShowGrownArtifact
 * does both, choosing the light by the artifact's relation.
 */
#include "artifacts/ui/artifact_picture.h"

#include "artifacts/model/artifact_model.h"
#include "assets/asset_resource_manager.h"
#include "assets/items/asset_item_managers.h"
#include "assets/loading/resource_path.h"
#include "assets/record_unload_assets_table.h"
#include "config/tables/conf_artifacts.h"
#include "engine/graphics/image.h"

namespace {

void PutEffect(const Ref<Node>& holder, std::string_view name, RecordUnloadAssetsTable& loaded) {
  // Clearing comes before the tests, so an empty name or a failed load leaves the holder empty and
  // not with the last light.
  holder->DestroyChildren();
  if (name.empty()) return;
  const auto effect =
      AssetResourceManager::SyncLoadTemplate(ResourcePath::GetEffectForUIPath(name));
  if (!effect) return;
  loaded.AddUnloadTemplate(effect);
  Instantiate(effect, holder);
}

}  // namespace

void ShowArtifactPicture(const Ref<Image>& image, const ArtifactPtr& artifact, Scope& loading) {
  // Ends the previous load first; otherwise a late picture of the artifact shown before could
  // replace this one.
  loading.End();
  image->SetSprite(artifact->SmallIconSprite());
  if (!artifact->ConfArtifacts) return;
  AssetItemManager_ArtifactSkeleton::Instance().LoadOneAssetItemAsync(
      artifact->ConfArtifacts->icon, {loading, [image, artifact](const LoadAssetItem& item) {
                                        // Runs later, when the image may be gone. On failure the
                                        // small icon stays.
                                        if (!item.Obj || !image) return;
                                        if (const auto sprite = artifact->IconSprite()) {
                                          image->SetSprite(sprite);
                                        }
                                      }});
}

void ShowArtifactLights(const Ref<Node>& holder, std::string_view light, const Ref<Node>& picture,
                        const ArtifactData& artifact, RecordUnloadAssetsTable& loaded) {
  PutEffect(holder, light, loaded);
  PutEffect(picture, artifact.ConfArtifacts ? artifact.ConfArtifacts->artifactImageEffect : "",
            loaded);
}

void ShowGrownArtifact(const Ref<Image>& image, const Ref<Node>& holder,
                       const ArtifactPtr& artifact, Scope& loading,
                       RecordUnloadAssetsTable& loaded) {
  ShowArtifactPicture(image, artifact, loading);
  const int relation = artifact->ConfArtifacts ? artifact->ConfArtifacts->relation : 0;
  ShowArtifactLights(holder, ArtifactModel::GetEffectName(relation), image->GetNode(), *artifact,
                     loaded);
}
