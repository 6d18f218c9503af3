/*
 * Makes a particle effect follow the pointer while it is pressed. The pointer handlers only set a
 * flag, and OnUpdate acts on it, creating the effect when there is none and afterwards moving it
 * and switching its looping. InitData stores the element and removes the old effect, so the next
 * press loads the matching colour.
 */
#include "heroes/ui/hangover_script.h"

#include "assets/asset_resource_manager.h"
#include "assets/loading/resource_path.h"
#include "engine/animation/particle_effect.h"
#include "engine/graphics/screen.h"
#include "engine/scene/fields.h"
#include "script/hot_fix.h"
#include "util/engine_util.h"

namespace {

const char* effectName(int relation) {
  switch (relation) {
    case 1: return "effect_tuodong_red";
    case 2: return "effect_tuodong_green";
    case 3: return "effect_tuodong_blue";
    case 4: return "effect_tuodong_purple";
    default: return "effect_tuodong_gold";
  }
}

}  // namespace

void HangoverScript::InitData(int element) {
  HOTFIX(this, element);
  relation = element;
  setEffect();
}

void HangoverScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("pos", pos);
}

void HangoverScript::OnUpdate() {
  HOTFIX(this);
  if (!go) {
    if (isDrag) MakeEffect();
    return;
  }
  const Ref<ParticleEffect> sparks = go->GetInChildren<ParticleEffect>();
  if (!sparks) return;
  // Looping is switched off on release, so the sparks run out instead of vanishing. The old value
  // reveals a new press, the one moment when Play is needed.
  const bool was_looping = std::exchange(sparks->emitter.loop, isDrag);
  if (!isDrag) return;
  pos->SetCanvasPosition(ScreenToCanvas(EngineUtil::GetInputPos()));
  pos->SetActive(true);
  if (!was_looping) sparks->Play();
}

void HangoverScript::OnDisable() {
  HOTFIX(this);
  // A card can be disabled in mid-press, so the flag is not left to OnPointerUp.
  isDrag = false;
  _needUnload.UnloadAll();
}

void HangoverScript::MakeEffect() {
  HOTFIX(this);
  const Asset effect = AssetResourceManager::SyncLoadTemplate(
      ResourcePath::GetEffectForBattlePath(effectName(relation)));
  _needUnload.AddUnloadTemplate(effect);
  // Stays hidden until the next OnUpdate has moved it to the pointer, so it does not flash at its
  // former place.
  pos->SetActive(false);
  go = Instantiate(effect, pos);
}

void HangoverScript::setEffect() {
  HOTFIX(this);
  pos->DestroyChildren();
}

void HangoverScript::OnPointerDown(const PointerEvent&) {
  HOTFIX(this, nullptr);
  isDrag = true;
}

void HangoverScript::OnPointerUp(const PointerEvent&) {
  HOTFIX(this, nullptr);
  isDrag = false;
}
