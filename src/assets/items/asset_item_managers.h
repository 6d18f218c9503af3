// The item manager of each kind. That of the icon dictionaries is in icons/.
//
//   AssetItemManager_Skeleton::Instance().LoadOneAssetItemAsync(name, {this, &Card::OnBodyLoaded});
#pragma once

#include "assets/items/asset_item_manager_base.h"
#include "engine/base/service.h"

// The kind is a template argument, so each alias below is a distinct type with its own instance,
// even where the asset class is the same: AssetItemManager_HeroPic and AssetItemManager_MonsterPic
// both hold Texture, but each has its own cache and counts.
template <AssetType kType, AssetObject T>
class AssetItemManagerOf final : public AssetItemManagerBase<T> {
 public:
  // An alias that pairs a kind with a class other than the one its table entry is loaded as does
  // not compile.
  static_assert(InfoOf(kType).loaded_as == kAssetClassOf<T>);

  static AssetItemManagerOf& Instance() { return Service<AssetItemManagerOf>(); }

  // The base depends on T, so its argument has to be spelled out here, unlike in the plain class
  // below.
  AssetItemManagerOf() : AssetItemManagerBase<T>(kType) {}
};

using AssetItemManager_ExcelDataBytesFile =
    AssetItemManagerOf<AssetType::ExcelDataBytesFile, TextAsset>;
using AssetItemManager_HeroPic = AssetItemManagerOf<AssetType::HeroPic, Texture>;
using AssetItemManager_MonsterPic = AssetItemManagerOf<AssetType::MonsterPic, Texture>;
using AssetItemManager_SummonAddPic = AssetItemManagerOf<AssetType::SummonAddPic, Texture>;
using AssetItemManager_ArtifactSkeleton = AssetItemManagerOf<AssetType::ArtifactSkeleton, Texture>;
using AssetItemManager_GameUI = AssetItemManagerOf<AssetType::GameUI, Template>;
using AssetItemManager_BattleScreen = AssetItemManagerOf<AssetType::BattleScreen, Texture>;
using AssetItemManager_ParticleForBattle =
    AssetItemManagerOf<AssetType::ParticleForBattle, Template>;
using AssetItemManager_ParticleForUI = AssetItemManagerOf<AssetType::ParticleForUI, Template>;
using AssetItemManager_Skeleton = AssetItemManagerOf<AssetType::Skeleton, Template>;
using AssetItemManager_Music = AssetItemManagerOf<AssetType::Music, AudioClip>;
using AssetItemManager_Sound = AssetItemManagerOf<AssetType::Sound, AudioClip>;

// Adds one lazily made material to the usual cache of bundles.
class AssetItemManager_FirstLoad final : public AssetItemManagerBase<Bundle> {
 public:
  static AssetItemManager_FirstLoad& Instance() { return Service<AssetItemManager_FirstLoad>(); }

  AssetItemManager_FirstLoad() : AssetItemManagerBase(AssetType::FirstLoad) {}

  // The look of disabled images, shared by all of them.
  const std::shared_ptr<Material>& GrayMaterial();

 private:
  // Null until GrayMaterial first finds the shader, then kept for as long as the manager lives.
  std::shared_ptr<Material> gray_material_;
};
