/*
 * Copies the canvas's sorting order to the shown particle effects below a target, once per call,
 * so a later change of the canvas needs another refresh; without a canvas it just warns.
 */
#include "assets/effects/particle_depth_adjuster.h"

#include "assets/effects/shown_components.h"
#include "engine/animation/particle_effect.h"
#include "engine/base/log.h"

void ParticleDepthAdjuster::RefreshDepth(const Ref<Node>& target) {
  if (!m_baseBg) {
    LogWarning("ParticleDepthAdjuster base bg is null.");
    return;
  }
  for (const Ref<ParticleEffect>& particles : ShownComponents<ParticleEffect>(*target)) {
    particles->SetSortingOrder(m_baseBg->SortingOrder());
  }
}

void ParticleDepthAdjuster::Describe(Fields& fields) {
  AutoPlay::Describe(fields);
  fields.Optional("m_baseBg", m_baseBg);
}
