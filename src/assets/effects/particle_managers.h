// Measures and changes all the particle effects at or below a node.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/node.h"

struct ParticleManagers {
  static constexpr float kEndless = -1;

  // In seconds; kEndless when it loops, unless it is a totem. A player with one clip plays after
  // the particles; one with several lasts as long as its last clip, whatever the particles do.
  static float GetParticleTimeLength(const Ref<Node>& root);
  static void ParticleScaleChange(const Ref<Node>& root, float factor);
  static void ParticleColorChange(const Ref<Node>& root, Color color);
  // Of skeletal bodies too.
  static void SetSortingOrder(const Ref<Node>& root, int order);
};
