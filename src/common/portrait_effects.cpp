/*
 * Takes effect objects from the pool, hangs them in or beside a portrait's image, and gives them
 * back. Each setter clears earlier avatar effects first, then spawns the new object and scales it.
 * No list of running effects is kept: they are found again among the children of the image's
 * parent.
 */
#include "common/portrait_effects.h"

#include "assets/effects/effect_object.h"
#include "assets/pools/pool_instantiater.h"
#include "config/tables/conf_head_photo_effect.h"
#include "core/application_model.h"
#include "engine/animation/particle_effect.h"
#include "engine/base/log.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "player/model/avatar_info.h"
#include "script/hot_fix.h"

namespace {

// ClearAvatarEffect finds its objects by this name alone, so an effect beside the image under
// another name stays when it runs.
constexpr char kAvatarEffect[] = "avatarEffect";
constexpr char kFrameEffect[] = "HeroFrameEffect";
constexpr Vec2 kFrameEffectPosition{0, 8};
constexpr int kOrderWithoutCanvas = 22;
constexpr float kOpenRange = 100;

// Gives null, after a log line, when the pool yields nothing, so callers check the result before
// they use it.
Ref<Node> Spawn(std::string_view effect, int layer, const Ref<Node>& parent, std::string name) {
  const Ref<Node> object =
      PoolInstantiater::GetPoolObject(effect, {.orderlayer = layer, .parent = parent});
  if (!object) {
    LogWarning("{} not fount,please check the table confHeadPhotoEffect", effect);
    return nullptr;
  }
  object->SetName(std::move(name));
  return object;
}

// Draws the effect one step above the canvas that holds the image: a canvas at order 10 puts it at
// 11. Without a canvas the fixed order is used.
void DrawAbove(Node& effect, const Image& image) {
  const Ref<Canvas> canvas = image.GetNode().GetInParents<Canvas>();
  effect.GetOrAdd<EffectObject>()->setParticleSystemSortingLayerByActor2(
      canvas ? canvas->SortingOrder() + 1 : kOrderWithoutCanvas);
}

}  // namespace

Ref<Node> PortraitEffects::SetAvatarEffect(const Ref<Image>& bgRoot, int64_t avatarInfo, int layer,
                                           float scale) {
  HOTFIX_RETURN(nullptr, bgRoot, avatarInfo, layer, scale);
  // A true switch means off. Id 0 is still passed on, so that the other overload removes the old
  // effect and shows none.
  const bool switched_off = ApplicationModel::Instance().HeroEvolutionEffectSwitch();
  return SetAvatarEffect(bgRoot, switched_off ? 0 : AvatarParts::Unpack(avatarInfo).effect, layer,
                         scale);
}

Ref<Node> PortraitEffects::SetAvatarEffect(const Ref<Image>& bgRoot, int effectId, int layer,
                                           float scale) {
  HOTFIX_RETURN(nullptr, bgRoot, effectId, layer, scale);
  if (!bgRoot) {
    LogError("avatar effect parent cannot be null");
    return nullptr;
  }
  // Comes before the id is looked at, so an id of 0 or one without a row still takes the old
  // effect away.
  ClearAvatarEffect(bgRoot, false);
  const Ptr<const ConfHeadPhotoEffect> row = ConfHeadPhotoEffect::Get(effectId);
  if (effectId == 0 || !row || row->effectName.empty()) return nullptr;

  const Ref<Node> effect = Spawn(row->effectName, layer, bgRoot->GetNode().Parent(), kAvatarEffect);
  if (!effect) return nullptr;
  ClearParticleRange(*effect);
  DrawAbove(*effect, *bgRoot);
  effect->SetScale(scale);
  // Activated last, when clip range, drawing order and scale are already set.
  effect->SetActive(true);
  return effect;
}

void PortraitEffects::ClearAvatarEffect(const Ref<Image>& bgRoot, bool resetScale) {
  HOTFIX(nullptr, bgRoot, resetScale);
  if (!bgRoot) return;
  for (const Ref<Node>& sibling : bgRoot->GetNode().Parent()->Children()) {
    if (sibling->Name() != kAvatarEffect) continue;
    if (resetScale && sibling->ChildCount() > 0) {
      const float scale = sibling->ChildAt(0)->Scale().x;
      // Undoes an earlier multiplication before the object returns to the pool: with the first
      // child at 2, each node with particles is multiplied by 0.5. Only x is read, so the scale is
      // taken to be uniform. Zero is left out, as it cannot be divided by.
      if (scale != 0) ScaleParticleSystem(*sibling, 1 / scale);
    }
    PoolInstantiater::UnSpawn(sibling);
  }
}

