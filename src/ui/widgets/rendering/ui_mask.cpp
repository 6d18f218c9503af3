/*
 * Writes a clip rectangle into the materials of the particle effects below the mask. Refresh
 * requests only set a flag, so several in one frame cost one pass over the effects in the late
 * update.
 */
#include "ui/widgets/rendering/ui_mask.h"

#include "engine/animation/particle_effect.h"
#include "engine/graphics/material.h"
#include "engine/scene/fields.h"

namespace {

constexpr float kOpenRange = 100;

}  // namespace

void UIMask::Describe(Fields& fields) {
  fields.Optional("leftBottom", leftBottom);
  fields.Optional("rightTop", rightTop);
}

void UIMask::ClearRange() { WriteRange({-kOpenRange, -kOpenRange}, {kOpenRange, kOpenRange}); }

void UIMask::OnLateUpdate() {
  // The flag is cleared even when a marker is missing; the range then stays as it was.
  if (!std::exchange(m_bDirty, false) || !leftBottom || !rightTop) return;
  WriteRange(leftBottom->WorldPosition(), rightTop->WorldPosition());
}

void UIMask::WriteRange(Vec2 min, Vec2 max) {
  for (const Ref<ParticleEffect>& particles : GetNode().GetAllInChildren<ParticleEffect>()) {
    const std::shared_ptr<Material>& material = particles->GetMaterial();
    if (!material || !material->HasProperty("_MinX")) continue;
    material->SetFloat("_MinX", min.x);
    material->SetFloat("_MaxX", max.x);
    material->SetFloat("_MinY", min.y);
    material->SetFloat("_MaxY", max.y);
  }
}
