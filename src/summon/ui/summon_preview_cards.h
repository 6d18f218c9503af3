// The cards that the pool windows turn in their carousels: a hero, a troop or an artifact before a
// light of its element. UpdateColor fades and greys a card by how far it is from the centre.
#pragma once

#include <string>
#include <vector>

#include "assets/record_unload_assets_table.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

class EffectGraphic;
class HeroDisplayHandlePool;
class Image;
struct ConfArtifacts;
struct ConfHero;
struct ConfTroops;

// The card lights are drawn at their own size times this on every card that shows one.
inline constexpr float kCardLightScale = 1.13F;

// A card's old light, before the card takes another: given back to its pool when `to_pool`, and
// in any case moved under the pool's root, shown or hidden.
void PutBackCardLight(const Ref<Node>& light, bool to_pool, bool shown);

// On the card lights: fades their particles.
class SummonCardEffect final : public Component {
 public:
  void SetAlpha(float value);
  void SetAlpha_TintColor(float value);

 private:
  void OnCreate() override;

  std::vector<Ref<EffectGraphic>> RenderList;
  Color color = kWhite;
};

// What the three cards share: the light behind the unit, its fade, and what they loaded.
class SummonPreviewCard : public Component {
 public:
  // `index` is 1 at the centre of the carousel and 0.5 at its edges.
  void UpdateColor(float index);

  void Describe(Fields& fields) override;

  // What the carousel scales, and the holder of the light, which it fades.
  Ref<Node> ContentRoot() const { return mContentRootObj; }
  Ref<Node> Effect() const { return EffectObj; }

  // The light's names by element, red to gold.
  static const std::vector<std::string> EffList;

 protected:
  struct Look {
    Color GrayColor;
    int order;                // Of the light.
    bool skip_close_factors;  // A change below 0.001 leaves the tint.
  };
  explicit SummonPreviewCard(Look look) : look_(look) {}

  void LoadEff();
  // The old light, as the troop and artifact cards give it back.
  void PutAwayEffect(bool to_pool);
  void ShowNewMark(bool is_new);
  virtual void Tint(Color color) = 0;
  virtual bool CanTint() const { return true; }

  void OnDisable() override;
  void OnDestroy() override;

  Ref<Node> EffectObj, mContentRootObj, _imgNewMark;
  std::string effectName;
  float oldIndex = 0;
  Ref<Node> heroEffObj;
  Ref<SummonCardEffect> summonCardEffect;
  RecordUnloadAssetsTable _needUnload;

 private:
  Look look_;
};

class SummonCardItem final : public SummonPreviewCard {
 public:
  SummonCardItem() : SummonPreviewCard({{0.1F, 0.1F, 0.1F, 1}, 21, true}) {}

  // `summonSn` 0 shows no "new" mark; `isMiddle` is the card at the snap position.
  void Init(int heroSn, int summonSn, bool isMiddle);
  void UpdateCanvas(int layer);

  void Describe(Fields& fields) override;

 private:
  void Tint(Color color) override;
  bool CanTint() const override;

  Ref<HeroDisplayHandlePool> heroDisplayHandlePool;
  Ref<Node> PosObj;
  Ptr<const ConfHero> confHero;
};

class SummonTroopItem final : public SummonPreviewCard {
 public:
  SummonTroopItem() : SummonPreviewCard({{0.44F, 0.44F, 0.44F, 1}, 22, false}) {}

  void Init(int heroSn, int summonSn);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void Tint(Color color) override;
  void ShowTroops();

  std::vector<Ref<Image>> TroopList;
  // The card under the squad and its frame, in the troop's element's colours.
  Ref<Image> Image_Card, Image_Frame;
  Ptr<const ConfTroops> confTroops;
};

class SummonArtifactItem final : public SummonPreviewCard {
 public:
  SummonArtifactItem() : SummonPreviewCard({{0.44F, 0.44F, 0.44F, 1}, 20, false}) {}

  void Init(int heroSn);

  void Describe(Fields& fields) override;

 private:
  void Tint(Color color) override;

  Ref<Image> BodyImage;
  Ptr<const ConfArtifacts> m_ConfArtifacts;
  std::string loadResName;
};