void PortraitEffects::SetHeroEffect(const Ref<Image>& bgRoot, std::string_view effectName,
                                    int layer, float scale) {
  HOTFIX(nullptr, bgRoot, effectName, layer, scale);
  if (!bgRoot) return;
  ClearAvatarEffect(bgRoot, true);
  if (const Ref<Node> effect = Spawn(effectName, layer, bgRoot->GetNode(), kAvatarEffect)) {
    // Multiplies, so `scale` is relative to the scales the object has when it leaves the pool.
    ScaleParticleSystem(*effect, scale);
  }
}

void PortraitEffects::SetHeroFrameEffect(const Ref<Image>& bgRoot, std::string_view effectName,
                                         int layer, float scale, float defaultvalue) {
  HOTFIX(nullptr, bgRoot, effectName, layer, scale, defaultvalue);
  if (!bgRoot) return;
  ClearAvatarEffect(bgRoot, true);
  const Ref<Node> effect = Spawn(effectName, layer, bgRoot->GetNode().Parent(), kFrameEffect);
  if (!effect) return;
  // Relative to the image's parent, so the image's own offset plays no part.
  effect->SetLocalPosition(kFrameEffectPosition);
  DrawAbove(*effect, *bgRoot);
  // A default of zero or less falls back to defaultScale: with `scale` 0.8 that gives 15 * 0.8 =
  // 12.
  SetScale(*effect, (defaultvalue > 0 ? defaultvalue : defaultScale) * scale);
  effect->SetActive(true);
}

void PortraitEffects::ClearHeroItemEffect(const Ref<Image>& bgRoot, bool resetScale) {
  HOTFIX(nullptr, bgRoot, resetScale);
  if (!bgRoot) return;
  for (const Ref<Node>& sibling : bgRoot->GetNode().Parent()->Children()) {
    // Writes 1 outright, so the result does not depend on earlier scales, whereas
    // ClearAvatarEffect has to divide by one.
    SetScaleParticleSystem(*sibling, 1);
    PoolInstantiater::UnSpawn(sibling);
  }
}

// The node itself keeps its scale and nothing deeper than two levels is set. Without children it
// does nothing.
void PortraitEffects::SetScale(Node& trans, float scale) {
  HOTFIX(nullptr, trans, scale);
  if (trans.ChildCount() == 0) return;
  const Ref<Node> first = trans.ChildAt(0);
  first->SetScale(scale);
  for (const Ref<Node>& child : first->Children()) child->SetScale(scale);
}

void PortraitEffects::ScaleParticleSystem(Node& gameObj, float scale) {
  HOTFIX(nullptr, gameObj, scale);
  for (const Ref<ParticleEffect>& particles : gameObj.GetAllInChildren<ParticleEffect>()) {
    // Keeps the proportions between the nodes, but repeated calls add up: 2 and then 2 again makes
    // 4.
    particles->GetNode().SetScale(particles->GetNode().Scale() * scale);
  }
}

void PortraitEffects::SetScaleParticleSystem(Node& gameObj, float scale) {
  HOTFIX(nullptr, gameObj, scale);
  for (const Ref<ParticleEffect>& particles : gameObj.GetAllInChildren<ParticleEffect>()) {
    // Repeating this changes nothing, but differences between the nodes' scales are lost.
    particles->GetNode().SetScale(scale);
  }
}

void PortraitEffects::ClearParticleRange(Node& sceneObject) {
  HOTFIX(nullptr, sceneObject);
  for (const Ref<ParticleEffect>& particles : sceneObject.GetAllInChildren<ParticleEffect>()) {
    const std::shared_ptr<Material>& material = particles->GetMaterial();
    // _MinX stands for all four properties: a material that has it is taken to have the others
    // too.
    if (!material || !material->HasProperty("_MinX")) continue;
    material->SetFloat("_MinX", -kOpenRange);
    material->SetFloat("_MaxX", kOpenRange);
    material->SetFloat("_MinY", -kOpenRange);
    material->SetFloat("_MaxY", kOpenRange);
  }
}
