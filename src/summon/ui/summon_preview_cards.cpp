/*
 * Fills the carousel cards with a unit's picture and the light of its element, then greys the unit
 * and fades the light as the card leaves the centre. A card's Init looks up its config row, puts
 * the old light away and takes a new one through LoadEff; UpdateColor then drives the light's
 * alpha and the card's own Tint. Lights and loaded artifact pictures are entered in _needUnload,
 * which is emptied when the card is disabled or destroyed. The light may therefore be gone when
 * the card is used again, so UpdateColor also restores a missing or hidden one.
 */
#include "summon/ui/summon_preview_cards.h"

#include "script/hot_fix.h"
#include "summon/ui/summon_art.h"

#include <cmath>

#include "artifacts/model/artifact_model.h"
#include "assets/icons/icon_type.h"
#include "assets/items/asset_item_managers.h"
#include "assets/items/load_asset_item.h"
#include "assets/pools/pool_instantiater.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_drop_heros.h"
#include "config/tables/conf_drop_troops.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_troops.h"
#include "engine/animation/effect_graphic.h"
#include "engine/animation/skeleton_body.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "heroes/ui/hero_display.h"
#include "summon/model/summon_model.h"
#include "summon/ui/summon_art.h"
#include "util/engine_util.h"
#include "util/extend_utils.h"

namespace {

constexpr float kSameFactor = 0.001F;
constexpr int kFullTroop = 5;
const Color kSideIcon = Color::FromBytes(140, 140, 140);

}  // namespace

// ---- The light's fade

void SummonCardEffect::OnCreate() {
  HOTFIX(this);
  for (const Ref<EffectGraphic>& each : GetNode().GetAllInChildren<EffectGraphic>()) {
    // Graphics that are disabled at this moment stay out of the fade for good, even if they are
    // enabled later.
    if (each->IsEnabled()) RenderList.push_back(each);
  }
}

void SummonCardEffect::SetAlpha(float value) {
  HOTFIX(this, value);
  for (const Ref<EffectGraphic>& each : RenderList) {
    if (each) each->SetTint(color.WithAlpha(value));
  }
}

void SummonCardEffect::SetAlpha_TintColor(float value) {
  HOTFIX(this, value);
  SetAlpha(value);
}

// ---- What the cards share

const std::vector<std::string> SummonPreviewCard::EffList = {
    "hero_effect_bg_light_red_card", "hero_effect_bg_light_green_card",
    "hero_effect_bg_light_blue_card", "hero_effect_bg_light_purple_card",
    "hero_effect_bg_light_gold_card"};

void SummonPreviewCard::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("EffectObj", EffectObj);
  fields("mContentRootObj", mContentRootObj);
  fields.Optional("_imgNewMark", _imgNewMark);
}

void PutBackCardLight(const Ref<Node>& light, bool to_pool, bool shown) {
  if (!light) return;
  if (to_pool) PoolInstantiater::UnSpawn(light);
  // Leaving the card's holder matters even when `to_pool` is false: UpdateColor takes a holder
  // without children as the sign that a light must be loaded.
  if (const Ref<Node> root = PoolInstantiater::RootOf(light)) light->SetParent(root);
  light->SetActive(shown);
}

void SummonPreviewCard::LoadEff() {
  HOTFIX(this);
  heroEffObj =
      PoolInstantiater::GetPoolObject(effectName, {.orderlayer = look_.order, .parent = EffectObj});
  // Cleared before the test, so that a load that yields nothing does not leave the fade acting on
  // the previous light.
  summonCardEffect = nullptr;
  if (!heroEffObj) return;
  _needUnload.AddUnloadPoolSceneObject(heroEffObj);
  heroEffObj->SetLocalPosition({0, 0});
  heroEffObj->SetScale({kCardLightScale, kCardLightScale});
  summonCardEffect = heroEffObj->GetInChildren<SummonCardEffect>();
}

void SummonPreviewCard::PutAwayEffect(bool to_pool) {
  HOTFIX(this, to_pool);
  PutBackCardLight(std::exchange(heroEffObj, {}), to_pool, true);
  summonCardEffect = nullptr;
}

void SummonPreviewCard::ShowNewMark(bool is_new) {
  HOTFIX(this, is_new);
  if (_imgNewMark) _imgNewMark->SetActive(is_new);
}

