/*
 * Picks the item manager for an asset kind and forwards the call to it, or runs the call over the
 * kinds in kAssetTypes. Caches and reference counts live in the managers, which are services
 * reached through their Instance functions, so this class keeps no state of its own about assets.
 */
#include "assets/items/asset_manager.h"

#include <stdexcept>

#include "assets/icons/icon_dictionaries.h"
#include "assets/items/asset_item_managers.h"
#include "assets/loading/resources_manager.h"
#include "engine/base/format.h"

void AssetManager::Init() {
  for (const auto& kind : kAssetTypes) GetAssetItemManager(kind.type);
}

IAssetItemManager& AssetManager::GetAssetItemManager(AssetType type) {
  // There is no default case, so a compiler that checks enum switches can point out a kind without
  // a manager. A number outside the enum falls through to the throw.
  switch (type) {
    case AssetType::FirstLoad: return AssetItemManager_FirstLoad::Instance();
    case AssetType::ExcelDataBytesFile: return AssetItemManager_ExcelDataBytesFile::Instance();
    case AssetType::IconObjectDictionary: return AssetItemManager_IconObjectDictionary::Instance();
    case AssetType::HeroPic: return AssetItemManager_HeroPic::Instance();
    case AssetType::MonsterPic: return AssetItemManager_MonsterPic::Instance();
    case AssetType::SummonAddPic: return AssetItemManager_SummonAddPic::Instance();
    case AssetType::ArtifactSkeleton: return AssetItemManager_ArtifactSkeleton::Instance();
    case AssetType::GameUI: return AssetItemManager_GameUI::Instance();
    case AssetType::BattleScreen: return AssetItemManager_BattleScreen::Instance();
    case AssetType::ParticleForBattle: return AssetItemManager_ParticleForBattle::Instance();
    case AssetType::ParticleForUI: return AssetItemManager_ParticleForUI::Instance();
    case AssetType::Skeleton: return AssetItemManager_Skeleton::Instance();
    case AssetType::Music: return AssetItemManager_Music::Instance();
    case AssetType::Sound: return AssetItemManager_Sound::Instance();
  }
  throw std::out_of_range(Format("未找到{0}的AssetItemManager实现类", type));
}

IAssetItemManager* AssetManager::FindOwnerOf(const Asset& object) {
  using enum AssetType;
  // The first manager that knows the object wins. FirstLoad, ExcelDataBytesFile,
  // IconObjectDictionary, ArtifactSkeleton and Music are not asked, so their objects give null
  // even while cached.
  for (const AssetType type : {Skeleton, GameUI, BattleScreen, HeroPic, MonsterPic,
                               ParticleForBattle, ParticleForUI, SummonAddPic, Sound}) {
    IAssetItemManager& manager = GetAssetItemManager(type);
    if (manager.IsObjIsAssetItem(object)) return &manager;
  }
  return nullptr;
}

// Counts one reference per list entry that loads, so a name listed twice has to be given back
// twice.
void AssetManager::LoadAssetItems(AssetType type, const std::vector<std::string>& file_names) {
  GetAssetItemManager(type).LoadAssetItems(file_names);
}

// Only the returned files will be answered. An empty result means that no callback comes, so a
// caller must not wait for one.
std::vector<std::string> AssetManager::LoadAssetItemsAsync(
    AssetType type, const std::vector<std::string>& file_names,
    const LoadAssetCallback& on_loaded) {
  return GetAssetItemManager(type).LoadAssetItemsAsync(file_names, on_loaded);
}

// The result may be kAnsweredAtOnce instead of a load id; the callback has then run before this
// returns.
int AssetManager::LoadOneAssetItemsAsync(AssetType type, std::string_view file_name,
                                         LoadAssetCallback on_loaded) {
  return GetAssetItemManager(type).LoadOneAssetItemAsync(file_name, std::move(on_loaded));
}

bool AssetManager::HasAssetItem(AssetType type, std::string_view file_name) {
  return GetAssetItemManager(type).HasAssetItem(file_name);
}

void AssetManager::CancelAsyncLoad(AssetType type, std::string_view file_name,
                                   const LoadAssetCallback& on_loaded) {
  GetAssetItemManager(type).CancelAsyncLoad(file_name, on_loaded);
}

// Drops one reference per call, so each counted load needs its own call. A name that is not cached
// is ignored.
void AssetManager::UnloadAsset(AssetType type, std::string_view file_name) {
  GetAssetItemManager(type).UnloadAsset(file_name);
}

void AssetManager::StrategyRelease(bool unload_unused_assets) {
  for (const auto& kind : kAssetTypes) GetAssetItemManager(kind.type).StrategyRelease();
  // The sweep has to come after the managers have let go, or the assets they just forgot would
  // stay loaded until a later one.
  if (unload_unused_assets) ResourcesManager::Instance().UnloadUnusedAssets();
}

void AssetManager::FixedRelease() {
  // Drops entries that are still held as well, and starts no sweep itself.
  for (const auto& kind : kAssetTypes) GetAssetItemManager(kind.type).FixedRelease();
}

void AssetManager::DebugPrint() {
  for (const auto& kind : kAssetTypes) GetAssetItemManager(kind.type).DebugPrint();
}
