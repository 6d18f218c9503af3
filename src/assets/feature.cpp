/*
 * Fills the hooks through which sound, helper code, the quality setting and the network host reach
 * the asset system, then registers the components by name. The hooks look up the resource manager
 * and the icons when they run, not when they are set. Those bound with Owner::Forever are not tied
 * to the life of an object.
 */
#include "assets/feature.h"

#include "assets/effects/effect_object.h"
#include "assets/effects/particle_depth_adjuster.h"
#include "assets/effects/particle_manager.h"
#include "assets/effects/shader_manager.h"
#include "assets/icons/atlas_asset.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/loading/resources_manager.h"
#include "assets/update/game_update_manager.h"
#include "assets/update/remote_resources_manager.h"
#include "assets/update/window_download_tip.h"
#include "core/quality_setting.h"
#include "core/sound_manager.h"
#include "engine/scene/component_registry.h"
#include "engine/template/template.h"
#include "net/net_host.h"
#include "util/asset_hooks.h"

namespace {

void ServeSound() {
  AudioClipSource::Instance().load = [](const std::string& path, AudioClipSource::Done done) {
    const auto on_loaded = [done](const std::string&, const Asset& asset) {
      done(asset.As<AudioClip>());
    };
    // The load takes over the owner of the sound's callback, so the two share one life.
    ResourcesManager::Instance().AsyncLoadResource(path, kAudioExtension, AssetClass::AudioClip,
                                                   LoadPriority::eNormal, path,
                                                   {done.GetOwner(), on_loaded});
  };
}

void ServeHelpers() {
  AssetHooks& hooks = AssetHooks::Instance();
  hooks.instantiate = [](std::string_view path, Ref<Node> parent) {
    const auto loaded = ResourcesManager::Instance().LoadSceneObject(path);
    // A template that can't be loaded gives null instead of a node.
    return loaded ? loaded->Instantiate(parent) : nullptr;
  };
  hooks.find_icon = [](IconType type, std::string_view name) {
    return Icons().GetIconSprite(type, name);
  };
  hooks.unload_unused = [] { ResourcesManager::Instance().UnloadUnusedAssets(); };
  // A new count from the quality setting goes straight to the loader.
  CustomQualitySetting::Instance().OnLoadingTaskCnt.Add(
      Owner::Forever(), [](int count) { ResourcesManager::Instance().SetLoadingTaskCnt(count); });
}

void RestartUpdate() {
  // The data is cleared before the check starts, not after, when it could take the new round's
  // data with it.
  RemoteResourcesManager::Instance().ClearData();
  GameUpdateManager::StartCheckForceUpdate(1);
}

}  // namespace

void RegisterAssets() {
  ServeSound();
  ServeHelpers();
  NetHost::Instance().game.restart_update = {Owner::Forever(), RestartUpdate};
  // The strings are names of their own, so renaming a class must leave them as the templates spell
  // them.
  RegisterComponent<AtlasAsset>("AtlasAsset");
  RegisterComponent<EffectAnimation>("EffectAnimation");
  RegisterComponent<EffectObject>("EffectObject");
  RegisterComponent<EffectSuperBoom>("EffectSuperBoom");
  RegisterComponent<ParticleDepthAdjuster>("ParticleDepthAdjuster");
  RegisterComponent<ParticleManager>("ParticleManager");
  RegisterComponent<ShadersHolder>("ShadersHolder");
  RegisterComponent<WindowDownloadTip>("WindowDownloadTip");
}
