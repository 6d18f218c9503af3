// The cards that show a pool's featured heroes or artifacts in the strips of the pool windows, and
// the row of up to four featured heroes that several pool windows share.
#pragma once

#include <string>
#include <vector>

#include "assets/record_unload_assets_table.h"
#include "engine/base/ptr.h"
#include "engine/scene/component.h"

class GameButton;
class Image;
class SummonCardEffect;
struct ConfArtifacts;
struct ConfHero;
struct ConfSummonGroups;
enum class OpenHeroInfoType;

// Opens the hero info window for a hero at the top level of its top title.
void ShowSummonHeroInfo(int heroSn, OpenHeroInfoType type);

// What the feature cards share: what they loaded goes with them.
class SummonFeatureCard : public Component {
 protected:
  void OnDisable() override;
  void OnDestroy() override;

  RecordUnloadAssetsTable _needUnload;
};

// A hero's icon; a tap shows the hero.
class ZuvevuvFeatureCard final : public SummonFeatureCard {
 public:
  void Init(int heroSn);
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<Image> img_heroHead, img_heroDefaultIcon;
  Ref<GameButton> btnClick;
  Ptr<const ConfHero> confHero;
};

// A hero's large picture, loaded when it is asked for; a placeholder and a tip until then.
class AtlanFeatureCard final : public SummonFeatureCard {
 public:
  void Init(int heroSn);
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<Image> HeroImage, HeroDefualImage;
  Ref<GameButton> ClickGameBtn, GameBtn_Tip;
  Ptr<const ConfHero> confHero;
  std::string awaited_;
};

// An artifact before the light of its element; a tap shows it at its highest level.
class ArtifactFeatureCard final : public SummonFeatureCard {
 public:
  void Init(int heroSn);
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<Image> HeroImage;
  Ref<Node> Effect_Transform;
  Ref<GameButton> ClickGameBtn;
  Ptr<const ConfArtifacts> confHero;
  Ref<Node> heroEffObj;
  Ref<SummonCardEffect> summonCardEffect;  // The fade of that light; empty when it has none.
  std::string awaited_;
};

// The hero chosen for one slot of the pick-your-own pool; a tap opens the hero picker.
class OptionalFeatureCard final : public SummonFeatureCard {
 public:
  // `heroSn` -1 is an empty slot; `summonIndex` -1 keeps the pool of the last call.
  void Init(int heroSn, int pos_index, int summonIndex, Ptr<const ConfSummonGroups> summonGroups);
  void ShowHero();
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<Image> HeroImage, Image_Bg, HeroDefualImage;
  Ref<GameButton> ClickGameBtn;
  Ptr<const ConfHero> confHero;
  Ptr<const ConfSummonGroups> confSummonGroups;
  int summonindexRemain = -1;
  int indexRemain = 0;
  bool initialised_ = false;
};

// "FeatureHero/FeatureHero1" to 4 under a window's root, filled from the pool's other featured
// heroes, as many as the pool, its list and the cards allow.
class SummonFeatureHeroGroup {
 public:
  SummonFeatureHeroGroup(const Ref<Node>& groupObject, const ConfSummonGroups& confSummonGroups);
  void InitComponent();
  void SetData(const ConfSummonGroups& row);
  int CardCount() const { return static_cast<int>(featureCards.size()); }

 private:
  Ref<Node> root;
  std::vector<Ref<ZuvevuvFeatureCard>> featureCards;
};
