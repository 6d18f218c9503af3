// A hero's figure: its still picture at once, and its animated body when that has loaded.
//
//   <HeroDisplayHandle name="Figure" style="hero-display" scale="1.5"/>
//   figure_->SetData(hero->ConfHero);
#pragma once

#include <string>
#include <string_view>

#include "assets/items/load_asset_item.h"
#include "assets/record_unload_assets_table.h"
#include "engine/base/ptr.h"
#include "ui/widgets/rendering/ui_mask.h"

class Image;
struct ConfHero;

struct HeroHeadNames {
  static constexpr char Avatar_cultist_female_poisoner[] = "Avatar_cultist_female_poisoner";
  static constexpr char Avatar_cultist_female_poisoner_b[] = "Avatar_cultist_female_poisoner_b";
  static constexpr char Avatar_forest_female_druid[] = "Avatar_forest_female_druid";
  static constexpr char Avatar_nomad_female_archer[] = "Avatar_nomad_female_archer";
  static constexpr char Avatar_nordic_ancestral_warrior[] = "Avatar_nordic_ancestral_warrior";
  static constexpr char Avatar_oriental_brawler[] = "Avatar_oriental_brawler";
};

class HeroDisplayBase : public Component {
 public:
  void SetSkeletonFreeze(bool isFreeze);
  void SetMaskEnable(bool isEnable);
  // Forgets the hero and the callback, and lets the body go.
  void Dispose();

  void Describe(Fields& fields) override;

  Ref<Node> skeletonParentTf;
  Ref<Image> Image_SmallIcon;
  Ref<UIMask> mask;
  Ptr<const ConfHero> heroData;
  Ref<Node> skeletonObj;

 protected:
  virtual void DestroyHeroSkeleton(bool for_good) = 0;
  void OnDisable() override;

  Node& ShowStill(std::string_view sprite, Vec2 position);
  void ShowBody();
  void Keep(const LoadAssetItem& item);
  void Release();

  Action loadAssetCallback;
  std::string loadResName;  // Only the answer for this body is shown.
  RecordUnloadAssetsTable _needUnload;
};

// Builds a body of its own for each hero.
class HeroDisplayHandle final : public HeroDisplayBase {
 public:
  // `on_loaded` runs when the body has come, which may be before this returns, or never.
  void SetData(Ptr<const ConfHero> confHero, Action on_loaded = nullptr);
  void LoadAssetCallback(const LoadAssetItem& item);

 private:
  void DestroyHeroSkeleton(bool for_good) override;
};

// Borrows its body from the shared pool. The body starts frozen.
class HeroDisplayHandlePool final : public HeroDisplayBase {
 public:
  void SetData(Ptr<const ConfHero> confHero, Action on_loaded = nullptr);
  void SetMonsterRes(const std::string& templateName, float smallScale, Action on_loaded = nullptr);
  void LoadAssetCallback(const LoadAssetItem& item);
  // Disposes, and releases what was loaded.
  void DestroySkeleton();
  void ResetParentPos(float x, float y);

 private:
  void DestroyHeroSkeleton(bool for_good) override;
  void OnDestroy() override;

  void Expect(const std::string& name, Action on_loaded);
  void Load();
};
