/*
 * Raises the sorting orders of pooled effects and skeletal bodies, and gives effects back to the
 * pool when their time is up. OnCreate measures an effect once and keeps its particle list;
 * OnEnable replays that list at each showing and starts the routine that ends in UnSpawn.
 * EffectAnimation reaches the same end by a delay of its own.
 */
#include "assets/effects/effect_object.h"

#include "assets/effects/particle_managers.h"
#include "assets/effects/shown_components.h"
#include "assets/pools/pool_instantiater.h"
#include "engine/animation/particle_effect.h"
#include "engine/graphics/canvas.h"
#include "engine/scene/fields.h"
#include "script/hot_fix.h"

namespace {

// A graphic without an order of its own is drawn with its parent, wherever that is put.
void RaiseAuthoredOrders(const std::vector<Ref<EffectGraphic>>& graphics, int offset) {
  for (const Ref<EffectGraphic>& graphic : graphics) {
    const Ref<Canvas> canvas = graphic->GetNode().Get<Canvas>();
    if (canvas && canvas->OverridesSorting()) {
      canvas->SetSortingOrder(canvas->SortingOrder() + offset);
    }
  }
}

}  // namespace

void EffectObject::ResourceEffectEnd() {
  // A copy that is already hidden isn't handed back a second time.
  if (GetNode().IsActive()) PoolInstantiater::UnSpawn(GetNode());
}

void EffectObject::setParticleSystemSortingLayerByActor(int order) {
  // The first order other than -1 is kept for good, so a copy that is shown again isn't raised
  // twice: an authored 3 given 100 becomes 103, and a later 200 changes nothing.
  if (curOrderLayer != -1 || order == -1) return;
  curOrderLayer = order;
  RaiseAuthoredOrders(GetNode().GetAllInChildren<EffectGraphic>(), order);
}

void EffectObject::setParticleSystemSortingLayerByActor2(int order) {
  ParticleManagers::SetSortingOrder(GetNode(), order);
}

void EffectObject::OnCreate() {
  particleSystem = ShownComponents<ParticleEffect>(GetNode());
  time_ = ParticleManagers::GetParticleTimeLength(GetNode());
}

void EffectObject::OnEnable() {
  for (const Ref<ParticleEffect>& particles : particleSystem) {
    if (!particles) continue;
    particles->Clear();
    particles->Play();
  }
  // Neither an endless effect, at -1, nor one without length, at 0, is timed; it stays until
  // something else gives it back.
  if (time_ > 0) StartRoutine(EndWhenPlayed());
}

Routine EffectObject::EndWhenPlayed() {
  co_await Seconds(time_);
  ResourceEffectEnd();
}

void SkeletonObject::setParticleSystemSortingLayerByActor(int order) {
  if (order == curOrderLayer) return;
  curOrderLayer = order;
  RaiseAuthoredOrders(ShownComponents<EffectGraphic>(GetNode()), order);
}

void EffectAnimation::DestroyObj() {
  HOTFIX(this);
  // The wrapper is expected to be the direct parent.
  PoolInstantiater::UnSpawn(GetNode().Parent());
}

void EffectAnimation::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("DestroyTime", DestroyTime);
}

void EffectAnimation::OnEnable() {
  HOTFIX(this);
  // The delay of an earlier showing would cut this one short.
  pending_.Stop();
  pending_ = Delay(DestroyTime, {this, &EffectAnimation::DestroyObj});
}

void EffectSuperBoom::OnCreate() {
  HOTFIX(this);
  // A wrapper named boom looks for a child named boom(Clone).
  const Ref<Node> clone = GetNode().FindPath(GetNode().Name() + "(Clone)");
  if (!clone) return;
  LeftObj = clone->FindPath("pivot/trail_left");
  RightObj = clone->FindPath("pivot/trail_right");
  UpObj = clone->FindPath("pivot/trail_up");
  DownObj = clone->FindPath("pivot/trail_down");
}
