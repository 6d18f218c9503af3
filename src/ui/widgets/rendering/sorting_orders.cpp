/*
 * Records canvas orders and afterwards sets each canvas to its recorded order plus a shift, so
 * Init has to run before AddOrder. RenderQueueModifier works apart from this and follows its
 * target's canvas at each fixed update.
 */
#include "ui/widgets/rendering/sorting_orders.h"

#include "engine/animation/effect_graphic.h"
#include "engine/graphics/canvas.h"
#include "engine/scene/fields.h"

void SortingOrderScript::Describe(Fields& fields) { fields("base-order", SortingOrder); }

void UIChangeRendererSortingOrderScript::Init() {
  base_orders_.clear();
  for (const Ref<Canvas>& canvas : GetNode().GetAllInChildren<Canvas>()) {
    base_orders_.emplace_back(canvas, canvas->SortingOrder());
  }
}

void UIChangeRendererSortingOrderScript::AddOrder(int order) {
  for (const auto& [canvas, base] : base_orders_) {
    if (canvas) canvas->SetSortingOrder(base + order);
  }
}

// An effect takes its order from a canvas on its own node.
void ChangeRendererSortingOrderScript::Init() {
  for (const Ref<EffectGraphic>& effect : GetNode().GetAllInChildren<EffectGraphic>()) {
    // These canvases must exist before the base Init below, which records only what it finds.
    effect->GetNode().GetOrAdd<Canvas>();
  }
  UIChangeRendererSortingOrderScript::Init();
  for (auto& [canvas, base] : base_orders_) {
    if (const auto script = canvas->GetNode().Get<SortingOrderScript>())
      base = script->SortingOrder;
  }
}

void RenderQueueModifier::OnFixedUpdate() {
  // A target inside this subtree could take its order from the canvas set here, which would then
  // climb or sink by one at each step.
  if (!m_target || m_target->IsWithin(GetNode())) return;
  const Ref<Canvas> canvas = m_target->GetInParents<Canvas>();
  const int order = canvas ? canvas->SortingOrder() : 0;
  GetNode().GetOrAdd<Canvas>()->SetSortingOrder(order + (m_type == RenderType::FRONT ? 1 : -1));
}

void RenderQueueModifier::Describe(Fields& fields) {
  fields.Optional("Target", m_target);
  fields("side", m_type, {"front", "back"});
}
