#include "assets/feature.h"

#include "assets/effects/effect_object.h"
#include "assets/effects/particle_depth_adjuster.h"
#include "assets/effects/particle_manager.h"
#include "assets/effects/shader_manager.h"
#include "assets/icons/atlas_asset.h"
#include "assets/update/window_download_tip.h"
#include "engine/scene/component_registry.h"

void RegisterAssets() {
  RegisterComponent<AtlasAsset>("AtlasAsset");
  RegisterComponent<EffectAnimation>("EffectAnimation");
  RegisterComponent<EffectObject>("EffectObject");
  RegisterComponent<EffectSuperBoom>("EffectSuperBoom");
  RegisterComponent<ParticleDepthAdjuster>("ParticleDepthAdjuster");
  RegisterComponent<ParticleManager>("ParticleManager");
  RegisterComponent<ShadersHolder>("ShadersHolder");
  RegisterComponent<WindowDownloadTip>("WindowDownloadTip");
}