void SummonPreviewCard::UpdateColor(float index) {
  HOTFIX(this, index);
  const auto reload = [&] {
    if (EffectObj->Children().empty()) {
      LoadEff();
    } else if (heroEffObj && !heroEffObj->IsActive()) {
      heroEffObj->SetActive(true);
    }
  };
  // Maps the carousel's 0.5 to 1 onto 0 to 1: at the edge the light is invisible, a factor of 0.75
  // gives 0.5, and the centre gives 1.
  const float alpha = (index - 0.5F) * 2;
  if (look_.skip_close_factors) {
    // A hero may have no skeleton yet. oldIndex is then left alone, so the tint is tried again on
    // the next call, while the light is still faded and restored.
    if (CanTint()) {
      // Init sets oldIndex to 0, so the first factor after it always gets through to the new
      // skeleton. Later a step from 0.8 to 0.8005 ends the whole call here, the light's fade
      // included, while 0.8 to 0.81 goes on.
      if (oldIndex != 0 && std::abs(oldIndex - index) < kSameFactor) return;
      oldIndex = index;
      Tint(Lerp(look_.GrayColor, kWhite, index));
    }
    if (summonCardEffect) summonCardEffect->SetAlpha(alpha);
    return reload();
  }
  // Done before the equality test, so that a light loaded by the previous call gets its alpha even
  // when the factor has not moved since.
  if (summonCardEffect) summonCardEffect->SetAlpha(alpha);
  if (index == oldIndex) return;
  reload();
  oldIndex = index;
  // The blend uses the factor itself, not the alpha: at the edge, 0.5, a grey of 0.44 comes out as
  // 0.72, and only 1 gives pure white.
  Tint(Lerp(look_.GrayColor, kWhite, index));
}

// ---- A hero

void SummonCardItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  SummonPreviewCard::Describe(fields);
  fields("heroDisplayHandlePool", heroDisplayHandlePool);
  fields("PosObj", PosObj);
}

void SummonCardItem::Init(int heroSn, int summonSn, bool isMiddle) {
  HOTFIX(this, heroSn, summonSn, isMiddle);
  confHero = ConfHero::Get(heroSn);
  if (!confHero) return;
  const ConfHero& row = *confHero;
  heroDisplayHandlePool->DestroySkeleton();
  heroDisplayHandlePool->SetData(confHero);
  if (heroDisplayHandlePool->Image_SmallIcon) {
    heroDisplayHandlePool->Image_SmallIcon->SetTint(isMiddle ? kWhite : kSideIcon);
  }
  PosObj->SetPosition({row.summonPosX, row.summonPosY});
  PosObj->SetScale(row.summonCardSize);
  oldIndex = 0;

  // The hero card's old light goes back hidden.
  PutBackCardLight(std::exchange(heroEffObj, {}), true, false);
  // Relations count from 1, so 3 picks entry 2, the blue light. Values outside 1 to 5 fall to red
  // or gold instead of making at() throw.
  effectName = EffList.at(std::clamp(row.relation - 1, 0, static_cast<int>(EffList.size()) - 1));
  LoadEff();

  if (summonSn != 0 && _imgNewMark) {
    const Ptr<const ConfDropHeros> drop = SummonModel::Instance().GetDropHeros(summonSn, heroSn);
    ShowNewMark(drop && drop->newHero == 1);
    _imgNewMark->SetPosition({_imgNewMark->Position().x, row.newPosY});
  }
}

bool SummonCardItem::CanTint() const {
  HOTFIX_RETURN(this);
  const Ref<Node> body = heroDisplayHandlePool->skeletonObj;
  return body && body->GetInChildren<SkeletonBody>();
}

void SummonCardItem::Tint(Color color) {
  HOTFIX(this, color);
  if (const Ref<Node> body = heroDisplayHandlePool->skeletonObj) {
    if (const auto skeleton = body->GetInChildren<SkeletonBody>()) skeleton->SetTint(color);
  }
}

void SummonCardItem::UpdateCanvas(int layer) {
  HOTFIX(this, layer);
  if (const Ref<Canvas> canvas = mContentRootObj->Get<Canvas>()) canvas->SetSortingOrder(layer);
}

// ---- A troop

void SummonTroopItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  SummonPreviewCard::Describe(fields);
  fields("TroopList", TroopList);
  fields.Optional("Image_Card", Image_Card);
  fields.Optional("Image_Frame", Image_Frame);
}

void SummonTroopItem::Init(int heroSn, int summonSn) {
  HOTFIX(this, heroSn, summonSn);
  // The same troop again needs no work here: after a disable, OnEnable redraws the pictures and
  // UpdateColor brings back the light.
  if (confTroops && confTroops->sn == heroSn) return;
  confTroops = ConfTroops::Get(heroSn);
  if (!confTroops) return;
  ShowTroops();
  // Its old light stays in the unload record, which gives it back to the pool.
  PutAwayEffect(false);
  effectName =
      EffList.at(std::clamp(confTroops->relation - 1, 0, static_cast<int>(EffList.size()) - 1));
  LoadEff();
  if (heroEffObj) heroEffObj->SetActive(true);
  if (summonSn != 0) {
    const Ptr<const ConfDropTroops> drop = SummonModel::Instance().GetDropTroops(summonSn, heroSn);
    ShowNewMark(drop && drop->newTroop == 1);
  }
}

void SummonTroopItem::ShowTroops() {
  HOTFIX(this);
  if (!confTroops) return;
  for (const Ref<Image>& figure : TroopList) {
    ExtendUtils::SetSprite(figure, IconType::TroopsIcon, confTroops->card);
  }
  // The last figure is shown for a troop of exactly five stars. TroopList must hold at least one
  // figure, since back() is used untested.
  TroopList.back()->GetNode().SetActive(confTroops->star == kFullTroop);
  const std::string_view colour = RelationColour(confTroops->relation);
  if (Image_Card) {
    ExtendUtils::SetSprite(Image_Card, IconType::Summon, fmt::format("troop_card_{}", colour));
  }
  if (Image_Frame) {
    ExtendUtils::SetSprite(Image_Frame, IconType::TroopsIcon,
                           fmt::format("troop_frame_{}", colour));
  }
}

void SummonTroopItem::OnEnable() {
  HOTFIX(this);
  ShowTroops();
}

void SummonTroopItem::Tint(Color color) {
  HOTFIX(this, color);
  for (const Ref<Image>& figure : TroopList) figure->SetTint(color);
  for (const Ref<Image>& part : {Image_Card, Image_Frame}) {
    if (part) part->SetTint(color);
  }
}

// ---- An artifact

void SummonArtifactItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  SummonPreviewCard::Describe(fields);
  fields("BodyImage", BodyImage);
}

void SummonArtifactItem::Init(int heroSn) {
  HOTFIX(this, heroSn);
  if (m_ConfArtifacts && m_ConfArtifacts->sn == heroSn) return;
  m_ConfArtifacts = ConfArtifacts::Get(heroSn);
  if (!m_ConfArtifacts) return;
  ExtendUtils::SetSprite(BodyImage, IconType::ArtifactIcon, m_ConfArtifacts->smallIcon);
  // Set before the request, because the callback compares against it: a picture that arrives after
  // the card has moved on to another artifact is dropped. Until the right one arrives, the small
  // icon set above stays in view.
  loadResName = m_ConfArtifacts->icon;
  AssetItemManager_ArtifactSkeleton::Instance().LoadOneAssetItemAsync(
      loadResName, {this, [this](const LoadAssetItem& item) {
                      if (!item.Obj || item.FileName != loadResName) return;
                      // Recorded before the conversion, so that the texture is released even when
                      // no sprite comes of it.
                      _needUnload.AddUnloadAssetItem(item.Obj);
                      if (const auto sprite = EngineUtil::Texture2DToSprite(item.Obj.As<Texture>()))
                        BodyImage->SetSprite(sprite);
                    }});
  PutAwayEffect(true);
  effectName = ArtifactModel::GetCardEffectName(m_ConfArtifacts->relation);
  LoadEff();
  if (heroEffObj) heroEffObj->SetActive(true);
}

void SummonArtifactItem::Tint(Color color) {
  HOTFIX(this, color);
  BodyImage->SetTint(color);
}

void SummonPreviewCard::OnDisable() {
  HOTFIX(this);
  _needUnload.UnloadAll();
}

void SummonPreviewCard::OnDestroy() {
  HOTFIX(this);
  _needUnload.UnloadAll();
}
